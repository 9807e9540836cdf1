#pragma once
// The font table and the text style: the fonts module's process-wide record. Places
// 1-20 (index 0-19) each have a four-character name once named and, while the font is
// available, the image its stroke section comes from.
#include <array>
#include <optional>
#include <cstdint>
#include <span>
#include <vector>

#include "fonts/font_image.h"
#include "fonts/stroke_text.h"
#include "fonts/text_drawing.h"

namespace fonts {

struct FontPlace {
    bool named = false;
    std::array<char, 4> name{};
    std::span<const std::uint8_t> image;   // empty while the font is not available
    FontHeader header;
    // A font read from a file owns its bytes and belongs to one graphics session.
    bool fromFile = false;
    unsigned session = 0;
    std::vector<std::uint8_t> fileBytes;
};

struct FontsState {
    std::array<FontPlace, kFontPlaces> places;
    int current = 0;          // 0 = the bitmap font
    int bitmapSize = 1;       // dots per bitmap font pixel
    Scale scale;              // of the current stroked font
    Scale userScale;          // what size 0 selects
    Justification justify;
};

FontsState& fontsState();

// The stroke section of a place when its font is available now; a font read from a
// file in an earlier graphics session is dropped here.
std::optional<StrokeSection> availableSection(int number);

}  // namespace fonts
