/*
 * Loads a packaged file whole into memory and hands it out through one cursor. Each read goes
 * through ReadText or ReadByte, which stop at the end of the data, so the cursor never passes it.
 */
#include "core/DataFile.h"

#include <algorithm>

#include "platform/Platform.h"

int DataFileCtrl::Open(std::string_view name) {
    Close();
    // Cleared on each Open, so an object last used for big-endian data starts little-endian again.
    bigEndian = false;
    auto bytes = platform::Get().files->ReadPackaged(name);
    if (!bytes) return 0;
    data = std::move(*bytes);
    return 1;
}

int DataFileCtrl::OpenReverseEndian(std::string_view name) {
    const int opened = Open(name);
    // Has to follow Open, which clears the flag.
    bigEndian = true;
    return opened;
}

void DataFileCtrl::Close() {
    data = std::vector<uint8_t>();
    cursor = 0;
}

std::string_view DataFileCtrl::ReadText(int count) {
    // A negative count gives an empty view.
    const std::string_view text(reinterpret_cast<const char*>(data.data()) + cursor, std::clamp(count, 0, Remaining()));
    cursor += text.size();
    return text;
}

void DataFileCtrl::Read(char* destination, int count) { std::ranges::copy(ReadText(count), destination); }

int DataFileCtrl::ReadByte() { return cursor < data.size() ? data[cursor++] : 0; }

uint32_t DataFileCtrl::ReadUnsigned(int width, bool mostSignificantFirst) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        // Bytes 01 02 give 1 << 8 | 2 = 258 with the most significant first, else 1 | 2 << 8 =
        // 513.
        value |= static_cast<uint32_t>(ReadByte()) << 8 * (mostSignificantFirst ? width - 1 - i : i);
    }
    return value;
}
