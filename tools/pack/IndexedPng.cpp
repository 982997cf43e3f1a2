/*
 * Reduces a bitmap to a palette and returns it as an indexed PNG held in memory. The pixels are
 * first freed from their premultiplied alpha, then libimagequant chooses the palette and maps each
 * pixel to an entry, and libpng writes both. A failure in either library is thrown as an Error.
 */
#include "pack/IndexedPng.h"

#include <libimagequant.h>
#include <png.h>

#include "pack/Source.h"
#include "platform/Owned.h"

// Of libgomp, which the quantiser runs on. Clang has no header for it.
extern "C" void omp_set_num_threads(int count);

namespace pack {
namespace {

constexpr int kSpeed = 5;  // 1 is the most careful, 10 the fastest

liq_color Unpremultiplied(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Adding half of alpha rounds to the nearest value: a channel of 64 at alpha 128 gives
        // (16320 + 64) / 128 = 128. Alpha 0 has returned earlier, so the division is defined.
        return static_cast<uint8_t>(((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

}  // namespace

std::string ToIndexedPng(const Bitmap& bitmap) {
    omp_set_num_threads(1);  // sums shared between threads would differ from one compile to the next
    std::vector<liq_color> colours;
    colours.reserve(bitmap.pixels.size());
    for (const uint32_t pixel : bitmap.pixels) colours.push_back(Unpremultiplied(pixel));

    const platform::Owned<liq_attr, liq_attr_destroy> settings(liq_attr_create());
    liq_set_speed(settings.get(), kSpeed);
    // The image refers to `colours` without copying them, so they must stay in place until the
    // remapping is done.
    const platform::Owned<liq_image, liq_image_destroy> image(
        liq_image_create_rgba(settings.get(), colours.data(), bitmap.width, bitmap.height, 0));
    const platform::Owned<liq_result, liq_result_destroy> result(liq_quantize_image(settings.get(), image.get()));
    std::vector<uint8_t> indexes(colours.size());
    if (!result || liq_write_remapped_image(result.get(), image.get(), indexes.data(), indexes.size()) != LIQ_OK) {
        throw Error("no palette could be made for a picture");
    }
    // Fetched after the remapping, which may still refine the colours. The palette belongs to
    // `result` and must not outlive it.
    const liq_palette* palette = liq_get_palette(result.get());

    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = bitmap.width;
    header.height = bitmap.height;
    header.format = PNG_FORMAT_RGBA_COLORMAP;
    header.colormap_entries = palette->count;
    // This is an upper bound for the buffer; the write replaces it with the true size, to which
    // the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, indexes.data(), 0, palette->entries)) {
        throw Error(header.message);
    }
    png.resize(size);
    return png;
}

}  // namespace pack
