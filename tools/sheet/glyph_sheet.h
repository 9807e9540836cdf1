#pragma once
// The two pictures of a font: the sheet (every glyph large with its code, width,
// origin line and capital line; optionally the left-hand glyphs mirrored back over
// their capitals) and the chart (chosen glyphs at a given magnification with a small
// label, for documentation). Both draw glyphs through the program's outtextxy.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sheet {

struct SheetOptions {
    int scale = 0;        // 0: chosen from the font's height
    int columns = 16;
    bool mirrorOverlay = false;
};

struct ChartOptions {
    std::vector<std::uint8_t> codes;
    // Optional: the codes in runs of these lengths, each run kept together on one row
    // and set off from the next by a gap; empty: one run that wraps at columns.
    std::vector<std::size_t> groups;
    int scale = 1;
    int columns = 10;
    // The label under each glyph, in the order of codes; without them, the code's
    // character (or its number).
    std::vector<std::string> labels;
};

// Both draw into a canvas of their own size (see canvas.h); font is the number the
// image was registered under.
bool drawSheet(const std::vector<std::uint8_t>& image, int font, const SheetOptions& options, std::string& error);
bool drawChart(const std::vector<std::uint8_t>& image, int font, const ChartOptions& options, std::string& error);

// One line of text as the program draws it: left/bottom justified, magnified scale
// times, in a picture just large enough, with a margin.
bool drawText(const std::vector<std::uint8_t>& image, int font, const std::string& text, int scale,
              std::string& error);

// "A-Z0-9" style lists: single characters and ranges X-Y; a '-' first or last stands
// for itself; \xHH is any code, \\ and \- a backslash and a dash.
bool parseCodeList(const std::string& text, std::vector<std::uint8_t>& codes, std::string& error);

// "ASEMNT UVR2 KP": code lists separated by blanks, one group each.
bool parseCodeGroups(const std::string& text, ChartOptions& options, std::string& error);

}  // namespace sheet
