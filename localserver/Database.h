#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

using Int = std::int64_t;

// One row of a query, as texts under the names of its columns. A row that was not found is false and reads as zeros.
struct Row {
    struct Field {
        std::string name;
        std::string text;
    };
    std::vector<Field> fields;

    Row& Add(std::string_view name, std::string_view text);
    Row& Add(std::string_view name, Int number) { return Add(name, std::to_string(number)); }

    explicit operator bool() const { return !fields.empty(); }
    std::string Text(std::string_view name) const;
    Int operator[](std::string_view name) const;
};
using Rows = std::vector<Row>;

// A bound parameter; the empty one is NULL.
using Value = std::variant<std::monostate, Int, std::string_view>;
using Values = std::initializer_list<Value>;

// SQLite with prepared statements kept for reuse. A statement that fails yields no rows and spoils its transaction.
class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { Close(); }

    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return handle != nullptr; }
    const std::string& Error() const { return error; }  // The first failure since Open or Begin; empty for none.

    void Begin();
    // Commits if asked to and nothing failed, else rolls back. True if it committed.
    bool End(bool commit);

    void RunScript(const char* sql);
    // Gives the number of rows changed.
    int Run(std::string_view sql, Values values = {});
    // Gives the key of the new row.
    Int Insert(std::string_view sql, Values values = {});
    Rows All(std::string_view sql, Values values = {});
    Row One(std::string_view sql, Values values = {});
    // The first column of the first row; 0 if there is none.
    Int Number(std::string_view sql, Values values = {});

private:
    sqlite3_stmt* Prepare(std::string_view sql);
    bool Check(int status);

    sqlite3* handle = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> statements;
    std::string error;
};

}  // namespace localserver
