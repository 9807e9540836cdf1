/*
 * The name tables that the Setup screen prints, and the lookups that guard them. Each lookup
 * passes its table by reference, so the template sees the real array length and no count is
 * written twice.
 */
#include "setup/name_tables.h"

#include <cstddef>

namespace setup {

const char* const colorNames[16] = {
    "BLACK ",    "BLUE  ",     "GREEN ",     "CYAN  ",     "RED  ",     "MAGENTA ",
    "BROWN ",    "LIGHTGRAY ", "DARKGRAY ",  "LIGHTBLUE ", "LIGHTGREEN ", "LIGHTCYAN ",
    "LIGHTRED ", "LIGHTMAGENTA ", "YELLOW ", "WHITE ",
};

const char* const cgaColorNames[4] = {"BLACK", "LIGHTGREEN ", "LIGHTRED ", "YELLOW "};

// The table is indexed by driver number, so only 1, 3 and 9 have names; 2 or 4 gives an empty
// string, not kUnknownName.
const char* const adapterNames[10] = {"", "CGA ", "", "EGA ", "", "", "", "", "", "VGA "};

const char* const handSideNames[2] = {"RIGHT", "LEFT"};

namespace {

template <std::size_t N>
const char* lookUp(const char* const (&table)[N], int index) {
    // The sign is tested before the cast: -1 gives kUnknownName and is never turned into a huge
    // index.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return kUnknownName;
    return table[index];
}

}  // namespace

const char* colorName(int color) { return lookUp(colorNames, color); }
const char* cgaColorName(int entry) { return lookUp(cgaColorNames, entry); }
const char* adapterName(int driver) { return lookUp(adapterNames, driver); }
const char* handSideName(int side) { return lookUp(handSideNames, side); }

}  // namespace setup
