/*
 * Gets a stroked font into a byte vector and then into the program's font table. The font comes
 * from one of the two built-in images, from a .font source compiled through fontc, or from any
 * other file read byte for byte. registerForDrawing then checks the header and the stroke section
 * and installs the header name before registering the image. The number it returns is the one the
 * drawing code selects the font by.
 */
#include "font_input.h"

#include <fstream>
#include <iterator>

#include "font_source.h"
#include "fonts/builtin_fonts.h"
#include "fonts/font_image.h"
#include "fonts/text_drawing.h"

namespace sheet {

bool loadBuiltinFont(const std::string& which, std::vector<std::uint8_t>& image, std::string& error) {
    std::span<const std::uint8_t> bytes;
    if (which == "sans") bytes = fonts::handSignFontImage();
    else if (which == "litt") bytes = fonts::promptFontImage();
    else {
        error = "--builtin takes sans (the hand-sign font) or litt (the prompt font), not '" + which + "'";
        return false;
    }
    // The bytes are copied, so the caller's vector owns them just as it owns a loaded file.
    image.assign(bytes.begin(), bytes.end());
    return true;
}

bool loadFontFile(const std::string& path, std::vector<std::uint8_t>& image, std::string& error) {
    // Only a name longer than the suffix counts as a source, so a file named just .font is read as
    // an image.
    if (path.size() > 5 && path.compare(path.size() - 5, 5, ".font") == 0) {
        try {
            image = fontc::buildFontImage(fontc::parseFontSource(path));
        } catch (const fontc::SourceError& e) {
            error = e.what();
            return false;
        }
        return true;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    // The whole file becomes the image without any check here; an empty or foreign file is refused
    // later by registerForDrawing.
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

int registerForDrawing(const std::vector<std::uint8_t>& image, std::string& error) {
    const fonts::HeaderCheck check = fonts::checkFontImage(image);
    if (!check.header) {
        error = "not a stroked font image (signature, font header or version refused)";
        return 0;
    }
    const fonts::StrokeSection section = fonts::StrokeSection::of(image, *check.header);
    if (!section.drawable()) {
        error = "the font's stroke section does not begin with '+': the program would draw its text in the bitmap font";
        return 0;
    }
    // A dictionary font's name is unknown to the table until installed.
    char name[5] = {};
    // The header name is copied into a zeroed five-byte buffer, so it reaches installuserfont as a
    // terminated string.
    std::copy(check.header->name.begin(), check.header->name.end(), name);
    fonts::installuserfont(name);
    const int number = fonts::registerFontImage(image.data(), image.size());
    // Callers treat 0 as failure, so any table number of 0 or below becomes a message.
    if (number <= 0) {
        error = "the font table refuses the header name '" + std::string(check.header->name.data(), 4) +
                "' (a font file's name is in capitals)";
        return 0;
    }
    return number;
}

}  // namespace sheet
