// Reading the text files of content/, with mistakes reported as "file:line: what is wrong".
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

// A mistake in the content. The compiler prints it and goes on with the other modules.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A line of a source file.
struct Place {
    std::string file;
    int line = 0;

    std::string Where() const;
    [[noreturn]] void Fail(const std::string& what) const;
    int ToInt(std::string_view text) const;
    double ToNumber(std::string_view text) const;
};

struct Line : Place {
    std::string text;
};

// A row of a tab-separated table. Cells missing at the end of a row are empty.
struct Row : Place {
    std::shared_ptr<const std::vector<std::string>> columns;
    std::vector<std::string> cells;

    const std::string& Text(std::string_view column) const;
    int Int(std::string_view column) const;  // an empty cell is 0
    int Int(std::string_view column, int lowest, int highest) const;
    double Number(std::string_view column) const;
};

std::string ReadFile(const std::string& path);
// Every line but the blank ones and those that start with '#'. Indentation is kept.
std::vector<Line> ReadLines(const std::string& path);
// The first line names the columns.
std::vector<Row> ReadTable(const std::string& path);
// The files below a folder that have the extension (".svg"), sorted. A missing folder has none.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension);
// "a/b/c.svg" gives "c".
std::string Stem(const std::string& path);

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);  // keeps empty pieces
std::vector<std::string> Words(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace pack
