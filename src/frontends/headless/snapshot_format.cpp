/*
 * Renders a PcModel as the snapshot file's text form, and the graphics framebuffer as a palette
 * PNG. snapshotText writes the header lines, then the character rows through screenRow and every
 * attribute through appendHex. While graphics is on, it adds one graphicsTextLine per standing
 * string. writeSnapshotPng pads a short framebuffer and widens the palette so that every pixel
 * index it holds falls inside the palette before the PNG writer sees it.
 */
#include "frontends/headless/snapshot_format.h"

#include <algorithm>
#include <vector>

#include "frontends/headless/scripted_run.h"
#include "frontends/png/png_writer.h"
#include "platform/cp437.h"

namespace headless {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void appendHex(std::string& out, unsigned value, int digits) {
    // Writes the low digits*4 bits, most significant nibble first, and drops any higher bits; for
    // example, value 0x1F with 4 digits gives "001F".
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHexDigits[(value >> shift) & 0xF];
}

// A fraction as "M" or "M/D".
std::string fraction(int mult, int div) {
    // A divisor of 1 drops the slash: (2,1) gives "2" and (1,2) gives "1/2".
    return div == 1 ? std::to_string(mult) : std::to_string(mult) + '/' + std::to_string(div);
}

// One token: "2" or "1/2" when across and down agree, else "ACROSSxDOWN" ("5x5/2").
std::string magnification(const platform::Magnification& m) {
    const std::string across = fraction(m.multX, m.divX), down = fraction(m.multY, m.divY);
    // With 5/1 across and 5/2 down, the two parts are "5" and "5/2", which differ, so the token is
    // "5x5/2".
    return across == down ? across : across + 'x' + down;
}

// A font name as one token: a name from a file may hold any bytes.
std::string fontToken(const std::string& name) {
    std::string out;
    // Spaces, control bytes and bytes from 0x7F up become underscores, whether char is signed or
    // not, so the name stays one space-separated token.
    for (const char c : name) out += c > ' ' && c < 0x7F ? c : '_';
    // An empty name would leave two spaces in a row and shift every later field, so it becomes a
    // single underscore.
    return out.empty() ? "_" : out;
}

std::string graphicsTextLine(const platform::GraphicsText& t) {
    std::string out = std::to_string(t.x) + ' ' + std::to_string(t.y) + ' ' + std::to_string(t.width) + ' ' +
                      std::to_string(t.height) + ' ' + fontToken(t.font) + ' ' + magnification(t.size) + ' ' +
                      std::to_string(t.color) + ' ';
    // The string is the last field, so it runs to the line end and its spaces need no escaping.
    for (const char c : t.text) platform::appendUtf8(out, platform::cp437ToUnicode(static_cast<std::uint8_t>(c)));
    return out + '\n';
}

}  // namespace

std::string screenRow(const platform::TextScreen& text, int row) {
    std::string out;
    // Reserves three bytes per column, the longest UTF-8 form of a code page 437 character.
    out.reserve(platform::kTextColumns * 3);
    for (int column = 1; column <= platform::kTextColumns; ++column) {
        char32_t u = platform::cp437ToUnicode(text.at(column, row).ch);
        // A control code would break the line structure of the file; the PC shows a blank.
        if (u < 0x20) u = U' ';
        platform::appendUtf8(out, u);
    }
    return out;
}

std::string snapshotText(const platform::PcModel& model, std::uint64_t timeMs) {
    const platform::TextScreen& t = model.text;
    const platform::GraphicsScreen& g = model.graphics;
    std::string out = "palmora-snapshot 1\n";
    if (g.active)
        out += "mode graphics " + std::to_string(g.driver) + ' ' + std::to_string(g.mode) + ' ' +
               std::to_string(g.width) + 'x' + std::to_string(g.height) + '\n';
    else
        out += "mode text\n";
    out += "time " + std::to_string(timeMs) + '\n';
    out += "cursor " + std::to_string(t.cursorX) + ' ' + std::to_string(t.cursorY) +
           (t.cursorHidden() ? " hidden " : " shown ");
    appendHex(out, t.cursorShape, 4);
    out += "\nwindow " + std::to_string(t.winLeft) + ' ' + std::to_string(t.winTop) + ' ' +
           std::to_string(t.winRight) + ' ' + std::to_string(t.winBottom) + '\n';
    out += "attr ";
    appendHex(out, t.attribute, 2);
    out += "\ntext\n";
    for (int row = 1; row <= platform::kTextRows; ++row) out += screenRow(t, row) + '\n';
    out += "attributes\n";
    for (int row = 1; row <= platform::kTextRows; ++row) {
        for (int column = 1; column <= platform::kTextColumns; ++column)
            appendHex(out, t.at(column, row).attr, 2);
        out += '\n';
    }
    if (g.active) {
        // The count tells a reader how many string lines follow; in text mode the section is left
        // out entirely.
        out += "graphics-text " + std::to_string(g.texts.size()) + '\n';
        for (const platform::GraphicsText& text : g.texts) out += graphicsTextLine(text);
    }
    return out;
}

void writeSnapshotPng(const platform::GraphicsScreen& graphics, const std::filesystem::path& file) {
    const int width = graphics.width, height = graphics.height;
    // A zero or negative size is refused here, because max_element below would otherwise
    // dereference an empty range.
    if (width <= 0 || height <= 0)
        throw RunnerError("cannot write " + file.string() + ": the graphics screen has no size");
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);

    // A framebuffer shorter than the mode's size reads as colour 0 beyond its end.
    const std::uint8_t* pixels = graphics.pixels.data();
    std::vector<std::uint8_t> padded;
    if (graphics.pixels.size() < count) {
        // A zero-filled buffer of the full size lets the span handed to the writer hold exactly
        // count pixels even when the model's framebuffer is shorter.
        padded.assign(count, 0);
        std::copy(graphics.pixels.begin(), graphics.pixels.end(), padded.begin());
        pixels = padded.data();
    }

    // The palette holds the mode's colours, and stretches to any number a pixel holds so
    // that the file is valid whatever the framebuffer says.
    int paletteSize = graphics.colorCount >= 1 && graphics.colorCount <= 16 ? graphics.colorCount : 16;
    const std::uint8_t highest = *std::max_element(pixels, pixels + count);
    // For example, with 4 colours and a pixel of 9, the palette grows to 10 entries; entries past
    // the model's palette keep png::Color's default.
    paletteSize = std::max(paletteSize, highest + 1);
    std::vector<png::Color> palette(static_cast<std::size_t>(paletteSize));
    for (int i = 0; i < paletteSize && i < static_cast<int>(graphics.palette.size()); ++i)
        palette[static_cast<std::size_t>(i)] = {graphics.palette[i].r, graphics.palette[i].g, graphics.palette[i].b};

    std::string error;
    // The writer reports failure through error, and that text becomes the RunnerError message.
    if (!png::writeFile(file, png::PalettePicture{width, height, {pixels, count}, palette}, error))
        throw RunnerError(error);
}

}  // namespace headless
