/*
 * Checks three things. The code page 437 table gives the expected glyph for sample bytes across
 * the whole range. Bytes 1 to 255 map to 255 different code points. appendUtf8 writes one- to
 * four-byte sequences, and turns a surrogate or a value past U+10FFFF into U+FFFD.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/cp437.h"

namespace {

using platform::appendUtf8;
using platform::cp437ToUnicode;

TEST(Cp437Test, ShowsThePcGlyphsForEveryByte) {
    const std::pair<int, char32_t> cases[] = {
        {0, U' '},    {1, U'☺'},    {7, U'•'},    {13, U'♪'},   {31, U'▼'},   {32, U' '},   {65, U'A'},
        {127, U'⌂'},  {128, U'Ç'},  {155, U'¢'},  {158, U'₧'},  {169, U'⌐'},  {176, U'░'},  {179, U'│'},
        {196, U'─'},  {201, U'╔'},  {205, U'═'},  {219, U'█'},  {225, U'ß'},  {227, U'π'},  {230, U'µ'},
        {236, U'∞'},  {240, U'≡'},  {249, U'∙'},  {250, U'·'},  {254, U'■'},  {255, U'\u00A0'},
    };
    for (const auto& [byte, cp] : cases) EXPECT_EQ(cp437ToUnicode(static_cast<std::uint8_t>(byte)), cp) << byte;
}

// Byte 0 is left out because it also maps to a space, the same as byte 32, so counting it would
// give 255 values for 256 bytes.
TEST(Cp437Test, BytesOneTo255AreAllDistinct) {
    std::set<char32_t> seen;
    for (int b = 1; b < 256; ++b) seen.insert(cp437ToUnicode(static_cast<std::uint8_t>(b)));
    EXPECT_EQ(seen.size(), 255u);
}

TEST(Cp437Test, Utf8EncodesEachLengthAndReplacesWhatCannotBeEncoded) {
    const std::pair<char32_t, std::string> cases[] = {
        {U'A', "A"}, {U'é', "\xC3\xA9"}, {U'╔', "\xE2\x95\x94"}, {U'\U0001F600', "\xF0\x9F\x98\x80"},
        {0xD800, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"},
    };
    for (const auto& [cp, bytes] : cases) {
        // Starting from "x" proves that appendUtf8 appends to the string instead of replacing it.
        std::string out = "x";
        appendUtf8(out, cp);
        EXPECT_EQ(out, "x" + bytes) << static_cast<unsigned>(cp);
    }
}

}  // namespace
