// The web page's program: Palmora on a canvas. The page preloads the shipped files into
// /palmora, the program's current directory, and keeps /settings in the browser's
// storage (page_library.js); palmo.cfg in /palmora is a link into it, which the
// settings file follows when it replaces the file.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "frontends/web/page_bridge.h"
#include "frontends/web/web_host.h"
#include "platform/screen_model.h"
#include "shell/program.h"

namespace {

constexpr const char* kProgramDir = "/palmora";
constexpr const char* kSettingsFile = "/settings/palmo.cfg";

void prepareFiles() {
    std::error_code error;
    std::filesystem::create_directories(kProgramDir, error);
    if (chdir(kProgramDir) != 0) std::perror("palmora: cannot enter the program's directory");
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status("palmo.cfg", error)))
        std::filesystem::create_symlink(kSettingsFile, "palmo.cfg", error);
}

}  // namespace

int main() {
    prepareFiles();
    web::WebHost host(kSettingsFile);
    web::setActiveHost(&host);
    palmora_page_start();
    const int code = shell::runProgram(host, {});
    host.ended(platform::pc(), code);
    return code;
}
