/*
 * Checks and reads a stroked font image that may hold any bytes. checkFontImage looks for the
 * signature, skips the description up to its 0x1A end byte and parses the 12-byte header after it.
 * StrokeSection::of then cuts the stroke section from headerSize, dataSize long. Every field read
 * goes through byteAt, which gives 0 past the end, so a short section reads as zeros rather than
 * out of range. recordsOf and decode supply the header's forEachRecord, which walks two-byte
 * records.
 */
#include "fonts/font_image.h"

#include <algorithm>

#include "platform/graphics.h"

namespace fonts {

namespace {

constexpr std::uint8_t kDescriptionEnd = 0x1A;
constexpr std::size_t kFontHeaderSize = 12;
constexpr std::size_t kStrokeHeaderSize = 16;

// Turns a byte 0-255 into -128..127; for example 200 gives -56.
int signedByte(int b) { return b >= 128 ? b - 256 : b; }

// Seven-bit two's complement.
int coordinate(std::uint8_t b) {
    // The top bit of each record byte is an op flag, so only the low seven bits count: 0x45 and
    // 0xC5 both give 69 - 128 = -59.
    const int v = b & 0x7F;
    return v >= 64 ? v - 128 : v;
}

}  // namespace

HeaderCheck checkFontImage(std::span<const std::uint8_t> image) {
    if (image.size() < 2 || image[0] != 'P' || image[1] != 'K') return {std::nullopt, platform::grInvalidFont};
    const auto mark = std::find(image.begin(), image.end(), kDescriptionEnd);
    const std::size_t at = static_cast<std::size_t>(mark - image.begin()) + 1;
    // The mark == end test must come first: when no 0x1A is found, at is size + 1, and the
    // subtraction would wrap if it were evaluated.
    if (mark == image.end() || image.size() - at < kFontHeaderSize) return {std::nullopt, platform::grInvalidFont};
    const std::uint8_t* h = image.data() + at;
    const int major = h[8];
    const int oldestReaderMajor = h[10];
    // For example, major 2 with oldest reader 1 is accepted, and major 0 is refused with
    // grInvalidVersion.
    if (major < 1 || oldestReaderMajor > 1) return {std::nullopt, platform::grInvalidVersion};
    FontHeader header;
    // Header words are little-endian: low byte first.
    header.headerSize = static_cast<std::uint16_t>(h[0] | (h[1] << 8));
    std::copy(h + 2, h + 6, header.name.begin());
    header.dataSize = static_cast<std::uint16_t>(h[6] | (h[7] << 8));
    return {header, 0};
}

StrokeSection StrokeSection::of(std::span<const std::uint8_t> image, const FontHeader& header) {
    // An empty section is never drawable(), so text falls back to the bitmap font.
    if (header.headerSize >= image.size()) return StrokeSection({});
    // The length is cut at the image's end: an image of 1000 bytes with headerSize 128 and
    // dataSize 2000 gives 872 bytes.
    const std::size_t length = std::min<std::size_t>(header.dataSize, image.size() - header.headerSize);
    return StrokeSection(image.subspan(header.headerSize, length));
}

bool StrokeSection::drawable() const { return bytes_.size() >= kStrokeHeaderSize && bytes_[0] == '+'; }

int StrokeSection::count() const { return word(1); }
int StrokeSection::firstCode() const { return byteAt(4); }
int StrokeSection::dataOffset() const { return word(5); }
int StrokeSection::capital() const { return signedByte(byteAt(8)); }
int StrokeSection::baseline() const { return signedByte(byteAt(9)); }
int StrokeSection::descender() const { return signedByte(byteAt(10)); }

bool StrokeSection::contains(std::uint8_t code) const {
    // Wraps modulo 256: with first 32 and count 96, code 31 gives 255 and is out, and code 127
    // gives 95 and is in. A count of 256 has low byte 0, so no code belongs.
    return ((code - firstCode()) & 0xFF) < (count() & 0xFF);
}

int StrokeSection::width(std::uint8_t code) const {
    if (!contains(code)) return 0;
    const std::size_t entry = static_cast<std::size_t>((code - firstCode()) & 0xFF);
    // The width table follows the 16-byte stroke header and count two-byte offsets, one byte per
    // character.
    return byteAt(kStrokeHeaderSize + 2 * static_cast<std::size_t>(count()) + entry);
}

std::optional<std::size_t> StrokeSection::recordsOf(std::uint8_t code) const {
    if (!contains(code)) return std::nullopt;
    const std::size_t entry = static_cast<std::size_t>((code - firstCode()) & 0xFF);
    const std::size_t slot = kStrokeHeaderSize + 2 * entry;
    // The glyph's two-byte offset entry must lie wholly inside the section.
    if (slot + 1 >= bytes_.size()) return std::nullopt;
    // Offsets count from dataOffset, not from the section start.
    const std::size_t at = static_cast<std::size_t>(dataOffset()) + static_cast<std::size_t>(word(slot));
    if (at >= bytes_.size()) return std::nullopt;
    return at;
}

StrokeRecord StrokeSection::decode(std::uint8_t first, std::uint8_t second) {
    const bool bit1 = (first & 0x80) != 0;
    const bool bit2 = (second & 0x80) != 0;
    // Both top bits set means Draw, only the first means Move, only the second means Scan, and
    // neither means End.
    RecordOp op = bit1 ? (bit2 ? RecordOp::Draw : RecordOp::Move) : (bit2 ? RecordOp::Scan : RecordOp::End);
    return {op, coordinate(first), coordinate(second)};
}

}  // namespace fonts
