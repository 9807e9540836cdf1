// palmora-dictc: compiles a dictionary source (.dict) into the dictionary file and its
// sign font, and optionally draws a chart of every sign with its word.
#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "common/command_line.h"
#include "common/whole_file.h"
#include "dictionary_source.h"
#include "font_input.h"
#include "glyph_sheet.h"

namespace {

const char kUsage[] =
    "usage: palmora-dictc SOURCE [-o DIR] [--chart OUT.png [--scale N] [--columns N]]\n"
    "  -o DIR         where NAME.DCT and its sign font XXXS.CHR are written, made when\n"
    "                 missing (default: .)\n"
    "  --chart FILE   also draw every sign with its word into a PNG\n"
    "  --scale N      the chart's magnification (2)\n"
    "  --columns N    the chart's signs a row (6)\n";

// Prints the message and usage under this tool's name and gives exit status 2.
int usageError(const std::string& message) { return tools::usageError("palmora-dictc", message, kUsage); }

// options is taken by value, so the codes and labels added here are for this chart only.
bool drawChart(const dictc::Dictionary& dictionary, const std::vector<std::uint8_t>& font,
               sheet::ChartOptions options, const std::string& path, std::string& error) {
    if (dictionary.entries.empty()) {
        error = "the dictionary has no entries to chart";
        return false;
    }
    // One cell per entry, in grid order, with the entry's word as its label.
    for (const dictc::Entry& e : dictionary.entries) {
        options.codes.push_back(e.signCode);
        options.labels.push_back(e.word);
    }
    // A result of 0 or less is a failure with error already set. The && chain stops at the first
    // failing step, so error holds that step's message.
    const int number = sheet::registerForDrawing(font, error);
    return number > 0 && sheet::drawChart(font, number, options, error) && sheet::writeCanvasPng(path, error);
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, chart;
    std::filesystem::path outDir = ".";
    sheet::ChartOptions chartOptions;
    chartOptions.scale = 2;
    chartOptions.columns = 6;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option needing a value that comes last falls through to the '-' branch and is
        // reported as an unknown option or missing value.
        const bool hasValue = i + 1 < argc;
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "-o" && hasValue) outDir = argv[++i];
        else if (arg == "--chart" && hasValue) chart = argv[++i];
        else if (arg == "--scale" && hasValue) {
            // parseCount leaves the value untouched on failure, but the tool stops with a usage
            // error anyway.
            if (!tools::parseCount(argv[++i], 100, chartOptions.scale))
                return usageError("--scale takes a number from 1 to 100");
        } else if (arg == "--columns" && hasValue) {
            if (!tools::parseCount(argv[++i], 100, chartOptions.columns))
                return usageError("--columns takes a number from 1 to 100");
        } else if (!arg.empty() && arg[0] == '-') return usageError("unknown option or missing value: " + arg);
        else if (source.empty()) source = arg;
        else return usageError("more than one source given");
    }
    if (source.empty()) return usageError("no source given");

    dictc::Dictionary dictionary;
    std::vector<std::uint8_t> records, font;
    // The source is parsed and both images are built before anything is written, so a source error
    // leaves earlier outputs as they were.
    try {
        dictionary = dictc::parseDictionarySource(source);
        records = dictc::buildDictionaryFile(dictionary);
        font = dictc::buildSignFont(dictionary);
    } catch (const fontc::SourceError& e) {
        // The SourceError's text already holds the file, line and message.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::error_code ec;
    // The error is ignored here; a directory that cannot be made shows up as the write error of
    // the first file.
    std::filesystem::create_directories(outDir, ec);
    // The dictionary file is written first, then the sign font, each whole or not at all; the loop
    // stops at the first failure.
    for (const auto& [name, bytes] : {std::pair{dictionary.dictionaryFileName(), &records},
                                      std::pair{dictionary.signFontFileName(), &font}}) {
        std::string error;
        if (!tools::writeWholeFile(outDir / name, *bytes, error)) {
            std::fprintf(stderr, "palmora-dictc: %s\n", error.c_str());
            return 1;
        }
    }
    // The chart is drawn only after both files are written, from the same font bytes.
    if (!chart.empty()) {
        std::string error;
        if (!drawChart(dictionary, font, chartOptions, chart, error)) {
            std::fprintf(stderr, "palmora-dictc: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
