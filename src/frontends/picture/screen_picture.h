#pragma once
// The PC screen as an RGBA picture. While graphics is on: the graphics screen at its
// own resolution (320 x 200, 640 x 200, 640 x 350, 640 x 480), each colour number shown
// through the screen's palette (whose colour 0 is the background colour). Otherwise:
// the 80 x 25 text screen at 640 x 400, each cell its character's 8 x 16 glyph in the
// attribute's foreground colour (bits 0-3) on its background (bits 4-6); with bit 7 the
// glyph blinks. The cursor is drawn as text_cursor.h says. The phases are the
// frontend's: it passes whether the cursor and blinking characters are in their "on"
// phase now.
#include "frontends/picture/image.h"
#include "platform/screen_model.h"

namespace picture {

inline constexpr int kTextPictureWidth = 640;
inline constexpr int kTextPictureHeight = 400;

struct PictureSize {
    int width = 0, height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The size render makes. A graphics screen without a sensible size (none, or beyond
// 4096 pixels a side) is not drawn: the text screen is shown instead.
PictureSize pictureSize(const platform::PcModel& model);

// Whether the picture changes with the blink phases: a text screen with a visible
// cursor or a blinking character. A frontend need not look again otherwise.
bool animated(const platform::PcModel& model);

// Makes image the picture of the model (resizing it as needed).
void render(const platform::PcModel& model, Image& image, bool cursorOn, bool blinkOn = true);

}  // namespace picture
