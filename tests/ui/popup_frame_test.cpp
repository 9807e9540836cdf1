// The pop-up frame and its save area.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/screen_model.h"
#include "settings/settings.h"
#include "ui/popup_frame.h"

namespace configtest {
namespace {

std::string screenCells(int row, int first, int last) {
    std::string text;
    for (int c = first; c <= last; ++c) text += static_cast<char>(platform::pc().text.at(c, row).ch);
    return text;
}

// A screen whose every cell differs from its neighbours, in light grey on black.
void fillScreen() {
    platform::resetPc();
    config::resetSettings();
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
            platform::pc().text.at(column, row) = {static_cast<std::uint8_t>('A' + (row + column) % 26),
                                                   static_cast<std::uint8_t>(row)};
}

TEST(PopupFrame, CoversEveryColumnButTheWindowsLast) {
    fillScreen();
    const platform::TextScreen before = platform::pc().text;
    platform::textattr(0x1E);
    ui::openPopup(60, 3, 75, 12);

    const std::string top = "\xC9" + std::string(13, '\xCD') + "\xBB ";
    const std::string middle = "\xBA" + std::string(13, ' ') + "\xBA ";
    const std::string bottom = "\xC8" + std::string(13, '\xCD') + "\xBC ";
    EXPECT_EQ(screenCells(3, 60, 75), top);
    for (int row = 4; row <= 11; ++row) EXPECT_EQ(screenCells(row, 60, 75), middle) << "row " << row;
    EXPECT_EQ(screenCells(12, 60, 75), bottom);
    for (int row = 3; row <= 12; ++row)
        for (int column = 60; column <= 75; ++column)
            EXPECT_EQ(platform::pc().text.at(column, row).attr, 0x1E) << column << "," << row;

    // Around the rectangle nothing changed; the window is the pop-up.
    for (int column = 59; column <= 76; ++column) {
        EXPECT_EQ(platform::pc().text.at(column, 2).ch, before.at(column, 2).ch);
        EXPECT_EQ(platform::pc().text.at(column, 13).ch, before.at(column, 13).ch);
    }
    for (int row = 3; row <= 12; ++row) {
        EXPECT_EQ(platform::pc().text.at(59, row).ch, before.at(59, row).ch);
        EXPECT_EQ(platform::pc().text.at(76, row).ch, before.at(76, row).ch);
    }
    EXPECT_EQ(platform::pc().text.winLeft, 60);
    EXPECT_EQ(platform::pc().text.winBottom, 12);

    ui::closePopup(60, 3, 75, 12);
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) {
            EXPECT_EQ(platform::pc().text.at(column, row).ch, before.at(column, row).ch);
            EXPECT_EQ(platform::pc().text.at(column, row).attr, before.at(column, row).attr);
        }
    EXPECT_EQ(platform::pc().text.winLeft, 60) << "closing leaves the window as it is";
}

// In a frame one column wide every piece lands on the same column: what stays shows
// the order, the top-right corner over the top-left, the bottom-left over the bottom-right.
TEST(PopupFrame, DrawsClockwiseFromTheTopLeft) {
    fillScreen();
    ui::openPopup(10, 5, 11, 8);
    EXPECT_EQ(screenCells(5, 10, 11), "\xBB ");
    EXPECT_EQ(screenCells(6, 10, 11), "\xBA ");
    EXPECT_EQ(screenCells(7, 10, 11), "\xBA ");
    EXPECT_EQ(screenCells(8, 10, 11), "\xC8 ");
}

TEST(PopupFrame, OpeningAgainReplacesTheSavedScreen) {
    fillScreen();
    const auto corner = platform::pc().text.at(60, 3).ch;
    ui::openPopup(60, 3, 75, 12);
    ui::openPopup(60, 3, 75, 12);   // saves the first pop-up
    ui::closePopup(60, 3, 75, 12);
    EXPECT_NE(platform::pc().text.at(60, 3).ch, corner);
    EXPECT_EQ(platform::pc().text.at(60, 3).ch, 0xC9);
}

}  // namespace
}  // namespace configtest
