/*
 * Converts between PNG bytes and rows of RGBA pixels with the help of SDL_image. Decode walks the
 * chunks before it lets the decoder near them, then copies the result into tightly packed rows;
 * PngSize reads only the header. Both hold to the same limits on size. Saving goes the other way,
 * through a surface laid over the pixels.
 */
#include "platform/sdl/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/Owned.h"

namespace platform::sdl {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr uint32_t kLongestSide = 8192;

bool IsSaneSize(uint32_t width, uint32_t height) {
    return width >= 1 && width <= kLongestSide && height >= 1 && height <= kLongestSide;
}

// Needs at least four bytes. They are copied because a word within a file may start at any
// address.
uint32_t BigEndianWord(std::span<const uint8_t> bytes) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data(), sizeof word);
    return SDL_SwapBE32(word);
}

// Every chunk lies whole within the bytes, up to the closing one. The decoder reads on past the end of a cut-off file
// as if the last bytes came again, and may never stop.
bool IsWholePng(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 8;
    constexpr size_t kChunkFrame = 12;  // its length, type and check
    constexpr uint8_t kEnd[] = {'I', 'E', 'N', 'D'};
    // The first test keeps the subtraction in the second from wrapping below zero when the bytes
    // are shorter than the signature.
    for (size_t at = kSignature; at <= bytes.size() && bytes.size() - at >= kChunkFrame;) {
        const std::span<const uint8_t> chunk = bytes.subspan(at);
        const uint32_t length = BigEndianWord(chunk);
        // Subtracts rather than adds, so that a huge length cannot overflow. The loop's condition
        // has made sure of twelve bytes.
        if (length > chunk.size() - kChunkFrame) return false;
        if (std::ranges::equal(chunk.subspan(4, sizeof kEnd), kEnd)) return true;
        // A first chunk of length 13 moves at from 8 to 8 + 12 + 13 = 33.
        at += kChunkFrame + length;
    }
    return false;
}

// The surface only borrows the pixels.
Surface View(const Image& image) {
    // SDL asks for a pointer to mutable pixels, but the surface is only used for saving, which
    // reads them. The image must outlive the surface.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

std::optional<Image> Image::Decode(std::span<const uint8_t> bytes) {
    if (!IsWholePng(bytes)) return std::nullopt;
    const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    Surface surface(IMG_LoadPNG_RW(source.get()));
    if (!surface || !IsSaneSize(surface->w, surface->h)) return std::nullopt;
    // This format has its bytes in the order red, green, blue, alpha on any machine, as Pixel
    // does.
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        // A surface may pad its rows, so each row is found by the pitch and copied by its width.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        std::memcpy(&image.At(0, y), row, image.width * sizeof(Pixel));
    }
    return image;
}

Bytes Image::EncodePng() const {
    constexpr size_t kRoomForHeaders = 4096;
    // The sink cannot grow, so its room is set beforehand: a 2 by 2 image gets 2 * 4 * 4 + 4096 =
    // 4128 bytes.
    Bytes bytes(2 * pixels.size() * sizeof(Pixel) + kRoomForHeaders);
    const Owned<SDL_RWops, SDL_RWclose> sink(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // Cut down to what was written; a failed save gives empty bytes.
    bytes.resize(IMG_SavePNG_RW(View(*this).get(), sink.get(), SDL_FALSE) == 0 ? SDL_RWtell(sink.get()) : 0);
    return bytes;
}

bool Image::SavePng(const std::string& path) const { return IMG_SavePNG(View(*this).get(), path.c_str()) == 0; }

void Image::Premultiply() {
    for (auto& [red, green, blue, alpha] : pixels) {
        // The formula would give an opaque pixel its own values back. For others it must run only
        // once, as a second pass would darken them again.
        if (alpha == 255) continue;
        for (uint8_t* channel : {&red, &green, &blue}) *channel = static_cast<uint8_t>((*channel * alpha + 127) / 255);
    }
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[3] == 255; });
}

std::optional<std::array<int, 2>> PngSize(std::span<const uint8_t> bytes) {
    constexpr uint8_t kStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::array<uint32_t, 2> size{};
    // Sixteen fixed bytes and two words of four make 24 bytes at the least, with the width at byte
    // 16 and the height at byte 20.
    if (bytes.size() < sizeof kStart + sizeof size || !std::ranges::equal(kStart, bytes.first(sizeof kStart))) {
        return std::nullopt;
    }
    for (size_t side = 0; side < size.size(); ++side) {
        size[side] = BigEndianWord(bytes.subspan(sizeof kStart + side * sizeof size[0]));
    }
    // The limit also keeps both sides within the range of an int.
    if (!IsSaneSize(size[0], size[1])) return std::nullopt;
    return std::array{static_cast<int>(size[0]), static_cast<int>(size[1])};
}

}  // namespace platform::sdl
