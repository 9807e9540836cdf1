// Builds a code page 437 bitmap font from Linux console fonts: the 8 x 8 font of the
// graphics screen, or (--rows 16) the 8 x 16 font of the text screen picture.
//
//   palmora-bitmapfont OUTPUT.cpp [--rows 8|16] --fonts FONT... [--taller TALL-FONT...]
//
// Each code page 437 character is taken from the first font (of the output's height)
// whose Unicode table draws a glyph for its code point, else from the first that lists
// the code point as a stand-in for another glyph (the console fonts show double lines
// with single-line glyphs where they have no room). A few characters are drawn by none
// of the eight-row fonts: they come from the first taller font that has them, its
// rows folded onto eight so that its letters' top and base lines meet those of the
// eight-row font. Two triangles that no font names are looked up under the code
// points of the same triangles in the geometric shapes block. Codes 0 and 32 are
// blank. A character found nowhere fails the build.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "common/whole_file.h"
#include "platform/cp437.h"
#include "psf_font.h"

namespace {

using bitmapfont::PsfFont;
using Glyph = std::vector<std::uint8_t>;

// What the generated file defines for each output height.
struct Target {
    int rows;
    const char* header;
    const char* nameSpace;
    const char* glyphType;
    const char* function;
};
constexpr Target kTargets[] = {
    {8, "platform/bitmap_font.h", "platform", "Glyph8x8", "bitmapFont8x8"},
    {16, "frontends/picture/text_font.h", "picture", "Glyph8x16", "textFont8x16"},
};

struct Found {
    Glyph rows{};
    std::string source;
};

// Other code points under which the console fonts draw the same symbol.
char32_t standIn(char32_t cp) {
    switch (cp) {
    case U'►': return U'▶';
    case U'◄': return U'◀';
    default: return 0;
    }
}

// First and last row with ink of the letter H: the cap and base lines of a font.
std::optional<std::pair<int, int>> capAndBase(const PsfFont& font) {
    const auto* h = font.find(U'H', false);
    if (h == nullptr) return std::nullopt;
    int top = -1, bottom = -1;
    for (int r = 0; r < font.height; ++r)
        if ((*h)[r] != 0) {
            if (top < 0) top = r;
            bottom = r;
        }
    if (top < 0 || bottom == top) return std::nullopt;
    return std::pair{top, bottom};
}

// Folds a taller glyph onto eight rows, each source row going to the nearest row of
// the same height above the base line in the eight-row font.
Glyph fold(const std::vector<std::uint8_t>& tall, std::pair<int, int> tallLines, std::pair<int, int> lines) {
    Glyph out(8, 0);
    const double scale = double(lines.second - lines.first) / (tallLines.second - tallLines.first);
    for (std::size_t r = 0; r < tall.size(); ++r) {
        if (tall[r] == 0) continue;
        const long target = std::lround(lines.first + (double(r) - tallLines.first) * scale);
        out[static_cast<std::size_t>(std::clamp(target, 0L, 7L))] |= tall[r];
    }
    return out;
}

std::optional<Found> lookUp(char32_t cp, const std::vector<PsfFont>& fonts, const std::vector<PsfFont>& taller,
                            std::pair<int, int> lines) {
    for (const char32_t wanted : {cp, standIn(cp)}) {
        if (wanted == 0) continue;
        char under[32] = "";
        if (wanted != cp) std::snprintf(under, sizeof under, ", as U+%04X", static_cast<unsigned>(wanted));
        for (const bool primaryOnly : {true, false})
            for (const PsfFont& f : fonts)
                if (const auto* g = f.find(wanted, primaryOnly)) {
                    return Found{*g, f.name + under + (primaryOnly ? "" : ", stand-in")};
                }
        for (const bool primaryOnly : {true, false})
            for (const PsfFont& f : taller) {
                const auto* g = f.find(wanted, primaryOnly);
                const auto tallLines = capAndBase(f);
                if (g != nullptr && tallLines)
                    return Found{fold(*g, *tallLines, lines),
                                 f.name + under + (primaryOnly ? "" : ", stand-in") + ", folded"};
            }
    }
    return std::nullopt;
}

int fail(const std::string& message) {
    std::cerr << "palmora-bitmapfont: " << message << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string usage = "usage: palmora-bitmapfont OUTPUT.cpp [--rows 8|16] --fonts FONT... [--taller FONT...]";
    if (argc < 4) return fail(usage);
    const std::string output = argv[1];
    int next = 2;
    int rows = 8;
    if (std::string(argv[next]) == "--rows") {
        rows = std::atoi(argv[next + 1]);
        next += 2;
    }
    const Target* target = nullptr;
    for (const Target& t : kTargets)
        if (t.rows == rows) target = &t;
    if (target == nullptr) return fail("no font of " + std::to_string(rows) + " rows is built");
    if (next >= argc || std::string(argv[next]) != "--fonts") return fail(usage);
    std::vector<PsfFont> fonts, taller;
    std::vector<PsfFont>* list = &fonts;
    for (int i = next + 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--taller") {
            if (rows != 8) return fail("taller fonts are folded onto eight rows only");
            list = &taller;
            continue;
        }
        std::string error;
        auto font = bitmapfont::readPsfFont(arg, error);
        if (!font) {
            if (error.rfind("cannot open", 0) == 0) error += " (install Debian's console-setup-linux package)";
            return fail(error);
        }
        if (list == &fonts && font->height != rows) return fail(arg + " does not have " + std::to_string(rows) + " rows");
        if (list == &taller && font->height < 8) return fail(arg + " has fewer than eight rows");
        list->push_back(std::move(*font));
    }
    if (fonts.empty()) return fail("no font of " + std::to_string(rows) + " rows given");
    const auto lines = capAndBase(fonts.front());
    if (!lines) return fail(fonts.front().name + " has no letter H to align taller fonts by");

    std::string text = "// Generated by palmora-bitmapfont from the Linux console fonts; do not edit.\n#include \"";
    text += std::string(target->header) + "\"\n\nnamespace " + target->nameSpace + " {\n\nconst std::array<" +
            target->glyphType + ", 256>& " + target->function + "() {\n    static constexpr std::array<" +
            target->glyphType + ", 256> kFont{{\n";
    for (int code = 0; code < 256; ++code) {
        const char32_t cp = platform::cp437ToUnicode(static_cast<std::uint8_t>(code));
        Found found{Glyph(static_cast<std::size_t>(rows), 0), "blank"};
        if (code != 0 && code != 32) {
            auto result = lookUp(cp, fonts, taller, *lines);
            if (!result) {
                char what[80];
                std::snprintf(what, sizeof what, "code page 437 character 0x%02X (U+%04X) is in none of the fonts",
                              code, static_cast<unsigned>(cp));
                return fail(what);
            }
            found = *result;
        }
        text += "        {";
        for (int r = 0; r < rows; ++r) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "0x%02X", found.rows[static_cast<std::size_t>(r)]);
            text += (r == 0 ? "" : ", ") + std::string(byte);
        }
        char comment[40];
        std::snprintf(comment, sizeof comment, "},  // 0x%02X U+%04X ", code, static_cast<unsigned>(cp));
        text += comment + found.source + "\n";
    }
    text += std::string("    }};\n    return kFont;\n}\n\n}  // namespace ") + target->nameSpace + "\n";

    std::string error;
    return tools::writeWholeFile(output, text, error) ? 0 : fail(error);
}
