// Writes the font image from a parsed source: the byte layout of a stroked font.
#include <algorithm>

#include "font_source.h"

namespace fontc {

namespace {

// Little-endian 16-bit value at a fixed position; only the low 16 bits of value are kept.
void put16(std::vector<std::uint8_t>& out, std::size_t at, int value) {
    out[at] = static_cast<std::uint8_t>(value & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// A record is two bytes: x in the low seven bits of the first with opcode bit 1 above
// it, y likewise in the second with opcode bit 2.
void putRecord(std::vector<std::uint8_t>& data, int bit1, int bit2, int x, int y) {
    // Opcodes are move = 1,0, draw = 1,1, scan = 0,1 and end = 0,0; draw to (5, 10) gives the
    // bytes 0x85 0x8A.
    data.push_back(static_cast<std::uint8_t>((bit1 << 7) | (x & 0x7F)));
    data.push_back(static_cast<std::uint8_t>((bit2 << 7) | (y & 0x7F)));
}

}  // namespace

std::vector<std::uint8_t> buildFontImage(const FontSource& font) {
    const int n = font.count;
    // The section starts with 16 header bytes, then a 2-byte offset and a 1-byte width per code,
    // so count 75 puts the strokes at 16 + 225 = 241.
    const int dataOffset = 16 + 3 * n;

    // Stroke data: each glyph's records in block order, each block closed by an end record.
    std::vector<std::uint8_t> data;
    // glyphOffset is relative to the first stroke byte, not to the section.
    std::vector<int> glyphOffset(font.glyphs.size());
    // -1 marks a code with no glyph block.
    std::vector<int> entryGlyph(n, -1);
    for (std::size_t g = 0; g < font.glyphs.size(); ++g) {
        const GlyphBlock& glyph = font.glyphs[g];
        glyphOffset[g] = static_cast<int>(data.size());
        for (const StrokeRecord& r : glyph.records) {
            switch (r.op) {
            case StrokeOp::Move: putRecord(data, 1, 0, r.x, r.y); break;
            case StrokeOp::Draw: putRecord(data, 1, 1, r.x, r.y); break;
            case StrokeOp::Scan: putRecord(data, 0, 1, r.x, r.y); break;
            }
        }
        // Each glyph's records end with an end record, two zero bytes.
        putRecord(data, 0, 0, 0, 0);
        // Checked after each glyph, so the error names the glyph that pushes the section past its
        // 16-bit size.
        if (dataOffset + static_cast<int>(data.size()) > kMaxDataSize)
            fail(glyph.where, "the stroke section grows past 65535 bytes with this glyph");
        // The table index is (code - first) modulo 256: with first 250, code 2 goes to entry 8;
        // the parser has already checked it is below count.
        entryGlyph[(glyph.code - font.first) & 0xFF] = static_cast<int>(g);
    }

    // Codes without a glyph block: width 0, pointing at the default glyph's records or
    // at one shared end record.
    int missingOffset = -1;
    // Only when some code has no block does it need a shared target.
    if (std::find(entryGlyph.begin(), entryGlyph.end(), -1) != entryGlyph.end()) {
        // The parser ensures the default code has a block, so the search finds its records.
        if (font.defaultCode) {
            for (std::size_t g = 0; g < font.glyphs.size(); ++g)
                if (font.glyphs[g].code == *font.defaultCode) missingOffset = glyphOffset[g];
        } else {
            missingOffset = static_cast<int>(data.size());
            putRecord(data, 0, 0, 0, 0);
            if (dataOffset + static_cast<int>(data.size()) > kMaxDataSize)
                fail(font.countLine, "the stroke section grows past 65535 bytes");
        }
    }

    // The data size counts from the start of the section, its header and table included.
    int dataSize = dataOffset + static_cast<int>(data.size());
    if (font.dataSize) {
        if (*font.dataSize < dataSize)
            fail(font.dataSizeLine, "data size " + std::to_string(*font.dataSize) + " is too small: the strokes need " +
                                        std::to_string(dataSize) + " bytes");
        // A larger given size pads the section with zero bytes.
        dataSize = *font.dataSize;  // the rest is end records (zero bytes)
    }

    int descriptionBytes = 0;
    // Each description line takes its bytes plus CR LF.
    for (const std::string& line : font.description) descriptionBytes += static_cast<int>(line.size()) + 2;
    // After the 4 signature bytes and the descriptions comes the 0x1A byte, then the font header.
    const int fontHeaderAt = 4 + descriptionBytes + 1;
    // The font header is 12 bytes: header size, 4-byte name, data size and 4 version bytes. One
    // description "Test" gives 4 + 6 + 1 = 11, so 23 in all.
    const int minimalHeaderSize = fontHeaderAt + 12;
    int headerSize = minimalHeaderSize;
    if (font.headerSize) {
        if (*font.headerSize < minimalHeaderSize)
            fail(font.headerSizeLine, "header size " + std::to_string(*font.headerSize) +
                                          " is too small: signature, description and font header take " +
                                          std::to_string(minimalHeaderSize) + " bytes");
        // A larger header size leaves zero bytes between the font header and the section.
        headerSize = *font.headerSize;
    } else if (minimalHeaderSize > 65535) {
        fail(font.fontLine, "the description is too long for a 16-bit header size");
    }

    // The image starts zero-filled, so every byte not written below, padding included, stays zero.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(headerSize) + dataSize, 0);
    image[0] = 'P';
    image[1] = 'K';
    image[2] = 0x08;
    image[3] = 0x08;
    std::size_t at = 4;
    for (const std::string& line : font.description) {
        std::copy(line.begin(), line.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
        at += line.size();
        image[at++] = '\r';
        image[at++] = '\n';
    }
    image[at++] = 0x1A;
    put16(image, at, headerSize);
    // The name goes right after the 2-byte header size, ahead of the data size at at + 6.
    std::copy(font.name.begin(), font.name.end(), image.begin() + static_cast<std::ptrdiff_t>(at + 2));
    put16(image, at + 6, dataSize);
    for (int i = 0; i < 4; ++i) image[at + 8 + i] = static_cast<std::uint8_t>(font.version[i]);

    // The stroke section starts at the header size; section bytes 3, 7 and 11 to 15 are left zero.
    const std::size_t s = headerSize;
    image[s + 0] = '+';
    put16(image, s + 1, n);
    image[s + 4] = static_cast<std::uint8_t>(font.first);
    put16(image, s + 5, dataOffset);
    image[s + 8] = static_cast<std::uint8_t>(font.capital & 0xFF);
    image[s + 9] = static_cast<std::uint8_t>(font.baseline & 0xFF);
    image[s + 10] = static_cast<std::uint8_t>(font.descender & 0xFF);
    for (int i = 0; i < n; ++i) {
        const int g = entryGlyph[i];
        // A code without a block gets width 0 and missingOffset; when every code has a block,
        // missingOffset stays -1 and is never written.
        put16(image, s + 16 + 2 * i, g >= 0 ? glyphOffset[g] : missingOffset);
        image[s + 16 + 2 * n + i] = static_cast<std::uint8_t>(g >= 0 ? font.glyphs[g].width : 0);
    }
    // The records follow the table, so the image is headerSize + dataSize bytes with any padding
    // at the end.
    std::copy(data.begin(), data.end(), image.begin() + static_cast<std::ptrdiff_t>(s + dataOffset));
    return image;
}

}  // namespace fontc
