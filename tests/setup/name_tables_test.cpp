// The names the Setup screen and its lists show, looked up within their tables.
#include <gtest/gtest.h>

#include "setup/name_tables.h"

namespace {

// Each row pairs one lookup with a value. Values beyond either end of a table, negatives and
// -32768 included, give "?". Adapter entries 0 and 2 lie inside the table but give an empty name,
// so an empty name and "?" are different outcomes.
TEST(NameTables, NameWhatTheyHoldAndMarkWhatLiesOutside) {
    struct Case {
        const char* (*lookUp)(int);
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {setup::colorName, 0, "BLACK "},          {setup::colorName, 4, "RED  "},
        {setup::colorName, 15, "WHITE "},         {setup::colorName, 16, "?"},
        {setup::colorName, -1, "?"},              {setup::cgaColorName, 0, "BLACK"},
        {setup::cgaColorName, 3, "YELLOW "},      {setup::cgaColorName, 4, "?"},
        {setup::adapterName, 1, "CGA "},          {setup::adapterName, 2, ""},
        {setup::adapterName, 9, "VGA "},          {setup::adapterName, 0, ""},
        {setup::adapterName, 10, "?"},            {setup::adapterName, -2, "?"},
        {setup::adapterName, -32768, "?"},        {setup::handSideName, 0, "RIGHT"},
        {setup::handSideName, 1, "LEFT"},         {setup::handSideName, 2, "?"},
    };
    // EXPECT_STREQ compares the characters, so the trailing blanks that some names carry must
    // match exactly; the streamed value tells which row failed.
    for (const Case& c : cases) EXPECT_STREQ(c.lookUp(c.value), c.expected) << c.value;
}

}  // namespace
