/*
 * Decodes PNG bytes or files through libpng's simplified API. Both entry points begin a read and
 * hand it to finish, which asks for 8-bit RGBA and refuses pictures over 256 MiB decoded. On any
 * failure, finish frees the read, copies libpng's message into error and leaves image empty.
 */
#include "frontends/png/png_reader.h"

#include <png.h>

#include <cstring>

namespace png {

namespace {

constexpr std::uint64_t kMaxBytes = std::uint64_t{256} << 20;

// Finishes a read begun on image (libpng's simplified interface, which catches its own
// errors) into 8-bit RGBA.
bool finish(png_image& source, bool begun, RgbaImage& image, std::string& error) {
    if (begun) {
        source.format = PNG_FORMAT_RGBA;
        // Width and height are 32-bit, so the product is taken in 64 bits. 8192 x 8192 x 4 is
        // exactly 256 MiB and still passes.
        if (std::uint64_t{source.width} * source.height * 4 > kMaxBytes) {
            png_image_free(&source);
            error = "the picture is larger than 256 MiB decoded";
            image = RgbaImage{};
            return false;
        }
        image.width = static_cast<int>(source.width);
        image.height = static_cast<int>(source.height);
        image.rgba.assign(PNG_IMAGE_SIZE(source), 0);
        if (png_image_finish_read(&source, nullptr, image.rgba.data(), 0, nullptr) != 0) return true;
    }
    error = source.message;
    png_image_free(&source);
    image = RgbaImage{};
    return false;
}

}  // namespace

bool decodeRgba(std::span<const std::uint8_t> bytes, RgbaImage& image, std::string& error) {
    png_image source;
    std::memset(&source, 0, sizeof source);
    source.version = PNG_IMAGE_VERSION;
    const bool begun = png_image_begin_read_from_memory(&source, bytes.data(), bytes.size()) != 0;
    return finish(source, begun, image, error);
}

bool readRgba(const std::filesystem::path& file, RgbaImage& image, std::string& error) {
    png_image source;
    std::memset(&source, 0, sizeof source);
    source.version = PNG_IMAGE_VERSION;
    const bool begun = png_image_begin_read_from_file(&source, file.string().c_str()) != 0;
    if (finish(source, begun, image, error)) return true;
    // A failure is prefixed with the file's path, giving "path: reason".
    error = file.string() + ": " + error;
    return false;
}

}  // namespace png
