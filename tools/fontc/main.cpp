// palmora-fontc: compiles a font source (.font) into a stroked font image, a C++
// source holding the image, or both.
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/command_line.h"
#include "common/whole_file.h"
#include "font_source.h"
#include "image_source_file.h"

namespace {

// Printed to stdout for --help, to stderr when there is no source or nothing to write, and passed
// to tools::usageError for option errors.
const char kUsage[] =
    "usage: palmora-fontc SOURCE [-o IMAGE] [--cpp FILE --symbol NAMESPACE::FUNCTION] [--depfile FILE]\n"
    "  -o IMAGE       write the font image (the bytes of a .CHR file)\n"
    "  --cpp FILE     write a C++ source whose FUNCTION returns the image as a span\n"
    "  --depfile FILE write the files read (the source and its includes) as a make rule\n";

int usageError(const std::string& message) { return tools::usageError("palmora-fontc", message, kUsage); }

// Reports file-writing failures with the program's name and exit status 1, apart from the usage
// errors that return 2.
int failure(const std::string& message) {
    std::fprintf(stderr, "palmora-fontc: %s\n", message.c_str());
    return 1;
}

std::string escapeForMake(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == ' ' || c == '#') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string source, imagePath, cppPath, symbol, depPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The four options that take a value map to the string they fill. Anything else gets
        // nullptr and is then tried as help, as an unknown option, or as the one source. Giving an
        // option twice keeps its last value.
        std::string* value = arg == "-o"          ? &imagePath
                             : arg == "--cpp"     ? &cppPath
                             : arg == "--symbol"  ? &symbol
                             : arg == "--depfile" ? &depPath
                                                  : nullptr;
        if (value != nullptr) {
            if (i + 1 >= argc) return usageError(arg + " needs a value");
            *value = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            // A lone "-" also lands here, so standard input cannot be named as the source.
            return usageError("unknown option " + arg);
        } else if (source.empty()) source = arg;
        else return usageError("more than one source given");
    }
    // At least one of -o and --cpp is needed. --depfile alone writes nothing.
    if (source.empty() || (imagePath.empty() && cppPath.empty())) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // --symbol without --cpp is accepted and never used.
    if (!cppPath.empty() && symbol.empty()) {
        std::fprintf(stderr, "palmora-fontc: --cpp needs --symbol\n");
        return 2;
    }

    std::vector<std::uint8_t> image;
    fontc::FontSource font;
    // Parsing and image building share one handler, so a SourceError from either prints as
    // FILE:LINE: MESSAGE with status 1. font is declared outside the block because its file list
    // is needed later for the dependency rule.
    try {
        font = fontc::parseFontSource(source);
        image = fontc::buildFontImage(font);
    } catch (const fontc::SourceError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    std::string error;
    // The image is written before the C++ source. A bad symbol or a failed later write still
    // leaves the image file in place.
    if (!imagePath.empty() && !tools::writeWholeFile(imagePath, image, error)) return failure(error);
    if (!cppPath.empty()) {
        std::string text;
        // Only the source's bare file name goes into the generated comment. A symbol that is not a
        // qualified identifier is treated as a usage error (status 2).
        if (!fontc::writeImageSource(image, symbol, std::filesystem::path(source).filename().string(), text, error)) {
            std::fprintf(stderr, "palmora-fontc: %s\n", error.c_str());
            return 2;
        }
        if (!tools::writeWholeFile(cppPath, text, error)) return failure(error);
    }
    if (!depPath.empty()) {
        // The rule's target is the C++ file when both outputs are asked for, otherwise the image;
        // for example "out/a.cpp: fonts/a.font fonts/inc.font".
        std::string rule = escapeForMake(!cppPath.empty() ? cppPath : imagePath) + ":";
        for (const auto& f : font.files) {
            rule += ' ';
            rule += escapeForMake(f.string());
        }
        rule += "\n";
        if (!tools::writeWholeFile(depPath, rule, error)) return failure(error);
    }
    return 0;
}
