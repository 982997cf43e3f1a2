#pragma once

// Lists and objects are read from an answer's raw text, which is compact JSON with every value in quotes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Numbers.h"
#include "core/Text.h"

// A stretch of an answer, valid until the next scan. A key that it lacks reads as empty, or 0.
class Row {
public:
    Row() = default;
    explicit Row(std::string_view rowText) : text(rowText) {}

    FixedText<1024> Text(std::string_view key) const;
    int32_t Int(std::string_view key) const { return ParseInt(Text(key)); }
    int64_t Long(std::string_view key) const { return ParseInt64(Text(key)); }
    // The unit code of a player's face: the second value of the leader deck, else the first.
    int32_t Face(std::string_view second = "tessarin_02", std::string_view first = "tessarin_01") const;

    // The entry of the table that the row names under that key, counting from 1; null when there is none.
    template <typename Table>
    auto* Place(Table& table, std::string_view key) const {
        const int64_t index = int64_t{Int(key)} - 1;
        return HasIndex(table, index) ? &table[index] : nullptr;
    }

private:
    std::string_view text;
};

// Fills a table from its start with one record for each row, and answers how many.
template <typename Table, typename Read>
int32_t FillTable(Table& table, const std::vector<Row>& rows, Read read) {
    const size_t count = std::min(rows.size(), table.size());
    for (size_t i = 0; i < count; ++i) table[i] = read(rows[i]);
    return static_cast<int32_t>(count);
}

// The same, after emptying the table.
template <typename Table, typename Read>
int32_t ReplaceTable(Table& table, const std::vector<Row>& rows, Read read) {
    table.fill({});
    return FillTable(table, rows, read);
}

// The text with the inside of every quoted value blanked, so that what a player typed is never taken for structure.
std::string Outline(std::string_view text);
// Where in an outline the first member name that ends in `name` has that ending; npos when none does.
size_t FindMember(std::string_view outline, std::string_view name);

// The last array from the member `anchor` on (or of the whole text), each row confined to its own keys.
std::vector<Row> SplitRows(std::string_view text, std::string_view anchor, size_t limit);
// The last object from the member `anchor` on (or of the whole text).
Row CutObject(std::string_view text, std::string_view anchor);

// Numbers that pick a picture: one that names none becomes 0, or for an emblem -1.
int32_t ValidFace(int32_t unitCode);
int32_t ValidEmblem(int32_t emblem);

// A local time as the server writes it: "2016-05-12 13:45:10".
struct ServerTime {
    // The parts that the text lacks keep their values. Whatever ends the text is the second.
    void Read(std::string_view text);
    int64_t InPseudoSeconds() const;
    int64_t SecondOfDay() const;

    std::array<int32_t, 6> parts{};  // year, month, day, hour, minute, second
};
