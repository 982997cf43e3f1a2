#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Reads a packaged file front to back. Whatever lies past its end reads as 0.
class DataFileCtrl {
public:
    int Open(std::string_view name);  // 1 read, 0 missing
    int OpenReverseEndian(std::string_view name);
    void Close();

    void Read(char* destination, int count);
    // The next `count` bytes, or as many as are left; valid until Close.
    std::string_view ReadText(int count);
    int ReadByte();  // 0 to 255
    int ReadChar() { return ReadByte(); }
    int16_t ReadShort() { return static_cast<int16_t>(ReadUnsigned(2, bigEndian)); }
    int32_t ReadInt() { return static_cast<int32_t>(ReadUnsigned(4, bigEndian)); }
    int16_t ReadShort_Reverse() { return static_cast<int16_t>(ReadUnsigned(2, false)); }
    int32_t ReadInt_Reverse() { return static_cast<int32_t>(ReadUnsigned(4, false)); }

    int GetSize() const { return static_cast<int>(data.size()); }
    int Remaining() const { return static_cast<int>(data.size() - cursor); }

private:
    uint32_t ReadUnsigned(int width, bool mostSignificantFirst);

    std::vector<uint8_t> data;
    size_t cursor = 0;
    bool bigEndian = false;
};
