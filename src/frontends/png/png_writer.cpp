/*
 * Encodes palette or RGBA pictures as PNG with libpng's low-level write API. Each encode checks
 * the picture's size, palette and indices, then describes it in a Layout. run hands that to
 * encodeRows, which streams the rows through onWrite into a byte vector. libpng errors come back
 * by longjmp to the setjmp in encodeRows, with their message left in Sink::failure. writeFile
 * encodes in memory before opening the file, so a refused picture never touches it.
 */
#include "frontends/png/png_writer.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

namespace png {

namespace {

// What libpng writes into and reports to: plain data, as its callbacks leave by longjmp.
struct Sink {
    std::vector<std::uint8_t>* out = nullptr;
    // The message lives in a fixed buffer, so nothing needs a destructor when libpng jumps out.
    // snprintf cuts longer messages to 159 characters.
    char failure[160] = "";
};

void onError(png_structp png, png_const_charp message) {
    auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
    std::snprintf(sink->failure, sizeof sink->failure, "%s", message);
    png_longjmp(png, 1);
}

// Warnings are dropped; only errors stop the write.
void onWarning(png_structp, png_const_charp) {}

void onWrite(png_structp png, png_bytep data, std::size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        sink->out->insert(sink->out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    // png_error is raised after the catch block has ended, so its longjmp never leaves an
    // exception handler active.
    if (!stored) png_error(png, "out of memory");
}

void onFlush(png_structp) {}

struct Layout {
    int width = 0, height = 0;
    int colorType = PNG_COLOR_TYPE_RGBA;
    std::size_t rowBytes = 0;
    const std::uint8_t* pixels = nullptr;
    const png_color* palette = nullptr;
    int paletteSize = 0;
};

// libpng reports errors by longjmp: this frame holds nothing that needs a destructor.
bool encodeRows(const Layout& layout, Sink& sink) {
    // Sink serves as the error pointer here and as the write pointer below, so onError and onWrite
    // reach the same failure buffer and output vector.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, onError, onWarning);
    if (png == nullptr) {
        std::snprintf(sink.failure, sizeof sink.failure, "libpng cannot start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(sink.failure, sizeof sink.failure, "libpng cannot start");
        return false;
    }
    // Any error raised inside libpng during the calls below lands here, with its message already
    // copied by onError.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &sink, onWrite, onFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.width), static_cast<png_uint_32>(layout.height), 8,
                 layout.colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Only palette pictures carry a PLTE chunk; RGBA layouts leave palette null.
    if (layout.palette != nullptr) png_set_PLTE(png, info, layout.palette, layout.paletteSize);
    png_write_info(png, info);
    // Row y starts at y * rowBytes: width bytes a row for palette pictures, width * 4 for RGBA.
    for (int y = 0; y < layout.height; ++y) png_write_row(png, layout.pixels + static_cast<std::size_t>(y) * layout.rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Empty when width x height pixels of bytesPerPixel fill exactly have bytes.
std::string sizeProblem(int width, int height, std::size_t have, int bytesPerPixel) {
    if (width <= 0 || height <= 0)
        return "the picture has no size (" + std::to_string(width) + "x" + std::to_string(height) + ")";
    // The product is computed in 64 bits. For example, a 2 x 3 RGBA picture needs 24 bytes, and
    // any other count is refused.
    const std::uint64_t need = std::uint64_t(width) * std::uint64_t(height) * std::uint64_t(bytesPerPixel);
    if (need != have)
        return "a " + std::to_string(width) + "x" + std::to_string(height) + " picture needs " + std::to_string(need) +
               " bytes, not " + std::to_string(have);
    return {};
}

bool run(const Layout& layout, std::vector<std::uint8_t>& out, std::string& error) {
    // out is cleared first so it is replaced, and cleared again on failure so no partial PNG is
    // left in it.
    out.clear();
    Sink sink;
    sink.out = &out;
    if (encodeRows(layout, sink)) return true;
    out.clear();
    error = sink.failure;
    return false;
}

bool store(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
    errno = 0;
    std::FILE* out = std::fopen(file.string().c_str(), "wb");
    int problem = out == nullptr ? errno : 0;
    if (out != nullptr) {
        // A short write with errno unset still counts as EIO. fclose's error is kept only when
        // nothing failed before, so the first problem is the one reported.
        if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) problem = errno != 0 ? errno : EIO;
        if (std::fclose(out) != 0 && problem == 0) problem = errno != 0 ? errno : EIO;
    }
    if (problem == 0) return true;
    error = "cannot write " + file.string() + ": " + std::strerror(problem);
    return false;
}

template <typename Picture>
bool encodeAndStore(const std::filesystem::path& file, const Picture& picture, std::string& error) {
    std::vector<std::uint8_t> bytes;
    // An encode error gets the same "cannot write FILE: " prefix that store uses, so both kinds of
    // failure read alike.
    if (!encode(picture, bytes, error)) {
        error = "cannot write " + file.string() + ": " + error;
        return false;
    }
    return store(file, bytes, error);
}

}  // namespace

bool encode(const PalettePicture& picture, std::vector<std::uint8_t>& out, std::string& error) {
    error = sizeProblem(picture.width, picture.height, picture.indices.size(), 1);
    // The palette is checked only once the size is right; 0 colours or more than 256 are refused.
    if (error.empty() && (picture.palette.empty() || picture.palette.size() > 256))
        error = "a palette holds 1 to 256 colours, not " + std::to_string(picture.palette.size());
    if (error.empty()) {
        // indices is non-empty here, because the size check required its length to equal width *
        // height, which is at least 1. With 16 colours, an index of 16 is refused.
        const std::uint8_t highest = *std::max_element(picture.indices.begin(), picture.indices.end());
        if (highest >= picture.palette.size())
            error = "index " + std::to_string(highest) + " is outside the palette of " +
                    std::to_string(picture.palette.size()) + " colours";
    }
    if (!error.empty()) {
        out.clear();
        return false;
    }
    // libpng is given at most 256 entries, which the palette check above ensures fit this array.
    png_color palette[256];
    for (std::size_t i = 0; i < picture.palette.size(); ++i)
        palette[i] = {picture.palette[i].r, picture.palette[i].g, picture.palette[i].b};
    Layout layout;
    layout.width = picture.width;
    layout.height = picture.height;
    layout.colorType = PNG_COLOR_TYPE_PALETTE;
    layout.rowBytes = static_cast<std::size_t>(picture.width);
    layout.pixels = picture.indices.data();
    layout.palette = palette;
    layout.paletteSize = static_cast<int>(picture.palette.size());
    return run(layout, out, error);
}

bool encode(const RgbaPicture& picture, std::vector<std::uint8_t>& out, std::string& error) {
    error = sizeProblem(picture.width, picture.height, picture.rgba.size(), 4);
    if (!error.empty()) {
        out.clear();
        return false;
    }
    Layout layout;
    layout.width = picture.width;
    layout.height = picture.height;
    layout.colorType = PNG_COLOR_TYPE_RGBA;
    layout.rowBytes = static_cast<std::size_t>(picture.width) * 4;
    layout.pixels = picture.rgba.data();
    return run(layout, out, error);
}

bool writeFile(const std::filesystem::path& file, const PalettePicture& picture, std::string& error) {
    return encodeAndStore(file, picture, error);
}

bool writeFile(const std::filesystem::path& file, const RgbaPicture& picture, std::string& error) {
    return encodeAndStore(file, picture, error);
}

}  // namespace png
