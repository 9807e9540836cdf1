/*
 * Checks that ui::readKey returns a character key's code unchanged and an extended key's scan code
 * plus 256.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/program_run.h"
#include "ui/key_input.h"

namespace {

TEST(ReadKey, GivesCharacterCodesAndScanCodesPlus256) {
    struct Case {
        const char* key;
        ui::KeyCode code;
    };
    // F1 has scan code 59 and reads as 315; Up has 72 and reads as 328.
    const Case cases[] = {
        {"a", 97},      {"A", 65},     {"Enter", 13},  {"Esc", 27},   {"Backspace", 8},
        {"F1", 315},    {"Up", 328},   {"Left", 331},  {"Right", 333}, {"Down", 336},
        {"Home", 327},  {"Alt+X", 301}, {"Space", 32},  {"9", 57},
    };
    std::string script;
    // The keys are joined with spaces into one script and read back in the same order.
    for (const Case& c : cases) script += std::string(c.key) + " ";

    std::vector<ui::KeyCode> read;
    const auto result = shelltest::runPiece(script, [&] {
        for (std::size_t n = 0; n < std::size(cases); ++n) read.push_back(ui::readKey());
    });
    EXPECT_EQ(result.status, 0);
    ASSERT_EQ(read.size(), std::size(cases));
    for (std::size_t n = 0; n < std::size(cases); ++n)
        EXPECT_EQ(read[n], cases[n].code) << cases[n].key;
}

}  // namespace
