#pragma once

#include <algorithm>

#include "core/DataFile.h"

// Reads a packaged table: a row count, then rows of numbers and of texts that each follow their length.
class TableFile {
public:
    explicit TableFile(std::string_view name) : found(file.Open(name)) {}

    int Found() const { return found; }
    // Never more rows than the rest of the file has room for.
    int RowCount(int shortestRow) {
        const int stated = file.ReadInt();
        return std::clamp(stated, 0, file.Remaining() / shortestRow);
    }
    template <typename... Numbers>
    void Fields(Numbers&... numbers) {
        (Read(numbers), ...);
    }
    std::string_view Text() { return file.ReadText(file.ReadShort()); }

private:
    void Read(int16_t& number) { number = file.ReadShort(); }
    void Read(int32_t& number) { number = file.ReadInt(); }

    DataFileCtrl file;
    int found;
};
