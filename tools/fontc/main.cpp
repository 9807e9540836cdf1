// palmora-fontc: compiles a font source (.font) into a stroked font image, a C++
// source holding the image, or both.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "font_source.h"
#include "image_source_file.h"

namespace {

const char kUsage[] =
    "usage: palmora-fontc SOURCE [-o IMAGE] [--cpp FILE --symbol NAMESPACE::FUNCTION] [--depfile FILE]\n"
    "  -o IMAGE       write the font image (the bytes of a .CHR file)\n"
    "  --cpp FILE     write a C++ source whose FUNCTION returns the image as a span\n"
    "  --depfile FILE write the files read (the source and its includes) as a make rule\n";

// Writes through a temporary file so that a failed run never leaves half an output.
bool writeFile(const std::string& path, const void* data, std::size_t size) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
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
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "palmora-fontc: %s needs a value\n%s", arg.c_str(), kUsage);
                std::exit(2);
            }
            into = argv[++i];
        };
        if (arg == "-o") value(imagePath);
        else if (arg == "--cpp") value(cppPath);
        else if (arg == "--symbol") value(symbol);
        else if (arg == "--depfile") value(depPath);
        else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "palmora-fontc: unknown option %s\n%s", arg.c_str(), kUsage);
            return 2;
        } else if (source.empty()) source = arg;
        else {
            std::fprintf(stderr, "palmora-fontc: more than one source given\n%s", kUsage);
            return 2;
        }
    }
    if (source.empty() || (imagePath.empty() && cppPath.empty())) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!cppPath.empty() && symbol.empty()) {
        std::fprintf(stderr, "palmora-fontc: --cpp needs --symbol\n");
        return 2;
    }

    std::vector<std::uint8_t> image;
    fontc::FontSource font;
    try {
        font = fontc::parseFontSource(source);
        image = fontc::buildFontImage(font);
    } catch (const fontc::SourceError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    if (!imagePath.empty() && !writeFile(imagePath, image.data(), image.size())) {
        std::fprintf(stderr, "palmora-fontc: cannot write %s\n", imagePath.c_str());
        return 1;
    }
    if (!cppPath.empty()) {
        std::string text, error;
        if (!fontc::writeImageSource(image, symbol, std::filesystem::path(source).filename().string(), text, error)) {
            std::fprintf(stderr, "palmora-fontc: %s\n", error.c_str());
            return 2;
        }
        if (!writeFile(cppPath, text.data(), text.size())) {
            std::fprintf(stderr, "palmora-fontc: cannot write %s\n", cppPath.c_str());
            return 1;
        }
    }
    if (!depPath.empty()) {
        std::string rule = escapeForMake(!cppPath.empty() ? cppPath : imagePath) + ":";
        for (const auto& f : font.files) {
            rule += ' ';
            rule += escapeForMake(f.string());
        }
        rule += "\n";
        if (!writeFile(depPath, rule.data(), rule.size())) {
            std::fprintf(stderr, "palmora-fontc: cannot write %s\n", depPath.c_str());
            return 1;
        }
    }
    return 0;
}
