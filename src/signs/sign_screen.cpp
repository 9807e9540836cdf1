/*
 * Sets up the graphics screen for the sign modes and the two text styles drawn on it.
 * openSignScreen fills the layout and font numbers in signsState. useSignStyle, usePromptStyle and
 * signLayout read those values, so it must run before them. Font images come from a replaceable
 * source, which is the built-in pair by default. A refused font or a graphics error ends the
 * program with code 1 after a message.
 */
#include "signs/sign_screen.h"

#include "fonts/builtin_fonts.h"
#include "fonts/text_drawing.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/program_exit.h"
#include "settings/settings.h"

namespace signs {
namespace {

FontImages builtInImages() { return {fonts::handSignFontImage(), fonts::promptFontImage()}; }

// Kept outside SignsState, so resetSigns leaves a replaced source in place.
FontImageSource imageSource = builtInImages;

SignLayout layoutFor(int graphDriver) {
    switch (graphDriver) {
    case platform::EGA: return {320, 165, 340, 575};
    case platform::VGA: return {320, 230, 470, 575};
    default: return {160, 90, 180, 285};   // CGA, and any driver the table does not know
    }
}

[[noreturn]] void fail(const char* message) {
    platform::clrscr();
    platform::cputs(message);
    // Never returns, so no negative font number is kept once registering fails.
    platform::endProgram(1);
}

int registerImage(std::span<const std::uint8_t> image) {
    return fonts::registerFontImage(image.data(), image.size());
}

}  // namespace

const SignLayout& signLayout() { return signsState().layout; }
std::int16_t handFont() { return signsState().handFont; }
std::int16_t promptFont() { return signsState().promptFont; }

// A null source puts the built-ins back, so imageSource is never null when openSignScreen calls
// it.
void setFontImageSource(FontImageSource source) { imageSource = source ? source : builtInImages; }

void openSignScreen() {
    config::Settings& settings = config::settings();
    // The layout follows the driver as it stands before initgraph, which may later write a
    // detected driver back.
    signsState().layout = layoutFor(settings.graphDriver);

    const FontImages images = imageSource();
    signsState().handFont = static_cast<std::int16_t>(registerImage(images.handSign));
    // A negative number from registering means the font was refused.
    if (signsState().handFont < 0) fail("\n\r\n\rError registering font: MYFONT\n");
    signsState().promptFont = static_cast<std::int16_t>(registerImage(images.prompt));
    if (signsState().promptFont < 0) fail("\n\r\n\rError registering font: SMALL\n");

    // CGA registers its own driver image, and any other driver registers the EGA/VGA one.
    platform::registerDriverImage(settings.graphDriver == platform::CGA ? platform::DriverImage::Cga
                                                                       : platform::DriverImage::EgaVga);
    // initgraph works on the settings fields themselves: a detected adapter is written
    // back into the record.
    int driver = settings.graphDriver;
    int mode = settings.graphMode;
    platform::initgraph(&driver, &mode, "");
    settings.graphDriver = static_cast<std::int16_t>(driver);
    settings.graphMode = static_cast<std::int16_t>(mode);

    // Checked after the fields are copied back, so the settings record holds whatever initgraph
    // left in them even when the program then ends.
    const int result = platform::graphresult();
    if (result != platform::grOk) {
        platform::clrscr();
        platform::cprintf("\n\n\nGraphics error: %s\n", platform::grapherrormsg(result).c_str());
        platform::endProgram(1);
    }
    platform::cleardevice();
    platform::setcolor(settings.handColor);
    platform::setbkcolor(settings.handBackground);
}

void useSignStyle() {
    const int size = config::settings().handSize;
    // Character size 0 lets setusercharsize decide the scale: handSize to 1 across and up.
    fonts::settextstyle(signsState().handFont, 0, 0);
    // Centred both ways, so (handX, handY) is the middle of the text.
    fonts::settextjustify(1, 1);
    fonts::setusercharsize(size, 1, size, 1);
}

void usePromptStyle() {
    fonts::settextjustify(0, 0);
    fonts::settextstyle(signsState().promptFont, 0, config::settings().graphDriver == platform::CGA ? 4 : 7);
}

}  // namespace signs
