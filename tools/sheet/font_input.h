#pragma once
// The font a sheet shows: the built-in images, a .font source compiled on the spot, or
// any other file taken as a font image (a .CHR file).
#include <cstdint>
#include <string>
#include <vector>

namespace sheet {

// Loads the font; false with a message in error when it cannot be read or compiled.
bool loadBuiltinFont(const std::string& which, std::vector<std::uint8_t>& image, std::string& error);
bool loadFontFile(const std::string& path, std::vector<std::uint8_t>& image, std::string& error);

// Puts the image in the font table (naming a place for a name the table does not
// know yet) and returns its font number, or 0 with a message.
int registerForDrawing(const std::vector<std::uint8_t>& image, std::string& error);

}  // namespace sheet
