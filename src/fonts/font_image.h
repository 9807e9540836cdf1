#pragma once
// Reading a stroked font image: the checks that decide whether an image is accepted,
// and a bounds-checked view of its stroke section. Nothing here trusts the image: a
// field that points outside the bytes reads as absent, a glyph walk stops at the end
// of the stroke data, so any bytes at all are safe to look at.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace fonts {

// What registering an image checks: the signature P K, a 0x1A byte followed by the
// whole 12-byte font header, major version 1 or more and oldest reader's major
// version 1 or less.
struct FontHeader {
    std::array<char, 4> name{};
    std::uint16_t headerSize = 0;  // where the stroke section begins
    std::uint16_t dataSize = 0;    // its length
};

// The header, or the graphics error code that refuses the image.
struct HeaderCheck {
    std::optional<FontHeader> header;
    int error = 0;
};
HeaderCheck checkFontImage(std::span<const std::uint8_t> image);

enum class RecordOp : std::uint8_t { End, Move, Draw, Scan };

struct StrokeRecord {
    RecordOp op = RecordOp::End;
    int x = 0;  // grid units, -64..63
    int y = 0;
};

// The stroke section of an accepted image: the bytes from header size on, data size
// long, cut at the end of the image.
class StrokeSection {
public:
    // The section of an image whose header passed checkFontImage. Empty when it begins
    // past the end of the image.
    static StrokeSection of(std::span<const std::uint8_t> image, const FontHeader& header);
    explicit StrokeSection(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // A section is drawn as a stroked font only when it begins with '+' and holds its
    // whole 16-byte stroke header; otherwise the text goes out in the bitmap font.
    bool drawable() const;

    int count() const;       // the character count n (16 bits)
    int firstCode() const;
    int dataOffset() const;  // where the stroke data begins
    int capital() const;     // signed
    int baseline() const;
    int descender() const;

    // Whether the character belongs to the font: (code - first) modulo 256 below the
    // count's low byte.
    bool contains(std::uint8_t code) const;
    // The advance width from the width table; 0 where the table lies outside the data.
    int width(std::uint8_t code) const;

    // Calls visit(StrokeRecord) for each record of the glyph up to and including its
    // end record. A walk that reaches the end of the stroke data without an end record
    // reports an end record there. Nothing is visited for a character outside the font
    // or whose offset-table entry lies outside the data.
    template <typename Visit>
    void forEachRecord(std::uint8_t code, Visit visit) const;

private:
    int byteAt(std::size_t at) const { return at < bytes_.size() ? bytes_[at] : 0; }
    int word(std::size_t at) const { return byteAt(at) | (byteAt(at + 1) << 8); }
    std::optional<std::size_t> recordsOf(std::uint8_t code) const;
    static StrokeRecord decode(std::uint8_t first, std::uint8_t second);

    std::span<const std::uint8_t> bytes_;
};

template <typename Visit>
void StrokeSection::forEachRecord(std::uint8_t code, Visit visit) const {
    std::optional<std::size_t> at = recordsOf(code);
    if (!at) return;
    for (std::size_t p = *at;; p += 2) {
        if (p + 1 >= bytes_.size()) {
            visit(StrokeRecord{});
            return;
        }
        const StrokeRecord r = decode(bytes_[p], bytes_[p + 1]);
        visit(r);
        if (r.op == RecordOp::End) return;
    }
}

}  // namespace fonts
