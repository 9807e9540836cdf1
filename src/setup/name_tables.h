#pragma once
// The names the Setup screen and its lists show for colours, adapters and hands. The
// blanks at the ends belong to the names. A value read from a file may lie outside a
// table: the lookups then give kUnknownName and never read outside the table.
namespace setup {

extern const char* const colorNames[16];      // by colour number 0-15
extern const char* const cgaColorNames[4];    // by CGA palette-0 entry 0-3
extern const char* const adapterNames[10];    // by graphics driver 0-9; "" where none
extern const char* const handSideNames[2];    // by handSide: 0 right, 1 left

// Shown for a value that its table does not name.
inline constexpr const char* kUnknownName = "?";

const char* colorName(int color);
const char* cgaColorName(int entry);
const char* adapterName(int driver);   // also for a negative error code from initgraph
const char* handSideName(int side);

}  // namespace setup
