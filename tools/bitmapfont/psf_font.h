#pragma once
// A PC Screen Font (PSF version 1 or 2, gzip-compressed or plain) as the Linux console
// uses it: glyph bitmaps and the Unicode table that says which code points each glyph
// shows. Only fonts eight dots wide are accepted.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bitmapfont {

struct PsfFont {
    std::string name;
    int height = 0;                                   // rows per glyph
    std::vector<std::vector<std::uint8_t>> glyphs;    // one byte a row, bit 7 leftmost
    // Code point -> glyph. A glyph's table entry names the code point it is drawn
    // for first; those after it are stand-ins (a double-line corner shown by the
    // single-line one), kept apart so that a real glyph can be preferred.
    std::map<char32_t, std::size_t> primaryGlyphOf;
    std::map<char32_t, std::size_t> glyphOf;

    const std::vector<std::uint8_t>* find(char32_t codepoint, bool primaryOnly) const;
};

// Reads and checks a font file; on failure returns nothing and sets error.
std::optional<PsfFont> readPsfFont(const std::string& path, std::string& error);

}  // namespace bitmapfont
