#pragma once
// The key script of the headless runner: white-space separated tokens, each a named
// key (Enter, F1, Alt+X, Ctrl+X ...), a single printable character, a quoted string
// ("..." or '...', one key per character, within one line) or at:MS, which makes the
// keys after it timed. '#' outside quotes starts a comment to the end of the line.
// Every key becomes the BIOS key word a PC keyboard gives for it.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace headless {

struct ScriptedKey {
    platform::BiosKey key = 0;
    std::optional<std::uint64_t> atMs;   // empty: typed only when the program blocks
};

// The keys of a script in order. Throws ScriptError (scripted_run.h) naming the line
// and the token that cannot be read.
std::vector<ScriptedKey> parseKeyScript(std::string_view script);

}  // namespace headless
