#pragma once

#include <string>
#include <string_view>

#include "localserver/Database.h"

namespace localserver {

// Results that any command may give. A command's own are named beside it.
constexpr int kRefused = 0;  // The command's transaction is rolled back.
constexpr int kOk = 1;

// The JSON text of an answer. The client scans it raw, so it is compact, keeps its members in the order they were
// added, leaves UTF-8 as it is, and writes every scalar as a string. A row's column names are its keys.
class Answer {
public:
    Answer(int result = kOk);  // Implicit, so that a handler can return a bare result.

    Answer& Add(std::string_view key, std::string_view value);
    Answer& Add(std::string_view key, Int value);
    Answer& AddFields(const Row& row);
    Answer& AddObject(std::string_view key, const Row& row);
    Answer& AddList(std::string_view key, const Rows& rows);

    int Result() const { return result; }
    std::string Text() const { return text + '}'; }

private:
    void Separate();
    void Key(std::string_view key);
    void Quote(std::string_view value);
    void Object(const Row& row);

    int result;
    std::string text = "{";
};

}  // namespace localserver
