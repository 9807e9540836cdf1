/*
 * Lays out and draws three kinds of font picture: a sheet of every glyph with guides, a chart of
 * chosen glyphs in optional groups, and one line of text. Each entry point first measures the
 * glyphs it will show by walking their stroke records into an Extent. It then sizes a canvas from
 * that box times the scale and refuses sizes past the side limit. Only then does it open the
 * canvas and draw through the font number registered earlier, so the glyphs appear as the
 * program's own text drawing renders them. The code-list parsers turn the chart's command-line
 * text into the codes and group lengths that drawChart checks.
 */
#include "glyph_sheet.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "canvas.h"
#include "fonts/font_image.h"
#include "fonts/stroke_text.h"
#include "fonts/text_drawing.h"
#include "platform/graphics.h"

namespace sheet {

namespace {

// Colour numbers of the standard palette.
constexpr int kBlack = 0, kGreen = 2, kLightGray = 7, kDarkGray = 8, kLightBlue = 9, kLightRed = 12, kWhite = 15;
// The largest width or height, in pixels, that fits accepts for any of the three pictures.
constexpr int kMaxCanvasSide = 16384;

// A bounding box of points in font units. any stays false until the first add, so a glyph that
// draws nothing yields an Extent whose zero fields are not a box.
struct Extent {
    int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool any = false;
    void add(int x, int y) {
        // The first point sets both corners; otherwise the zero defaults would pull the box
        // towards the origin.
        if (!any) {
            xmin = xmax = x;
            ymin = ymax = y;
            any = true;
            return;
        }
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
};

// The points of a glyph's drawing: the ends of its draw records and where each
// stroke starts (the closing move of a hand sign is not part of the drawing).
Extent drawingExtent(const fonts::StrokeSection& font, std::uint8_t code) {
    // The pen starts at the glyph origin (0, 0). Records other than move and draw neither widen
    // the box nor move the pen.
    Extent e;
    int penX = 0, penY = 0;
    font.forEachRecord(code, [&](const fonts::StrokeRecord& r) {
        if (r.op == fonts::RecordOp::Draw) {
            e.add(penX, penY);
            e.add(r.x, r.y);
        }
        if (r.op == fonts::RecordOp::Move || r.op == fonts::RecordOp::Draw) {
            penX = r.x;
            penY = r.y;
        }
    });
    return e;
}

// Assumes the image has already passed checkFontImage in registerForDrawing, which main requires
// before any draw call, so the header is present.
fonts::StrokeSection sectionOf(const std::vector<std::uint8_t>& image) {
    return fonts::StrokeSection::of(image, *fonts::checkFontImage(image).header);
}

// Selects font 0 at size 1 with top justification on every call, because drawGlyph leaves the
// registered font and its scale selected; y is the caption's top.
void label(int x, int y, int horizontal, const std::string& text, int color) {
    fonts::settextstyle(0, 0, 1);
    fonts::settextjustify(horizontal, fonts::kTop);
    platform::setcolor(color);
    fonts::outtextxy(x, y, text.c_str());
}

// Draws a one-character string in the registered font at scale times its size. Left/bottom
// justification makes (originX, originY) the point the layouts treat as the glyph origin. Code 0
// would make the string empty, so callers never pass it.
void drawGlyph(int font, int scale, int originX, int originY, std::uint8_t code, int color) {
    const char text[2] = {static_cast<char>(code), '\0'};
    fonts::settextstyle(font, 0, 0);
    fonts::setusercharsize(scale, 1, scale, 1);
    fonts::settextjustify(fonts::kLeft, fonts::kBottom);
    platform::setcolor(color);
    fonts::outtextxy(originX, originY, text);
}

// The left-hand glyph reflected back: x -> xmin + xmax - x over its drawing.
void drawMirrored(const fonts::StrokeSection& font, int scale, int originX, int originY, std::uint8_t code) {
    // Mirroring inside the glyph's own box keeps the copy over the same span: with xmin 2 and xmax
    // 10, a point at x 3 goes to 9. A glyph with no drawing gets no overlay.
    const Extent e = drawingExtent(font, code);
    if (!e.any) return;
    platform::setcolor(kLightRed);
    int penX = 0, penY = 0;
    font.forEachRecord(code, [&](const fonts::StrokeRecord& r) {
        // The pen is kept in mirrored coordinates, so each line runs from the previous mirrored
        // point to this one. y is subtracted from originY because font y grows upward while screen
        // y grows downward. The same scale and divisor 1 that drawGlyph gives setusercharsize are
        // passed to fonts::scaled.
        const int x = e.xmin + e.xmax - r.x;
        if (r.op == fonts::RecordOp::Draw)
            platform::line(originX + fonts::scaled(penX, scale, 1), originY - fonts::scaled(penY, scale, 1),
                           originX + fonts::scaled(x, scale, 1), originY - fonts::scaled(r.y, scale, 1));
        if (r.op == fonts::RecordOp::Move || r.op == fonts::RecordOp::Draw) {
            penX = x;
            penY = r.y;
        }
    });
}

// Printable ASCII codes also show their character, so 65 gives "65 A". Space, control codes and
// codes from 127 up show only the number.
std::string codeLabel(std::uint8_t code) {
    char text[24];
    if (code >= 33 && code <= 126) std::snprintf(text, sizeof text, "%u %c", code, code);
    else std::snprintf(text, sizeof text, "%u", code);
    return text;
}

// Callers compute both sizes in long, and they are checked here before openCanvas narrows them to
// int.
bool fits(long width, long height, std::string& error) {
    if (width > kMaxCanvasSide || height > kMaxCanvasSide) {
        error = "the picture would be " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels; use a smaller --scale or another --columns";
        return false;
    }
    return true;
}

}  // namespace

// Measures every glyph first so that all cells share one size and one origin line, then draws the
// cells row by row from left to right.
bool drawSheet(const std::vector<std::uint8_t>& image, int font, const SheetOptions& options, std::string& error) {
    const fonts::StrokeSection section = sectionOf(image);
    const int height = std::max(1, section.capital() - section.descender());
    // Without --scale, the font's height (capital minus descender, at least 1) is brought to about
    // 120 pixels, rounded to nearest. For example, capital 40 and descender -7 give height 47 and
    // scale (120 + 23) / 47 = 3.
    const int scale = options.scale > 0 ? options.scale : std::max(1, (120 + height / 2) / height);

    // Every code in range that has a width or draws something; code 0 cannot be drawn.
    std::vector<std::uint8_t> codes;
    Extent all;
    // Seeding the box with the descender and the capital at x 0 keeps room for the capital guide
    // and for the origin, even when no glyph reaches them.
    all.add(0, section.descender());
    all.add(0, section.capital());
    for (int c = 1; c < 256; ++c) {
        const auto code = static_cast<std::uint8_t>(c);
        if (!section.contains(code)) continue;
        const Extent e = drawingExtent(section, code);
        // A glyph is shown if it advances the pen or draws something; a zero-width glyph that only
        // moves is left off the sheet.
        if (section.width(code) == 0 && !e.any) continue;
        codes.push_back(code);
        // The advance point is added so the tick at the advance width stays inside the cell.
        all.add(section.width(code), 0);
        if (e.any) {
            all.add(e.xmin, e.ymin);
            all.add(e.xmax, e.ymax);
        }
    }
    if (codes.empty()) {
        error = "the font has no glyph to show";
        return false;
    }

    const int pad = 10;
    const int labelHeight = 12;
    // Every cell is at least wide enough for a nine-character caption at 8 pixels a character,
    // plus padding on both sides.
    const int cellWidth = std::max((all.xmax - all.xmin) * scale + 2 * pad, 8 * 9 + 2 * pad);
    const int cellHeight = (all.ymax - all.ymin) * scale + 2 * pad + labelHeight;
    // Columns is capped at the glyph count so a single row has no empty cells. rows rounds up: 20
    // glyphs in 16 columns give 2 rows.
    const int columns = std::max(1, std::min<int>(options.columns, static_cast<int>(codes.size())));
    const int rows = (static_cast<int>(codes.size()) + columns - 1) / columns;
    // Space above the first row for the title, which is drawn at y 8.
    const int top = 24;
    // The extra pixel keeps the right and bottom borders of the last cells, drawn at cellX +
    // cellWidth and cellY + cellHeight, inside the picture.
    const long width = static_cast<long>(columns) * cellWidth + 1;
    const long total = top + static_cast<long>(rows) * cellHeight + 1;
    if (!fits(width, total, error)) return false;

    openCanvas(static_cast<int>(width), static_cast<int>(total), kWhite);
    char title[160];
    const auto header = *fonts::checkFontImage(image).header;
    std::snprintf(title, sizeof title, "%.4s  first %d  count %d  capital %d  descender %d  scale %d",
                  std::string(header.name.data(), 4).c_str(), section.firstCode(), section.count(),
                  section.capital(), section.descender(), scale);
    label(pad, 8, fonts::kLeft, title, kBlack);

    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::uint8_t code = codes[i];
        const int cellX = static_cast<int>(i % columns) * cellWidth;
        const int cellY = top + static_cast<int>(i / columns) * cellHeight;
        // The shift by all.xmin puts the leftmost point of any glyph pad pixels inside the cell.
        // all.ymax puts the highest point pad pixels below the cell top, identically in every
        // cell.
        const int originX = cellX + pad - all.xmin * scale;
        const int originY = cellY + pad + all.ymax * scale;
        const int w = section.width(code);

        platform::setcolor(kLightGray);
        platform::line(cellX, cellY, cellX + cellWidth, cellY);
        platform::line(cellX, cellY, cellX, cellY + cellHeight);
        platform::line(cellX + cellWidth, cellY, cellX + cellWidth, cellY + cellHeight);
        platform::line(cellX, cellY + cellHeight, cellX + cellWidth, cellY + cellHeight);
        // The origin line, with ticks at the glyph's origin and advance width.
        platform::setcolor(kLightBlue);
        platform::line(cellX + 1, originY, cellX + cellWidth - 1, originY);
        platform::line(originX, originY, originX, originY + 4);
        platform::line(originX + w * scale, originY, originX + w * scale, originY + 4);
        platform::setcolor(kGreen);
        platform::line(cellX + 1, originY - section.capital() * scale, cellX + cellWidth - 1,
                       originY - section.capital() * scale);

        drawGlyph(font, scale, originX, originY, code, kBlack);
        // The overlay goes only on capitals A to Z whose lower-case code (32 higher) is in the
        // section. It is drawn after the black glyph so the red lines stay visible.
        if (options.mirrorOverlay && code >= 'A' && code <= 'Z' && section.contains(code + 32))
            drawMirrored(section, scale, originX, originY, static_cast<std::uint8_t>(code + 32));

        // The caption sits in the bottom labelHeight pixels of the cell, for example "65 A w12".
        label(cellX + 4, cellY + cellHeight - labelHeight, fonts::kLeft, codeLabel(code) + " w" + std::to_string(w),
              kDarkGray);
    }
    return true;
}

// Validates every code, the labels and the groups before drawing anything. It then lays out cells
// group by group, frames the groups when there are several, and centres each glyph in its cell
// above a caption.
bool drawChart(const std::vector<std::uint8_t>& image, int font, const ChartOptions& options, std::string& error) {
    const fonts::StrokeSection section = sectionOf(image);
    const int scale = std::max(1, options.scale);
    Extent all;
    all.add(0, section.descender());
    all.add(0, section.capital());
    for (std::uint8_t code : options.codes) {
        // Code 0 is refused because the one-character string drawGlyph builds from it would be
        // empty.
        if (code == 0 || !section.contains(code)) {
            error = "code " + std::to_string(code) + " is not a glyph of this font";
            return false;
        }
        const Extent e = drawingExtent(section, code);
        all.add(section.width(code), 0);
        if (e.any) {
            all.add(e.xmin, e.ymin);
            all.add(e.xmax, e.ymax);
        }
    }
    // This check comes after the loop, which does nothing for an empty list.
    if (options.codes.empty()) {
        error = "--chart names no codes";
        return false;
    }
    if (!options.labels.empty() && options.labels.size() != options.codes.size()) {
        error = "a chart needs one label a glyph";
        return false;
    }
    // Cells are at least four 8-pixel characters wide for the caption, and wider when a label is
    // longer.
    std::size_t widestLabel = 4;
    for (const std::string& l : options.labels) widestLabel = std::max(widestLabel, l.size());
    std::size_t grouped = 0;
    for (std::size_t size : options.groups) grouped += size;
    if (!options.groups.empty() && grouped != options.codes.size()) {
        error = "the chart's groups do not add up to its codes";
        return false;
    }
    const int pad = 4 + scale;
    const int labelHeight = 12;
    const int cellWidth = std::max((all.xmax - all.xmin) * scale + 2 * pad, 8 * static_cast<int>(widestLabel) + 2 * pad);
    const int cellHeight = (all.ymax - all.ymin) * scale + 2 * pad + labelHeight;
    const int count = static_cast<int>(options.codes.size());
    // The column count is capped at the code count, so a short chart is no wider than its codes.
    const int columns = std::max(1, std::min(options.columns, count));
    std::vector<std::size_t> groups = options.groups;
    if (groups.empty()) groups.push_back(options.codes.size());

    // Cell corners: a group starts a new row unless it fits after the one before it,
    // half a cell apart; a group longer than a row wraps.
    const int gap = cellWidth / 2;
    std::vector<std::pair<long, long>> cells;
    std::vector<std::size_t> rowStarts;  // where each group's part on a row begins
    long x = 0, used = 0, row = 0, width = 0;
    for (std::size_t size : groups) {
        // Trace with 10 columns and groups of 6, 3 and 5. The first group fills cells 0 to 5. The
        // second fits (6 + 3 <= 10) and starts half a cell further right. The third would make 14,
        // so it starts row 1 at x 0. used counts cells, not gaps, so a row can be wider than
        // columns cells.
        if (used > 0 && used + static_cast<long>(size) > columns) {
            x = used = 0;
            ++row;
        } else if (used > 0) {
            x += gap;
        }
        rowStarts.push_back(cells.size());
        for (std::size_t k = 0; k < size; ++k) {
            // A group longer than a row wraps here, and its continuation opens a new part in
            // rowStarts so each row's share gets its own frame.
            if (used == columns) {
                x = used = 0;
                ++row;
                rowStarts.push_back(cells.size());
            }
            cells.push_back({x, row * cellHeight});
            x += cellWidth;
            ++used;
            // width tracks the rightmost cell edge over all rows, gaps included.
            width = std::max(width, x);
        }
    }
    const long height = (row + 1) * cellHeight;
    if (!fits(width, height, error)) return false;

    openCanvas(static_cast<int>(width), static_cast<int>(height), kWhite);
    // Frames are drawn only when there is more than one group.
    if (options.groups.size() > 1) {
        // a light frame round each group's cells on a row
        rowStarts.push_back(cells.size());
        platform::setcolor(kLightGray);
        for (std::size_t g = 0; g + 1 < rowStarts.size(); ++g) {
            if (rowStarts[g] == rowStarts[g + 1]) continue;
            const auto first = cells[rowStarts[g]], last = cells[rowStarts[g + 1] - 1];
            const int left = static_cast<int>(first.first), top = static_cast<int>(first.second);
            // The corners are inclusive, so right and bottom end on the last pixel of the last
            // cell.
            const int right = static_cast<int>(last.first) + cellWidth - 1, bottom = top + cellHeight - 1;
            platform::line(left, top, right, top);
            platform::line(right, top, right, bottom);
            platform::line(right, bottom, left, bottom);
            platform::line(left, bottom, left, top);
        }
    }
    for (int i = 0; i < count; ++i) {
        const std::uint8_t code = options.codes[i];
        const int cellX = static_cast<int>(cells[i].first);
        const int cellY = static_cast<int>(cells[i].second);
        // Each glyph centred in its cell on a shared origin line.
        const Extent e = drawingExtent(section, code);
        // The span to centre starts at the origin or the drawing's left edge, whichever is further
        // left. It ends at the drawing's right edge or the advance, whichever is further right.
        // With xmin 0, xmax 8, width 10, scale 2 and cellWidth 40, originX is cellX + (40 - 20) /
        // 2 = cellX + 10.
        const int glyphLeft = e.any ? std::min(e.xmin, 0) : 0;
        const int glyphRight = std::max(e.any ? e.xmax : 0, section.width(code));
        const int originX = cellX + (cellWidth - (glyphRight - glyphLeft) * scale) / 2 - glyphLeft * scale;
        // All glyphs share the chart's origin line, so their baselines line up across a row
        // whatever each glyph's height.
        const int originY = cellY + pad + all.ymax * scale;
        drawGlyph(font, scale, originX, originY, code, kBlack);
        const std::string text = !options.labels.empty() ? options.labels[i]
                                 : code >= 33 && code <= 126 ? std::string(1, static_cast<char>(code))
                                                             : std::to_string(code);
        // Captions are centred on the middle of the cell, in its bottom labelHeight pixels.
        label(cellX + cellWidth / 2, cellY + cellHeight - labelHeight, fonts::kCentreH, text, kDarkGray);
    }
    return true;
}

// Measures the text by laying glyphs end to end on their advance widths, then draws it with one
// outtextxy call so the program's own spacing is what appears.
bool drawText(const std::vector<std::uint8_t>& image, int font, const std::string& text, int scale,
              std::string& error) {
    const fonts::StrokeSection section = sectionOf(image);
    Extent all;
    all.add(0, section.descender());
    all.add(0, section.capital());
    int advance = 0;
    for (char c : text) {
        const auto code = static_cast<std::uint8_t>(c);
        // Codes not in the section are left out of the measurement.
        if (!section.contains(code)) continue;
        const Extent e = drawingExtent(section, code);
        if (e.any) {
            all.add(advance + e.xmin, e.ymin);
            all.add(advance + e.xmax, e.ymax);
        }
        // Each glyph's box is offset by the advance so far. With widths 10 and 12, the second
        // glyph is measured from x 10 and the line ends at 22.
        advance += section.width(code);
        all.add(advance, 0);
    }
    // With empty text, the box is only the descender-to-capital column at x 0, so the picture is
    // little more than its margin.
    const int pad = 4 * scale;
    const long width = static_cast<long>(all.xmax - all.xmin) * scale + 2 * pad;
    const long height = static_cast<long>(all.ymax - all.ymin) * scale + 2 * pad;
    if (!fits(width, height, error)) return false;
    openCanvas(static_cast<int>(width), static_cast<int>(height), kBlack);
    fonts::settextstyle(font, 0, 0);
    fonts::setusercharsize(scale, 1, scale, 1);
    fonts::settextjustify(fonts::kLeft, fonts::kBottom);
    platform::setcolor(kWhite);
    // The start point puts the text's leftmost and highest points pad pixels from the picture's
    // left and top edges.
    fonts::outtextxy(pad - all.xmin * scale, pad + all.ymax * scale, text.c_str());
    return true;
}

// Works in two passes so escapes are undone before ranges are found; an escaped dash is a plain
// character and cannot join a range. Codes are appended to what the vector already holds, and
// codes appended before an error stay there.
bool parseCodeList(const std::string& text, std::vector<std::uint8_t>& codes, std::string& error) {
    // First the characters with their escapes undone, each marked literal or not.
    std::vector<std::pair<int, bool>> items;  // code, is an unescaped '-'
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c != '\\') {
            items.push_back({c, c == '-'});
            continue;
        }
        // A backslash before another backslash or a dash yields that character as a plain item.
        if (i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '-')) {
            items.push_back({static_cast<unsigned char>(text[++i]), false});
        } else if (i + 3 < text.size() && text[i + 1] == 'x' && std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            // The escape takes exactly two hex digits, so x41 after a backslash gives 65; a
            // shorter or non-hex sequence falls through to the error.
            items.push_back({std::stoi(text.substr(i + 2, 2), nullptr, 16), false});
            i += 3;
        } else {
            error = "in --chart, a backslash starts \\xHH, \\\\ or \\-";
            return false;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An item begins a range when the next item is an unescaped dash and a third item follows.
        // A dash that comes first or last therefore has nothing to pair with and stands for
        // itself. A-Z0-9 gives A to Z and then 0 to 9.
        const bool range = i + 2 < items.size() && items[i + 1].second;
        if (!range) {
            codes.push_back(static_cast<std::uint8_t>(items[i].first));
            continue;
        }
        const int from = items[i].first, to = items[i + 2].first;
        if (from > to) {
            error = "in --chart, the range " + std::to_string(from) + "-" + std::to_string(to) + " runs backwards";
            return false;
        }
        // Ranges include both ends, so A-C gives 65, 66 and 67, and equal ends give one code.
        for (int c = from; c <= to; ++c) codes.push_back(static_cast<std::uint8_t>(c));
        i += 2;
    }
    return true;
}

bool parseCodeGroups(const std::string& text, ChartOptions& options, std::string& error) {
    // Splits the text on spaces, skipping runs of them. Each word's codes go onto options.codes
    // and its count onto options.groups, so the group lengths add up to the codes when options
    // starts empty.
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        // find gives npos for the last word, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::size_t before = options.codes.size();
        if (!parseCodeList(text.substr(at, end - at), options.codes, error)) return false;
        options.groups.push_back(options.codes.size() - before);
        at = end;
    }
    return true;
}

}  // namespace sheet
