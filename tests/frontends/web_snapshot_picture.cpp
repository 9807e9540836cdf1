// palmora-snapshot-picture KEYS-FILE PREFIX: runs the program in the current directory
// through the headless runner with the key script, and writes the picture of its last
// snapshot (the screen it showed when the keys ran out, or when it ended) as RGBA PNGs:
// PREFIX.on.png with the text cursor in its "on" phase, PREFIX.off.png in its "off"
// phase. The web page's browser tests compare the canvas with these.
#include <cstdio>
#include <string>

#include "frontends/headless/command_line.h"
#include "frontends/headless/scripted_run.h"
#include "frontends/picture/screen_picture.h"
#include "frontends/png/png_writer.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: palmora-snapshot-picture KEYS-FILE PREFIX\n");
        return 2;
    }
    try {
        headless::Options options;
        options.keys = headless::readKeyScriptFile(argv[1]);
        const headless::RunResult result = headless::runScripted(
            options, [](platform::Host& host) { return shell::runProgram(host, {}); });
        if (result.snapshots.empty()) {
            std::fprintf(stderr, "palmora-snapshot-picture: the run took no snapshot\n");
            return 1;
        }
        const std::string prefix = argv[2];
        for (const bool cursorOn : {true, false}) {
            picture::Image image;
            picture::render(result.snapshots.back().model, image, cursorOn);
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
