// Registering images, installing font file names, reading font files and selecting
// the text style.
#include "fonts/font_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/data_file.h"
#include "platform/graphics.h"

namespace fonts {

namespace {

// The first ten places carry these names from the start, in this order: SANS is place 3.
constexpr std::array<const char*, 10> kBuiltinNames = {"TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                                       "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};
// A file longer than this comes back tooLong and is refused as grInvalidFont.
constexpr std::size_t kMaxFontFileSize = 32767;
constexpr int kLargestSize = 10;

// The library's size steps: step 4 is the font's own size and 7 twice it.
constexpr Scale kSizeSteps[kLargestSize + 1] = {
    {1, 1, 1, 1},                                                // 0: the user scale, not from here
    {1, 2, 1, 2}, {2, 3, 2, 3}, {3, 4, 3, 4}, {1, 1, 1, 1},       // 1-4
    {4, 3, 4, 3}, {5, 3, 5, 3}, {2, 1, 2, 1}, {8, 3, 8, 3},       // 5-8
    {3, 1, 3, 1}, {4, 1, 4, 1},                                  // 9-10
};

// Declared ahead so that theState's initializer can call it.
FontsState freshState();
FontsState theState = freshState();

FontsState freshState() {
    FontsState s;
    for (std::size_t i = 0; i < kBuiltinNames.size(); ++i) {
        s.places[i].named = true;
        std::memcpy(s.places[i].name.data(), kBuiltinNames[i], 4);
    }
    return s;
}

// Clears the span before freeing the bytes, so image never points into freed storage.
void release(FontPlace& place) {
    place.image = {};
    place.fromFile = false;
    place.fileBytes.clear();
    place.fileBytes.shrink_to_fit();
}

// The number (1-20) of the first place named name, or 0.
int placeNamed(const std::array<char, 4>& name) {
    for (int i = 0; i < kFontPlaces; ++i)
        if (theState.places[i].named && theState.places[i].name == name) return i + 1;
    return 0;
}

void selectBitmapFallback(int error) {
    platform::setGraphResult(error);
    theState.current = 0;
    theState.bitmapSize = 1;
}

// Reads the place's font file and puts it in the place; the graphics error on failure.
int readFontFile(int number) {
    // fileName has room for four name characters plus ".CHR" and its terminator.
    FontPlace& place = theState.places[number - 1];
    char fileName[16];
    std::size_t len = 0;
    for (char c : place.name) {
        // A short name stops at its first zero: {'A','B',0,0} gives AB.CHR.
        if (c == '\0') break;
        fileName[len++] = c;
    }
    std::memcpy(fileName + len, ".CHR", 5);

    // The font is looked for as the PC found it, whatever the case of the file's name.
    platform::FileContents file = platform::readDataFile(fileName, kMaxFontFileSize);
    switch (file.status) {
    case platform::DataFile::Status::Open: break;
    case platform::DataFile::Status::Unreadable: return platform::grIOerror;
    // Every status other than Open or Unreadable counts as font not found.
    default: return platform::grFontNotFound;
    }
    if (file.bytes.empty() || file.tooLong) return platform::grInvalidFont;
    std::vector<std::uint8_t> bytes = std::move(file.bytes);

    const HeaderCheck check = checkFontImage(bytes);
    if (!check.header) return check.error;
    // The header must name this very place. A file that names another font is refused
    // without touching that font's place.
    if (placeNamed(check.header->name) != number) return platform::grInvalidFontNum;
    // Releases the old contents first, then points image at the bytes this place now owns.
    release(place);
    place.fileBytes = std::move(bytes);
    place.image = place.fileBytes;
    place.header = *check.header;
    place.fromFile = true;
    // availableSection compares this with the current session to drop the font later.
    place.session = platform::graphicsSession();
    return 0;
}

}  // namespace

FontsState& fontsState() { return theState; }

std::optional<StrokeSection> availableSection(int number) {
    if (number < 1 || number > kFontPlaces) return std::nullopt;
    FontPlace& place = theState.places[number - 1];
    // A file font read in an earlier session is dropped, so the next settextstyle reads it again.
    if (place.fromFile && place.session != platform::graphicsSession()) release(place);
    if (place.image.empty()) return std::nullopt;
    return StrokeSection::of(place.image, place.header);
}

void resetFonts() { theState = freshState(); }

int registerFontImage(const std::uint8_t* image, std::size_t size) {
    // A null image reads as empty, which checkFontImage refuses as grInvalidFont.
    if (image == nullptr) size = 0;
    const std::span<const std::uint8_t> bytes(image, size);
    const HeaderCheck check = checkFontImage(bytes);
    if (!check.header) {
        platform::setGraphResult(check.error);
        return check.error;
    }
    const int number = placeNamed(check.header->name);
    if (number == 0) {
        platform::setGraphResult(platform::grInvalidFontNum);
        return platform::grInvalidFontNum;
    }
    FontPlace& place = theState.places[number - 1];
    release(place);
    // The span refers to the caller's bytes, which must stay in place. Because fromFile stays
    // false, a change of session never drops them.
    place.image = bytes;
    place.header = *check.header;
    return number;
}

int installuserfont(char* name) {
    if (name == nullptr) {
        platform::setGraphResult(platform::grError);
        return platform::grError;
    }
    // Trims trailing spaces and upper-cases in place, so the caller's string changes.
    std::size_t len = std::strlen(name);
    while (len > 0 && name[len - 1] == ' ') name[--len] = '\0';
    for (std::size_t i = 0; i < len; ++i)
        if (name[i] >= 'a' && name[i] <= 'z') name[i] = static_cast<char>(name[i] - 'a' + 'A');

    std::array<char, 4> fontName{};
    // Only four characters count: "PALS.CHR" becomes PALS, and "AB" is padded with zeros.
    std::memcpy(fontName.data(), name, std::min<std::size_t>(len, 4));
    // A name already present returns its place unchanged, so names are never duplicated through
    // here.
    if (const int known = placeNamed(fontName); known != 0) return known;
    for (int i = 0; i < kFontPlaces; ++i) {
        FontPlace& place = theState.places[i];
        // Only names the place; its file is read when settextstyle first selects it.
        if (!place.named) {
            place.named = true;
            place.name = fontName;
            return i + 1;
        }
    }
    // Reached only when all places are named.
    platform::setGraphResult(platform::grError);
    return platform::grError;
}

void settextstyle(int font, int /*direction: text is always drawn horizontally*/, int size) {
    if (font == 0) {
        theState.current = 0;
        // The bitmap size is clamped: 0 gives 1, and 15 gives 10.
        theState.bitmapSize = std::clamp(size, 1, kLargestSize);
        return;
    }
    if (font < 0 || font > kFontPlaces || !theState.places[font - 1].named) {
        selectBitmapFallback(platform::grInvalidFontNum);
        return;
    }
    // Any named place without an image, built-in names included, is read from its .CHR file.
    if (!availableSection(font)) {
        if (const int error = readFontFile(font); error != 0) {
            selectBitmapFallback(error);
            return;
        }
    }
    theState.current = font;
    // Size 0 takes the user scale. Other sizes are clamped into the table: 7 gives {2,1,2,1}, and
    // 12 gives {4,1,4,1}.
    theState.scale = size == 0 ? theState.userScale : kSizeSteps[std::clamp(size, 1, kLargestSize)];
}

void settextjustify(int horizontal, int vertical) {
    // An out-of-range value leaves the justification unchanged.
    if (horizontal < kLeft || horizontal > kRight || vertical < kBottom || vertical > kTop) {
        platform::setGraphResult(platform::grError);
        return;
    }
    theState.justify = {horizontal, vertical};
}

void setusercharsize(int multX, int divX, int multY, int divY) {
    // A zero divisor becomes 1, which keeps Scale's divisors nonzero.
    theState.userScale = {multX, divX == 0 ? 1 : divX, multY, divY == 0 ? 1 : divY};
    // With the bitmap font current, the new scale waits until settextstyle selects a stroked font
    // at size 0.
    if (theState.current != 0) theState.scale = theState.userScale;
}

}  // namespace fonts
