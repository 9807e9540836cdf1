#include "canvas.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/screen_model.h"

namespace sheet {

void openCanvas(int width, int height, int background) {
    platform::GraphicsScreen& g = platform::pc().graphics;
    g = platform::GraphicsScreen{};
    g.active = true;
    g.width = width;
    g.height = height;
    g.colorCount = 16;
    g.pixels.assign(static_cast<std::size_t>(width) * height, static_cast<std::uint8_t>(background));
    for (int i = 0; i < 16; ++i) g.palette[i] = platform::standardColor(i);
}

void fillRect(int left, int top, int right, int bottom, int color) {
    platform::GraphicsScreen& g = platform::pc().graphics;
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, g.width - 1);
    bottom = std::min(bottom, g.height - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) g.pixels[static_cast<std::size_t>(y) * g.width + x] = static_cast<std::uint8_t>(color);
}

bool writeCanvasPng(const std::string& path, std::string& error) {
    const platform::GraphicsScreen& g = platform::pc().graphics;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        error = "cannot write the PNG " + path;
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(g.width), static_cast<png_uint_32>(g.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) palette[i] = {g.palette[i].r, g.palette[i].g, g.palette[i].b};
    png_set_PLTE(png, info, palette, 16);
    png_write_info(png, info);
    for (int y = 0; y < g.height; ++y)
        png_write_row(png, g.pixels.data() + static_cast<std::size_t>(y) * g.width);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    const bool ok = std::fclose(file) == 0;
    if (!ok) error = "cannot write " + path;
    return ok;
}

}  // namespace sheet
