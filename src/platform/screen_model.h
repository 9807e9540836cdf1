#pragma once
// The whole visible state of the PC in one model: the 80 x 25 text screen and the
// graphics screen. The platform operations change it; a frontend only shows it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 25;

struct TextCell {
    std::uint8_t ch = ' ';       // code page 437
    std::uint8_t attr = 0x07;    // background << 4 | foreground
};

struct TextScreen {
    std::array<TextCell, kTextColumns * kTextRows> cells{};
    // The text window in screen coordinates, corners inclusive, 1-based.
    int winLeft = 1, winTop = 1, winRight = kTextColumns, winBottom = kTextRows;
    // The cursor in screen coordinates, 1-based.
    int cursorX = 1, cursorY = 1;
    // Start scan line in the high byte, end line in the low byte; bit 0x2000 hides it.
    std::uint16_t cursorShape = 0x0607;
    std::uint8_t attribute = 0x07;  // current attribute for output and clearing

    TextCell& at(int column, int row) { return cells[(row - 1) * kTextColumns + (column - 1)]; }
    const TextCell& at(int column, int row) const {
        return cells[(row - 1) * kTextColumns + (column - 1)];
    }
    bool cursorHidden() const { return (cursorShape & 0x2000) != 0; }
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A scale as a fraction across and one down, reduced, the divisors positive.
struct Magnification {
    int multX = 1, divX = 1, multY = 1, divY = 1;
    friend bool operator==(const Magnification&, const Magnification&) = default;
};

// A string drawn on the graphics screen that still stands: the graphics library keeps
// what it drew beside the pixels, so that a frontend can show it as text.
struct GraphicsText {
    int x = 0, y = 0, width = 0, height = 0;   // its box: top-left pixel and size
    std::string font;            // the font's four-letter name, or kBitmapFontName
    Magnification size;          // against the font's own size
    int color = 0;               // the colour number it was drawn in
    std::string text;            // the string as drawn, code page 437
    friend bool operator==(const GraphicsText&, const GraphicsText&) = default;
};

// The name the bitmap font (font 0) goes by in a GraphicsText.
inline constexpr const char* kBitmapFontName = "BITMAP";
// The most strings kept: past it, the one drawn first is forgotten.
inline constexpr std::size_t kGraphicsTextLimit = 64;

struct GraphicsScreen {
    bool active = false;          // a graphics mode is on
    int driver = 0, mode = 0;     // as initgraph set them
    int width = 0, height = 0;
    int colorCount = 0;           // colour numbers the mode holds: 2, 4 or 16
    std::vector<std::uint8_t> pixels;   // width * height colour numbers, row-major
    std::array<Rgb, 16> palette{};      // what each colour number shows now
    int drawColor = 0;            // setcolor
    int backgroundColor = 0;      // setbkcolor: the colour that number 0 shows
    // The strings drawn since the screen was last cleared, in the order drawn, less
    // those that a later string's box wholly covers.
    std::vector<GraphicsText> texts;

    std::uint8_t pixel(int x, int y) const { return pixels[y * width + x]; }
};

struct PcModel {
    TextScreen text;
    GraphicsScreen graphics;
};

// The one process-wide model.
PcModel& pc();

// Back to the state of a machine just switched on: blank text screen in light grey
// on black, full-screen window, cursor at (1, 1) in its normal shape, no graphics.
void resetPc();

// The sixteen standard PC colours as a frontend shows them.
Rgb standardColor(int colorNumber);

}  // namespace platform
