/*
 * Reads text sources into lines, table rows and numbers that know where they came from. ReadTable
 * builds on ReadLines, which builds on ReadFile and Split, and each step hands on the file and
 * line number. A failed conversion or lookup on a Place or Row can therefore name its spot, and
 * Fail throws that as an Error. The plain text helpers at the end know nothing of places.
 */
#include "pack/Source.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace pack {
namespace {

// from_chars takes no leading '+', so it is removed here. The whole text must be used up: "12px",
// an empty text and a value out of range all fail.
template <typename T>
bool Parse(std::string_view text, T& value) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Place::Where() const { return line > 0 ? file + ":" + std::to_string(line) : file; }

void Place::Fail(const std::string& what) const { throw Error(Where() + ": " + what); }

int Place::ToInt(std::string_view text) const {
    int value = 0;
    if (!Parse(text, value)) Fail("'" + std::string(text) + "' is not a whole number");
    return value;
}

double Place::ToNumber(std::string_view text) const {
    double value = 0;
    if (!Parse(text, value)) Fail("'" + std::string(text) + "' is not a number");
    return value;
}

const std::string& Row::Text(std::string_view column) const {
    const auto found = std::find(columns->begin(), columns->end(), column);
    if (found == columns->end()) Fail("the table has no column '" + std::string(column) + "'");
    // ReadTable gives each row as many cells as there are columns, so the index is in range.
    return cells[found - columns->begin()];
}

int Row::Int(std::string_view column) const { return Text(column).empty() ? 0 : ToInt(Text(column)); }

// An empty cell counts as 0 here too, so with a range of 1 to 10 it is a mistake.
int Row::Int(std::string_view column, int lowest, int highest) const {
    const int value = Int(column);
    if (value < lowest || value > highest) {
        Fail(std::string(column) + " is " + std::to_string(value) + ", outside " + std::to_string(lowest) + " to " +
             std::to_string(highest));
    }
    return value;
}

double Row::Number(std::string_view column) const { return Text(column).empty() ? 0 : ToNumber(Text(column)); }

std::string ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream in(path, std::ios::binary);
    // An empty file passes, since reading 0 bytes from an open stream succeeds; a stream that did
    // not open fails even then.
    if (error || !in.read(bytes.data(), std::ssize(bytes))) Place{path}.Fail("cannot be read");
    return bytes;
}

std::vector<Line> ReadLines(const std::string& path) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string& text : Split(ReadFile(path), '\n')) {
        // Counted before blank lines and comments are dropped, so the numbers match the file.
        ++number;
        if (text.ends_with('\r')) text.pop_back();
        const std::string_view trimmed = Trim(text);
        // The trimmed view only decides, so a '#' after indentation also marks a comment. It
        // points into `text` and must not be used after the move.
        if (!trimmed.empty() && !trimmed.starts_with('#')) lines.push_back({{path, number}, std::move(text)});
    }
    return lines;
}

// The first line that is neither blank nor a comment becomes the header, shared by all rows
// through one pointer.
std::vector<Row> ReadTable(const std::string& path) {
    std::shared_ptr<const std::vector<std::string>> columns;
    std::vector<Row> rows;
    for (const Line& line : ReadLines(path)) {
        std::vector<std::string> cells = Split(line.text, '\t');
        // Cells are trimmed after the split, not the line before it: a leading tab means an empty
        // first cell, and trimming it away would shift the others.
        for (std::string& cell : cells) cell = std::string(Trim(cell));
        if (!columns) {
            columns = std::make_shared<const std::vector<std::string>>(std::move(cells));
            continue;
        }
        if (cells.size() > columns->size()) line.Fail("the row has more cells than the table has columns");
        cells.resize(columns->size());
        rows.push_back({line, columns, std::move(cells)});
    }
    return rows;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a folder that cannot be opened gives an iterator already at its end.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) paths.push_back(entry.path());
    }
    // The file system lists entries in no fixed order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Only the last extension goes: "a.b.svg" gives "a.b".
std::string Stem(const std::string& path) { return std::filesystem::path(path).stem(); }

// The result is a view into the argument and must not outlive it.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

// Runs of blanks leave empty pieces after the split, which are then erased.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(ReplaceAll(std::string(text), "\t", " "), ' ');
    std::erase(words, "");
    return words;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Continues after the inserted text, so a replacement that contains `from` is not replaced
    // again. `from` must not be empty.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

}  // namespace pack
