// A stroked font image of any bytes: registered as the program registers its built-in
// fonts, then every code drawn in each graphics mode the program uses, at several
// sizes and justifications, so the checks, the stroke walk, the scaling and
// the line drawing all meet the image.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fonts/text_drawing.h"
#include "fuzz_support.h"
#include "platform/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The font table keeps the image for the whole run, as it keeps a built-in one.
    const std::vector<std::uint8_t> image(data, data + size);
    std::string everyCode;
    for (int c = 1; c < 256; ++c) everyCode += static_cast<char>(c);

    fuzzing::runPiece(0, [&] {
        const int font = fonts::registerFontImage(image.data(), image.size());
        if (font < 0) return;
        constexpr std::array<std::array<int, 2>, 3> kModes{{{platform::CGA, 0}, {platform::EGA, 1}, {platform::VGA, 2}}};
        for (const auto& [driver, mode] : kModes) {
            if (!fuzzing::enterGraphics(driver, mode)) continue;
            // Each size with another justification, so that all of them meet in each mode.
            int turn = driver;
            for (const int textSize : {0, 1, 4, 10}) {
                fonts::setusercharsize(3, 1, 1, 2);
                fonts::settextstyle(font, 0, textSize);
                fonts::settextjustify(turn % 3, (turn + 1) % 3);
                fonts::outtextxy(platform::getmaxx() / 2, platform::getmaxy() / 2, everyCode.c_str());
                ++turn;
            }
        }
    });
    return 0;
}
