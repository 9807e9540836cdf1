// The web page's program: Palmora on a canvas. The page preloads the shipped files into
// /palmora, the program's current directory, and keeps /settings in the browser's
// storage (page_library.js): palmo.cfg and practice.log are copied from there before
// the program starts, and the host copies each back when the program changed it. The
// program's arguments come from the page's address (index.html). After the program
// ends, the closing screen can start it again, from its start-of-run state, as often as
// the user likes.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "frontends/web/page_bridge.h"
#include "frontends/web/web_host.h"
#include "platform/screen_model.h"
#include "shell/program.h"

namespace {

constexpr const char* kProgramDir = "/palmora";
// The files kept across runs, and their copies in the stored directory.
const std::vector<web::WebHost::KeptFile> kKeptFiles = {
    {"palmo.cfg", "/settings/palmo.cfg"},
    {"practice.log", "/settings/practice.log"},
};

void prepareFiles() {
    // Emscripten starts with a umask of 0777, which would make the files the program
    // creates (palmo.cfg) unreadable; a desktop session's usual mask instead.
    umask(022);
    std::error_code error;
    std::filesystem::create_directories(kProgramDir, error);
    if (chdir(kProgramDir) != 0) std::perror("palmora: cannot enter the program's directory");
    for (const auto& kept : kKeptFiles)
        if (std::filesystem::is_regular_file(kept.stored, error))
            std::filesystem::copy_file(kept.stored, kept.file, std::filesystem::copy_options::overwrite_existing, error);
}

}  // namespace

int main(int argc, char** argv) {
    prepareFiles();
    const std::vector<std::string> args(argv + 1, argv + argc);
    web::WebHost host(kKeptFiles);
    web::setActiveHost(&host);
    palmora_page_start();
    for (;;) {
        const int code = shell::runProgram(host, args);
        host.ended(platform::pc(), code);
    }
}
