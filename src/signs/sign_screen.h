#pragma once
// The sign screen: graphics for the sign modes, where signs and prompts go, and the two
// text styles everything on it is drawn in.
//
// openSignScreen sets the layout for the adapter in the settings record, registers the
// built-in hand-sign and prompt fonts and the adapter's driver, enters the graphics mode
// of the settings record (initgraph may write the driver and mode back into it), clears
// the screen and sets the sign colours. A refused font or a failing graphics mode ends
// the program with code 1 after a message on the cleared text screen; it never returns
// to the caller then. Every call registers again and gets the same font numbers.
#include <cstdint>
#include <span>

#include "signs/signs_state.h"

namespace signs {

const SignLayout& signLayout();
std::int16_t handFont();
std::int16_t promptFont();

void openSignScreen();
// The next outtextxy draws in the hand-sign font, centred on its point, handSize times
// the font's own size.
void useSignStyle();
// The next outtextxy draws in the prompt font with its point at the left end of the
// text's origin line: the font's own size on CGA, twice it on EGA and VGA.
void usePromptStyle();

// The font images openSignScreen registers. Tests replace them to see a refused font;
// the program always uses the built-in ones. Not part of the start-of-run state.
struct FontImages {
    std::span<const std::uint8_t> handSign;
    std::span<const std::uint8_t> prompt;
};
using FontImageSource = FontImages (*)();
void setFontImageSource(FontImageSource source);   // nullptr: the built-in images

}  // namespace signs
