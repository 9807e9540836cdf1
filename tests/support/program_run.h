#pragma once
// Running the program, or one piece of it, in-process through the headless runner.
// Each test works in a temporary directory of its own (the configuration tests'
// fixture), so the files the program reads and writes are real files.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/headless/scripted_run.h"
#include "support/setup_run.h"

namespace shelltest {

using configtest::kBarAttr;    // white on magenta, the default bar
using configtest::kTextAttr;   // yellow on blue, the default text
using configtest::spanHasAttr;

class InTempDir : public configtest::ConfigTest {
protected:
    // A file of these bytes in the test's directory.
    static void writeFile(const std::string& name, std::string_view bytes);
    // palmo.cfg holding the default settings, so start-up shows no notice.
    static void writeDefaultConfig();
};

// The whole program with these arguments, fed the key script.
headless::RunResult runProgram(const std::string& keys, const std::vector<std::string>& args = {});

// body run with every module at its start-of-run state and the default settings in
// force; no files are read.
headless::RunResult runPiece(const std::string& keys, const std::function<void()>& body);

// The text of a screen row (1-25) from column first to last, inclusive.
std::string rowText(const headless::Snapshot& snapshot, int row, int first = 1, int last = 80);

// A whole row as it should read: text from column on, blanks elsewhere.
std::string paddedRow(int column, const std::string& text);

}  // namespace shelltest
