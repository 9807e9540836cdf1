#include "shell/program.h"

#include "platform/platform.h"
#include "platform/program_exit.h"

namespace shell {

int runProgram(platform::Host& host, const std::vector<std::string>& /*args*/) {
    platform::setHost(&host);
    platform::resetPlatform();
    try {
        platform::endProgram(0);
    } catch (const platform::ProgramExit& e) {
        return e.code;
    }
}

}  // namespace shell
