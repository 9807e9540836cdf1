// palmora-snapshot-picture [--size WIDTHxHEIGHT] KEYS-FILE PREFIX [PROGRAM-ARGS...]:
// runs the program in the current directory through the headless runner with the key
// script and the program's arguments, and writes the picture of its last snapshot (the
// screen it showed when the keys ran out, or when it ended) as RGBA PNGs: PREFIX.on.png
// with the text cursor in its "on" phase, PREFIX.off.png in its "off" phase; with
// --size, scaled to that size with the filter the frontends use for it. The web page's
// browser tests compare the canvas with these.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "frontends/headless/command_line.h"
#include "frontends/headless/scripted_run.h"
#include "frontends/picture/picture_fit.h"
#include "frontends/picture/picture_scale.h"
#include "frontends/picture/screen_picture.h"
#include "frontends/png/png_writer.h"
#include "shell/program.h"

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
            std::string error;
            if (!png::writeFile(name, png::RgbaPicture{image.width, image.height, image.rgba}, error)) {
                std::fprintf(stderr, "palmora-snapshot-picture: %s\n", error.c_str());
                return 1;
            }
        }
        return 0;
    } catch (const headless::ScriptError& e) {
        std::fprintf(stderr, "palmora-snapshot-picture: %s\n", e.message.c_str());
        return 2;
    }
}
