/*
 * Builds the pieces of the kitty and iTerm2 image sequences: base64 text, a PNG file of a picture,
 * and the two escape sequences that carry PNG bytes base64-encoded.
 */
#include "frontends/terminal/image_sequences.h"

#include <algorithm>
#include <cstring>

#include "frontends/png/png_writer.h"

namespace terminal {

namespace {

constexpr std::size_t kKittyChunk = 4096;
constexpr std::size_t kMostColours = 256;

}  // namespace

std::string base64(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each 3 bytes become 4 digits, and a short last group is padded with '=': the one byte 0x4D
    // gives TQ==.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::vector<std::uint8_t> pngOf(const picture::Image& image) {
    std::vector<std::uint8_t> out;
    std::string error;
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    // Any non-positive size, or an rgba length other than width * height * 4, gives an empty
    // result.
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() != count * 4) return out;
    // The colours as a palette while there are few enough; the index of each pixel.
    std::vector<std::uint32_t> words;
    std::vector<std::uint8_t> indices(count);
    bool fits = true;
    std::uint32_t lastWord = 0;
    std::uint8_t lastIndex = 0;
    // A pixel equal to the one before it reuses that index and skips the linear search over up to
    // 256 colours.
    for (std::size_t i = 0; i < count && fits; ++i) {
        std::uint32_t word;
        std::memcpy(&word, &image.rgba[i * 4], 4);
        if (i > 0 && word == lastWord) {   // runs of one colour are long
            indices[i] = lastIndex;
            continue;
        }
        auto at = std::find(words.begin(), words.end(), word);
        if (at == words.end()) {
            // A 257th distinct colour ends the scan, and the picture is encoded as RGBA instead.
            if (words.size() == kMostColours) fits = false;
            else at = words.insert(words.end(), word);
        }
        if (!fits) break;
        lastWord = word;
        lastIndex = indices[i] = static_cast<std::uint8_t>(at - words.begin());
    }
    if (!fits) {
        png::encode(png::RgbaPicture{image.width, image.height, image.rgba}, out, error);
        return out;
    }
    std::vector<png::Color> palette;
    for (const std::uint32_t word : words) {
        std::uint8_t rgba[4];
        std::memcpy(rgba, &word, 4);
        // Each palette entry takes the first three bytes of its word, in the order memcpy read
        // them.
        palette.push_back(png::Color{rgba[0], rgba[1], rgba[2]});
    }
    if (!png::encode(png::PalettePicture{image.width, image.height, indices, palette}, out, error)) out.clear();
    return out;
}

std::string kittySequence(std::span<const std::uint8_t> png, int columns, int rows) {
    const std::string data = base64(png);
    std::string out = "\x1b_Ga=T,f=100,c=" + std::to_string(columns) + ",r=" + std::to_string(rows) + ",q=2";
    // The at == 0 test sends at least one chunk, even for empty data. Only the first chunk carries
    // the keys: a one-chunk picture has no m, and longer ones end with m=0.
    for (std::size_t at = 0; at < data.size() || at == 0; at += kKittyChunk) {
        const bool last = at + kKittyChunk >= data.size();
        if (at > 0) out += "\x1b_G";
        if (!last) out += at == 0 ? ",m=1" : "m=1";
        else if (at > 0) out += "m=0";
        out += ';';
        // append takes at most kKittyChunk characters, fewer in the last chunk. 4096 is a multiple
        // of 4, so chunks split only between base64 groups.
        out.append(data, at, kKittyChunk);
        out += "\x1b\\";
    }
    return out;
}

std::string iterm2Sequence(std::span<const std::uint8_t> png, int columns, int rows) {
    return "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) + ";width=" + std::to_string(columns) +
           ";height=" + std::to_string(rows) + ";preserveAspectRatio=0:" + base64(png) + "\a";
}

}  // namespace terminal
