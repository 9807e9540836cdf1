// palmora-snapshot-picture [--size WIDTHxHEIGHT] KEYS-FILE PREFIX [PROGRAM-ARGS...]:
// runs the program in the current directory through the headless runner with the key
// script and the program's arguments, and writes the picture of its last snapshot (the
// screen it showed when the keys ran out, or when it ended) as RGBA PNGs: PREFIX.on.png
// with the text cursor in its "on" phase, PREFIX.off.png in its "off" phase; with
// --size, scaled to that size with the filter the frontends use for it. The web page's
// browser tests compare the canvas with these.
#include <png.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "frontends/headless/command_line.h"
#include "frontends/headless/scripted_run.h"
#include "frontends/picture/picture_fit.h"
#include "frontends/picture/picture_scale.h"
#include "frontends/picture/screen_picture.h"
#include "shell/program.h"

namespace {

bool writePng(const picture::Image& image, const std::string& name) {
    std::FILE* out = std::fopen(name.c_str(), "wb");
    if (out == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png != nullptr && info != nullptr;
    if (ok && setjmp(png_jmpbuf(png)) != 0) ok = false;
    if (ok) {
        png_init_io(png, out);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < image.height; ++y)
            png_write_row(png, image.rgba.data() + image.offset(0, y));
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1, width = 0, height = 0;
    if (argc > 2 && std::string(argv[1]) == "--size") {
        char by = 0;
        if (std::sscanf(argv[2], "%d%c%d", &width, &by, &height) != 3 || by != 'x' || width < 1 || height < 1 ||
            width > 16384 || height > 16384) {
            std::fprintf(stderr, "palmora-snapshot-picture: --size takes WIDTHxHEIGHT\n");
            return 2;
        }
        first = 3;
    }
    if (argc - first < 2) {
        std::fprintf(stderr, "usage: palmora-snapshot-picture [--size WIDTHxHEIGHT] KEYS-FILE PREFIX [PROGRAM-ARGS...]\n");
        return 2;
    }
    const std::vector<std::string> args(argv + first + 2, argv + argc);
    try {
        headless::Options options;
        options.keys = headless::readKeyScriptFile(argv[first]);
        const headless::RunResult result = headless::runScripted(
            options, [&](platform::Host& host) { return shell::runProgram(host, args); });
        if (result.snapshots.empty()) {
            std::fprintf(stderr, "palmora-snapshot-picture: the run took no snapshot\n");
            return 1;
        }
        const std::string prefix = argv[first + 1];
        for (const bool cursorOn : {true, false}) {
            picture::Image image;
            picture::render(result.snapshots.back().model, image, cursorOn);
            if (width > 0) {
                picture::Image scaled;
                const picture::Fit fit = picture::filterFor(image.width, image.height, width, height);
                picture::scalePicture(image, width, height, fit.filter, scaled);
                image = std::move(scaled);
            }
            const std::string name = prefix + (cursorOn ? ".on.png" : ".off.png");
            if (!writePng(image, name)) {
                std::fprintf(stderr, "palmora-snapshot-picture: cannot write %s\n", name.c_str());
                return 1;
            }
        }
        return 0;
    } catch (const headless::ScriptError& e) {
        std::fprintf(stderr, "palmora-snapshot-picture: %s\n", e.message.c_str());
        return 2;
    }
}
