// Any string at any position: drawn on the graphics screen in the built-in fonts and
// the bitmap font at any size, justification and scale, and written on the text
// screen at any cursor position in any window.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "fonts/builtin_fonts.h"
#include "fonts/text_drawing.h"
#include "fuzz_support.h"
#include "platform/console.h"
#include "platform/graphics.h"

// The leading bytes pick each setting in turn and whatever is left becomes the text; once the
// input runs out, FuzzedDataProvider returns each range's minimum.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int modeChoice = in.ConsumeIntegralInRange(0, 2);
    const int fontChoice = in.ConsumeIntegralInRange(0, 2);
    // Each range takes in negative values and zero.
    const int textSize = in.ConsumeIntegralInRange(-2, 12);
    const int horizontal = in.ConsumeIntegralInRange(-1, 3);
    const int vertical = in.ConsumeIntegralInRange(-1, 3);
    // Zero and negative multipliers and divisors both reach the scaling.
    const int multX = in.ConsumeIntegralInRange(-40, 40), divX = in.ConsumeIntegralInRange(-40, 40);
    const int multY = in.ConsumeIntegralInRange(-40, 40), divY = in.ConsumeIntegralInRange(-40, 40);
    // Any 16-bit value, so the starting point can lie far off the screen.
    const int x = in.ConsumeIntegral<std::int16_t>(), y = in.ConsumeIntegral<std::int16_t>();
    // Edges and cursor reach a little past the 80 by 25 screen on both sides, and left may be
    // greater than right or top greater than bottom.
    const int left = in.ConsumeIntegralInRange(-2, 82), top = in.ConsumeIntegralInRange(-2, 27);
    const int right = in.ConsumeIntegralInRange(-2, 82), bottom = in.ConsumeIntegralInRange(-2, 27);
    const int column = in.ConsumeIntegralInRange(-2, 82), row = in.ConsumeIntegralInRange(-2, 27);
    // The text may hold zero bytes; c_str() ends at the first one, so only the part before it is
    // written and drawn.
    const std::string text = in.ConsumeRemainingBytesAsString();

    // Zero keys, so any wait for a key ends the piece.
    fuzzing::runPiece(0, [&] {
        // The text screen is written before any graphics mode is entered.
        platform::window(left, top, right, bottom);
        platform::gotoxy(column, row);
        platform::cputs(text.c_str());

        constexpr int kModes[3][2] = {{platform::CGA, 0}, {platform::EGA, 1}, {platform::VGA, 2}};
        // When initgraph refuses the mode, the graphics half is skipped.
        if (!fuzzing::enterGraphics(kModes[modeChoice][0], kModes[modeChoice][1])) return;
        const auto hand = fonts::handSignFontImage();
        const auto prompt = fonts::promptFontImage();
        // Both built-in images are registered again on every run, after runPiece's reset.
        const int handFont = fonts::registerFontImage(hand.data(), hand.size());
        const int promptFont = fonts::registerFontImage(prompt.data(), prompt.size());
        // fontChoice 0 passes font number 0 and not a registered image.
        const int font = fontChoice == 0 ? 0 : fontChoice == 1 ? handFont : promptFont;
        fonts::setusercharsize(multX, divX, multY, divY);
        fonts::settextstyle(font, 0, textSize);
        fonts::settextjustify(horizontal, vertical);
        fonts::outtextxy(x, y, text.c_str());
    });
    return 0;
}
