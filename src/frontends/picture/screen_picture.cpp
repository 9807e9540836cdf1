/*
 * Turns the PC screen model into an RGBA picture. drawableGraphics chooses between the graphics
 * framebuffer and the text screen, and pictureSize, animated and render all make that same choice,
 * so the size a frontend prepares matches what render writes. Graphics pixels are looked up
 * through a 16-entry palette. Text cells are drawn glyph by glyph, then the cursor on top. The
 * blink phases come from the caller, so nothing here keeps state between calls.
 */
#include "frontends/picture/screen_picture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frontends/picture/text_cursor.h"
#include "frontends/picture/text_font.h"

namespace picture {

namespace {

constexpr int kLargestGraphicsSide = 4096;

// Refusing sides above 4096 also caps every graphics picture at 4096 x 4096 pixels.
bool drawableGraphics(const platform::GraphicsScreen& g) {
    return g.active && g.width > 0 && g.height > 0 && g.width <= kLargestGraphicsSide &&
           g.height <= kLargestGraphicsSide;
}

// Cursor coordinates are 1-based, the same way TextScreen::at takes them.
bool cursorOnScreen(const platform::TextScreen& t) {
    return t.cursorX >= 1 && t.cursorX <= platform::kTextColumns && t.cursorY >= 1 && t.cursorY <= platform::kTextRows;
}

void renderGraphics(const platform::GraphicsScreen& g, Image& image) {
    // Every pixel is written below, so a picture of the same size is simply written over.
    if (image.width != g.width || image.height != g.height) image.resize(g.width, g.height);
    // Each palette entry is packed once as its four bytes R, G, B, A. Going through a byte array
    // keeps that memory order on any endianness, so each pixel below is a single 4-byte copy.
    std::array<std::uint32_t, 16> word{};
    for (std::size_t n = 0; n < word.size(); ++n) {
        const platform::Rgb c = g.palette[n];
        const std::array<std::uint8_t, 4> bytes{c.r, c.g, c.b, 255};
        std::memcpy(&word[n], bytes.data(), 4);
    }
    // Worked in size_t: 640 x 480 gives 307200 pixels, filling 1228800 bytes of rgba.
    const std::size_t count = static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height);
    const std::size_t stored = std::min(count, g.pixels.size());
    std::uint8_t* out = image.rgba.data();
    // A number beyond the palette shows its low four bits; a framebuffer shorter than
    // the mode reads as colour 0 beyond its end, as the snapshot files do.
    for (std::size_t i = 0; i < stored; ++i, out += 4) std::memcpy(out, &word[g.pixels[i] & 15u], 4);
    for (std::size_t i = stored; i < count; ++i, out += 4) std::memcpy(out, &word[0], 4);
}

void renderText(const platform::TextScreen& t, Image& image, bool cursorOn, bool blinkOn) {
    image.resize(kTextPictureWidth, kTextPictureHeight);
    const auto& font = textFont8x16();
    for (int row = 1; row <= platform::kTextRows; ++row)
        for (int column = 1; column <= platform::kTextColumns; ++column) {
            const platform::TextCell& cell = t.at(column, row);
            const platform::Rgb fg = platform::standardColor(cell.attr & 0x0F);
            const platform::Rgb bg = platform::standardColor((cell.attr >> 4) & 0x07);
            // In the off phase, a cell with bit 7 set shows only its background.
            const bool inkShown = blinkOn || (cell.attr & 0x80) == 0;
            const Glyph8x16& glyph = font[cell.ch];
            const int left = (column - 1) * kGlyphWidth, top = (row - 1) * kGlyphHeight;
            for (int y = 0; y < kGlyphHeight; ++y)
                for (int x = 0; x < kGlyphWidth; ++x) {
                    // Bit 7 of each glyph row is the leftmost dot, so x = 0 tests 0x80 and x = 7
                    // tests 0x01.
                    const bool ink = inkShown && (glyph[y] & (0x80 >> x)) != 0;
                    image.set(left + x, top + y, ink ? fg : bg);
                }
        }

    // The cursor is drawn after all cells so it paints over the glyph. For example, the underline
    // shape 0x0607 at column 1, row 1 fills picture rows 13 and 14, x 0 to 7.
    if (!cursorOn || !cursorOnScreen(t)) return;
    const auto lines = cursorLines(t.cursorShape);
    if (!lines) return;
    const platform::Rgb color = platform::standardColor(t.at(t.cursorX, t.cursorY).attr & 0x0F);
    const int left = (t.cursorX - 1) * kGlyphWidth, top = (t.cursorY - 1) * kGlyphHeight;
    for (int y = lines->first; y <= lines->last; ++y)
        for (int x = 0; x < kGlyphWidth; ++x) image.set(left + x, top + y, color);
}

}  // namespace

PictureSize pictureSize(const platform::PcModel& model) {
    if (drawableGraphics(model.graphics)) return {model.graphics.width, model.graphics.height};
    return {kTextPictureWidth, kTextPictureHeight};
}

bool animated(const platform::PcModel& model) {
    if (drawableGraphics(model.graphics)) return false;
    const platform::TextScreen& t = model.text;
    // This looks at the shape alone, not the phase: a visible cursor shape counts as animated even
    // while its phase is off.
    if (cursorOnScreen(t) && cursorLines(t.cursorShape)) return true;
    for (const platform::TextCell& cell : t.cells)
        if ((cell.attr & 0x80) != 0) return true;
    return false;
}

void render(const platform::PcModel& model, Image& image, bool cursorOn, bool blinkOn) {
    if (drawableGraphics(model.graphics))
        renderGraphics(model.graphics, image);
    else
        renderText(model.text, image, cursorOn, blinkOn);
}

}  // namespace picture
