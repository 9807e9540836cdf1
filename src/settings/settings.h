#pragma once
// The settings record: all user preferences in 42 little-endian bytes with no gaps, byte for
// byte the content of "palmo.cfg". Every part of the program reads the fields in place;
// only the Setup screen and its editors change them (and initgraph may write back the
// driver and mode). Name fields are zero-terminated within their width when this
// program wrote them, but a file may hold anything: read them with settingsName().
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "settings/fixed_field.h"

namespace config {

// A 16-bit little-endian word at any offset. The words after textFileName lie at odd
// offsets, so each field is a pair of bytes that reads and assigns as a number: the
// record keeps the file's layout, and code may bind references to a field (as test
// assertions and standard algorithms do) without an unaligned access.
template <typename T>
class Word16 {
public:
    Word16() = default;
    Word16(T value) { *this = value; }
    operator T() const { return static_cast<T>(bytes_[0] | bytes_[1] << 8); }
    Word16& operator=(T value) {
        const auto bits = static_cast<std::uint16_t>(value);
        bytes_[0] = static_cast<std::uint8_t>(bits);
        bytes_[1] = static_cast<std::uint8_t>(bits >> 8);
        return *this;
    }

private:
    std::uint8_t bytes_[2];
};

using Int16 = Word16<std::int16_t>;
using Uint16 = Word16<std::uint16_t>;

struct Settings {
    Int16 textColor;               // 0  text foreground 0-15
    Int16 textBackground;          // 2  text background 0-7
    Int16 barColor;                // 4  highlight bar foreground
    Int16 barBackground;           // 6  highlight bar background
    Int16 handColor;               // 8  sign colour (CGA: palette entry 1-3)
    Int16 handBackground;          // 10 sign background (CGA: 0)
    Int16 wordsMode;               // 12 1 one sign at a time, else whole words
    char textFileName[13];         // 14 text file for Textfile mode
    Int16 handSize;                // 27 sign magnification 1-12
    Uint16 displayMs;              // 29 pause after each sign, 100-15000
    Int16 graphDriver;             // 31 1 CGA, 3 EGA, 9 VGA
    Int16 graphMode;               // 33 0 CGA 320x200, 1 EGA 640x350, 2 VGA 640x480
    Int16 handSide;                // 35 0 right hand, else left
    char dictionaryName[5];        // 37 dictionary base name
};
static_assert(sizeof(Settings) == 42, "the settings record is the file's 42 bytes");
static_assert(alignof(Settings) == 1 && std::is_trivially_copyable_v<Settings>);
static_assert(offsetof(Settings, handSize) == 27 && offsetof(Settings, dictionaryName) == 37);
static_assert(std::endian::native == std::endian::little, "the record is little-endian");

// The one process-wide record; 42 zero bytes at the start of a run.
Settings& settings();

// A name field's text as a string: up to its first zero byte, never past its width.
template <std::size_t N>
std::string settingsName(const char (&field)[N]) {
    return std::string(fieldText(field));
}

// From "palmo.cfg" (exactly that name). Without the file: the first-run notice and
// the defaults. A file that cannot be used is left as it is and a notice says so:
// one that cannot be read (not a regular file, no permission) or is not 42 bytes long
// gives all the defaults; a record with values Setup could not have written gives
// the defaults of those values (settings_check.h).
void loadSettings();
// To "palmo.cfg", whole or not at all; on failure the message, the system's reason
// on the next line, and the end of the program with code 1.
void saveSettings();
void setDefaultSettings();
void setDefaultSettings(Settings& record);   // the same for any record

// Start-of-run state: the record back to 42 zero bytes.
void resetSettings();

}  // namespace config
