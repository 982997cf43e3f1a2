#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace pack {

// Builds the bytes of a binary file in one byte order.
class ByteWriter {
public:
    explicit ByteWriter(std::endian order) : order(order) {}

    ByteWriter& Int8(int value) { return Put(value, 1); }
    ByteWriter& Int16(int value) { return Put(value, 2); }
    ByteWriter& Int32(int value) { return Put(value, 4); }
    ByteWriter& Float(float value) { return Put(std::bit_cast<uint32_t>(value), 4); }
    ByteWriter& Raw(std::string_view text) {
        bytes += text;
        return *this;
    }
    // A field of fixed size, filled up with zeros.
    ByteWriter& Padded(std::string_view text, size_t size) {
        const size_t end = bytes.size() + size;
        Raw(text).bytes.resize(end);
        return *this;
    }

    const std::string& Bytes() const { return bytes; }

private:
    ByteWriter& Put(uint32_t value, int size) {
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> 8 * (order == std::endian::little ? i : size - 1 - i));
        }
        return *this;
    }

    std::endian order;
    std::string bytes;
};

}  // namespace pack
