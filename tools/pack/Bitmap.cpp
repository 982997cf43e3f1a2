/*
 * Loads, draws, measures, cuts and saves pictures, with cairo working directly on the pixel vector
 * and librsvg rendering SVG. SurfaceOn wraps a bitmap's own memory without copying it, so drawing
 * on the surface changes the bitmap at once. Paint is the shared step behind FromPng and Draw, and
 * Cut is a Draw with a negative offset. Failures are thrown as errors rather than returned.
 */
#include "pack/Bitmap.h"

#include <librsvg/rsvg.h>

#include <algorithm>

#include "pack/Source.h"
#include "pack/Svg.h"
#include "platform/Owned.h"

namespace pack {
namespace {

using Surface = platform::Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = platform::Owned<cairo_t, cairo_destroy>;

// The surface borrows the pixels: the vector must neither be resized nor destroyed while it is in
// use. The const_cast lets constant bitmaps serve as sources, which cairo only reads; drawing is
// done on non-constant ones.
Surface SurfaceOn(const Bitmap& bitmap) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
    return Surface(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height, bitmap.width * 4));
}

void Paint(Bitmap& target, cairo_surface_t* source, double x, double y, double scale) {
    // The temporary surface may go at the end of this line because the canvas holds its own
    // reference to it.
    const Canvas canvas(cairo_create(SurfaceOn(target).get()));
    // Moving before scaling keeps x and y in pixels of the target, whatever the scale.
    cairo_translate(canvas.get(), x, y);
    cairo_scale(canvas.get(), scale, scale);
    cairo_set_source_surface(canvas.get(), source, 0, 0);
    cairo_paint(canvas.get());
}

}  // namespace

Bitmap Bitmap::FromPng(const std::string& path) {
    const Surface png(cairo_image_surface_create_from_png(path.c_str()));
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) Place{path}.Fail("is not a picture");
    Bitmap bitmap(cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get()));
    // A PNG may load in another pixel format, such as one without alpha. Painting it onto a fresh
    // bitmap converts it to ARGB.
    Paint(bitmap, png.get(), 0, 0, 1);
    return bitmap;
}

void Bitmap::DrawSvg(const std::string& svg) {
    if (pixels.empty() || svg.empty()) return;
    const std::string_view trimmed = Trim(svg);
    // Anything that does not look like a whole document is taken as bare elements and wrapped in
    // an svg element of the bitmap's size, so one unit is one pixel.
    const bool whole = trimmed.starts_with("<?xml") || (trimmed.ends_with("</svg>") && trimmed.find("<svg xmlns") == 0);
    const std::string document =
        whole ? std::string(trimmed)
              : svg::Format(
                    "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                    "width='{}' height='{}'>{}</svg>",
                    width, height, svg);
    GError* failure = nullptr;
    const platform::Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &failure));
    const Canvas canvas(cairo_create(SurfaceOn(*this).get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Either call may fill `failure`: the handle is null if parsing failed, and then rendering is
    // not tried. The message is freed after it has been copied into the error.
    if (handle && rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &failure)) return;
    const platform::Owned<GError, g_error_free> reason(failure);
    throw Error("bad SVG: " + std::string(Trim(reason ? reason->message : "")));
}

void Bitmap::Draw(const Bitmap& other, double x, double y, double scale) {
    if (!other.pixels.empty()) Paint(*this, SurfaceOn(other).get(), x, y, scale);
}

Rect Bitmap::InkBounds() const {
    // Right and bottom lie one past the last inked pixel. A single pixel at (3, 5) gives left 3,
    // right 4, top 5, bottom 6, and so a 1 by 1 area; with no ink, right stays 0 and the result is
    // empty.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
}

Bitmap Bitmap::Cut(Rect area) const {
    Bitmap cut(area.width, area.height);
    // Shifting the source by the area's corner brings that corner to (0, 0). Parts of the area
    // outside the source stay transparent.
    cut.Draw(*this, -area.x, -area.y);
    return cut;
}

std::string Bitmap::ToPng() const {
    std::string png;
    const auto append = [](void* target, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(SurfaceOn(*this).get(), append, &png) != CAIRO_STATUS_SUCCESS) {
        throw Error(svg::Format("a picture of {}x{} cannot be written", width, height));
    }
    return png;
}

}  // namespace pack
