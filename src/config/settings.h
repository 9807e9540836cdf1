#pragma once
// The settings record: all user preferences in 42 packed little-endian bytes, byte for
// byte the content of "palmo.cfg". Every part of the program reads the fields in place;
// only the Setup screen and its editors change them (and initgraph may write back the
// driver and mode). Name fields are zero-terminated within their width when this
// program wrote them, but a file may hold anything: read them with settingsName().
#include <bit>
#include <cstdint>
#include <string>

namespace config {

#pragma pack(push, 1)
struct Settings {
    std::int16_t textColor;        // 0  text foreground 0-15
    std::int16_t textBackground;   // 2  text background 0-7
    std::int16_t barColor;         // 4  highlight bar foreground
    std::int16_t barBackground;    // 6  highlight bar background
    std::int16_t handColor;        // 8  sign colour (CGA: palette entry 1-3)
    std::int16_t handBackground;   // 10 sign background (CGA: 0)
    std::int16_t wordsMode;        // 12 1 one sign at a time, else whole words
    char textFileName[13];         // 14 text file for Textfile mode
    std::int16_t handSize;         // 27 sign magnification 1-12
    std::uint16_t displayMs;       // 29 pause after each sign, 100-15000
    std::int16_t graphDriver;      // 31 1 CGA, 3 EGA, 9 VGA
    std::int16_t graphMode;        // 33 0 CGA 320x200, 1 EGA 640x350, 2 VGA 640x480
    std::int16_t handSide;         // 35 0 right hand, else left
    char dictionaryName[5];        // 37 dictionary base name
};
#pragma pack(pop)
static_assert(sizeof(Settings) == 42, "the settings record is the file's 42 bytes");
static_assert(std::endian::native == std::endian::little, "the record is little-endian");

// The one process-wide record; 42 zero bytes at the start of a run.
Settings& settings();

// A name field's text: up to its first zero byte, never past the field's width.
template <std::size_t N>
std::string settingsName(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0') ++length;
    return std::string(field, length);
}

void loadSettings();          // from "palmo.cfg", or the first-run notice and the defaults
void saveSettings();          // to "palmo.cfg"; ends the program with code 1 on failure
void setDefaultSettings();

}  // namespace config
