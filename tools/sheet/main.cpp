// palmora-fontsheet: a stroked font as a PNG, drawn through the program's own text
// drawing: a sheet of every glyph, or a chart of chosen glyphs.
#include <cstdio>
#include <string>
#include <vector>

#include "canvas.h"
#include "common/command_line.h"
#include "font_input.h"
#include "glyph_sheet.h"

namespace {

const char kUsage[] =
    "usage: palmora-fontsheet (FONT | --builtin sans|litt) -o OUT.png [options]\n"
    "  FONT                a .font source, or a font image (.CHR file)\n"
    "  --scale N           magnification (the sheet chooses one by default)\n"
    "  --columns N         glyphs a row\n"
    "  --mirror-overlay    draw each lower-case letter mirrored back over its capital, in red\n"
    "  --chart CODES       only these glyphs, without guides, for documentation\n"
    "                      (CODES like A-Z0-9; \\xHH for any code)\n"
    "  --groups GROUPS     a chart of code lists separated by blanks, each kept\n"
    "                      together on a row (like 'ASE UV KP')\n"
    "  --text TEXT         one line of text as the program draws it, white on black\n";

// Reports a command-line mistake together with the usage text; the exit status is whatever
// tools::usageError returns.
int usageError(const std::string& message) { return tools::usageError("palmora-fontsheet", message, kUsage); }

}  // namespace

int main(int argc, char** argv) {
    std::string input, builtin, output, chart, text;
    bool haveChart = false, haveText = false, grouped = false;
    sheet::SheetOptions sheetOptions;
    int scale = 0, columns = 0;
    // Options may come in any order, and a later one replaces an earlier one. An option that needs
    // a value matches only if another argument follows; otherwise it falls through to the
    // unknown-option error.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "-o" && hasValue) output = argv[++i];
        else if (arg == "--builtin" && hasValue) builtin = argv[++i];
        else if (arg == "--chart" && hasValue) {
            chart = argv[++i];
            haveChart = true;
        } else if (arg == "--groups" && hasValue) {
            // --groups fills the same text as --chart and also marks it for parsing as
            // blank-separated groups.
            chart = argv[++i];
            haveChart = grouped = true;
        } else if (arg == "--text" && hasValue) {
            text = argv[++i];
            haveText = true;
        } else if (arg == "--scale" && hasValue) {
            // scale and columns stay 0 when not given, and each picture below reads 0 as unset.
            if (!tools::parseCount(argv[++i], 1000, scale)) return usageError("--scale takes a number from 1 to 1000");
        } else if (arg == "--columns" && hasValue) {
            if (!tools::parseCount(argv[++i], 1000, columns)) return usageError("--columns takes a number from 1 to 1000");
        } else if (arg == "--mirror-overlay") sheetOptions.mirrorOverlay = true;
        else if (!arg.empty() && arg[0] == '-') return usageError("unknown option or missing value: " + arg);
        else if (input.empty()) input = arg;
        else return usageError("more than one font given");
    }
    if (output.empty()) return usageError("no output file (-o OUT.png)");
    // Exactly one font source is allowed: both a file and --builtin, or neither, are refused.
    if (input.empty() == builtin.empty()) return usageError("give one font: a file or --builtin");

    std::vector<std::uint8_t> image;
    std::string error;
    const bool loaded = builtin.empty() ? sheet::loadFontFile(input, image, error)
                                        : sheet::loadBuiltinFont(builtin, image, error);
    if (!loaded) {
        std::fprintf(stderr, "palmora-fontsheet: %s\n", error.c_str());
        return 1;
    }
    // Registration returns 0 with a message on failure; drawing is then skipped and that message
    // is printed below.
    const int font = sheet::registerForDrawing(image, error);
    bool drawn = false;
    if (font > 0) {
        // When several pictures are asked for, text wins over a chart and a chart over the default
        // sheet.
        if (haveText) {
            drawn = sheet::drawText(image, font, text, scale > 0 ? scale : 1, error);
        } else if (haveChart) {
            sheet::ChartOptions chartOptions;
            chartOptions.scale = scale > 0 ? scale : 1;
            if (columns > 0) chartOptions.columns = columns;
            const bool parsed = grouped ? sheet::parseCodeGroups(chart, chartOptions, error)
                                        : sheet::parseCodeList(chart, chartOptions.codes, error);
            // A code list that does not parse is reported as a command-line mistake with the usage
            // text, not as a drawing failure.
            if (!parsed) return usageError(error);
            drawn = sheet::drawChart(image, font, chartOptions, error);
        } else {
            // The sheet gets scale 0 when none was given, so it picks its own scale from the
            // font's height.
            sheetOptions.scale = scale;
            if (columns > 0) sheetOptions.columns = columns;
            drawn = sheet::drawSheet(image, font, sheetOptions, error);
        }
    }
    // The PNG is written only when drawing succeeded. A failure at loading, registering, drawing
    // or writing exits with 1.
    if (!drawn || !sheet::writeCanvasPng(output, error)) {
        std::fprintf(stderr, "palmora-fontsheet: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
