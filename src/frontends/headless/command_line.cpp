/*
 * Reads palmora-headless's own options into a CommandLine and loads the key script.
 * parseCommandLine walks the arguments, uses its value lambda to take the argument after an
 * option, and passes the remainder to the program. readKeyScriptFile reads standard input or a
 * named file in 4096-byte chunks, stopping once past the size limit. Bad input is reported by
 * throwing UsageError or ScriptError.
 */
#include "frontends/headless/command_line.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "platform/data_file.h"

namespace headless {

namespace {

int adapterCode(const std::string& name) {
    if (name == "cga") return 1;
    if (name == "ega") return 3;
    if (name == "vga") return 9;
    if (name == "none") return -2;
    throw UsageError{"--adapter wants cga, ega, vga or none, not \"" + name + "\""};
}

std::int64_t clockSeconds(const std::string& text) {
    std::int64_t seconds = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus, so negative seconds pass; a leading '+', blanks or
    // trailing text are refused, as in "12x", where stop is left at 'x'.
    const auto [stop, ec] = std::from_chars(text.data(), end, seconds);
    if (text.empty() || ec != std::errc{} || stop != end)
        throw UsageError{"--clock wants a whole number of seconds, not \"" + text + "\""};
    return seconds;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    std::size_t i = 0;
    // value moves i onto the option's value, so the loop's ++i then reaches the next option; a
    // missing value throws.
    auto value = [&](const std::string& option) -> const std::string& {
        if (i + 1 >= args.size()) throw UsageError{"option " + option + " needs a value"};
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // "--" itself is dropped; everything after it goes to the program, even arguments starting
        // with '-'.
        if (arg == "--") {
            ++i;
            break;
        }
        // A lone "-" or any argument not starting with '-' ends the options and becomes the first
        // program argument.
        if (arg.size() < 2 || arg[0] != '-') break;
        if (arg == "--keys")
            result.keysFile = value(arg);
        else if (arg == "--dump")
            result.options.dumpDir = value(arg);
        else if (arg == "--trace")
            result.options.traceFile = value(arg);
        else if (arg == "--adapter")
            result.options.adapter = adapterCode(value(arg));
        else if (arg == "--clock")
            result.options.clock = clockSeconds(value(arg));
        else
            throw UsageError{"unknown option \"" + arg +
                             "\" (usage: palmora-headless [--keys FILE] [--dump DIR] [--trace FILE]"
                             " [--adapter cga|ega|vga|none] [--clock SECONDS] [--] [PROGRAM-ARGS...])"};
    }
    result.programArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    // Checked after the loop, so only the last value counts: an empty --dump followed by a
    // non-empty one passes.
    if (result.options.dumpDir && result.options.dumpDir->empty()) throw UsageError{"--dump wants a directory"};
    if (result.options.traceFile && result.options.traceFile->empty()) throw UsageError{"--trace wants a file name"};
    return result;
}

std::string readKeyScriptFile(const std::string& name) {
    const bool standardInput = name == "-";
    const std::string what = standardInput ? std::string("from standard input") : name;
    std::string text;
    char chunk[4096];
    int error = 0;
    if (standardInput) {
        std::size_t got = 0;
        // The loop stops once the text exceeds the limit, so at most one chunk beyond 1 MiB is
        // read; that is enough to tell an over-long script apart without reading an endless stream
        // to its end.
        while (text.size() <= kMaxKeyScriptBytes && (got = std::fread(chunk, 1, sizeof chunk, stdin)) > 0)
            text.append(chunk, got);
        if (std::ferror(stdin) != 0) error = errno;
    } else {
        platform::DataFile file(name);
        if (!file.isOpen())
            throw ScriptError{"cannot read key script " + name + ": " +
                              platform::describeFailure(file.status(), file.error())};
        while (text.size() <= kMaxKeyScriptBytes) {
            const std::size_t got = file.read(chunk, sizeof chunk);
            text.append(chunk, got);
            // A short read ends the loop; file.error() then tells end of file from a failure.
            if (got < sizeof chunk) break;
        }
        error = file.error();
    }
    if (error != 0) throw ScriptError{"cannot read key script " + what + ": " + std::strerror(error)};
    // The test is strictly greater, so a script of exactly 1 MiB is accepted.
    if (text.size() > kMaxKeyScriptBytes) throw ScriptError{"key script " + what + " is longer than 1 MiB"};
    return text;
}

}  // namespace headless
