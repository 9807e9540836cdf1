#include "ui/popup_frame.h"

#include "platform/console.h"
#include "ui/ui_state.h"

namespace ui {

namespace {

void putAt(int x, int y, std::uint8_t ch) {
    platform::gotoxy(x, y);
    platform::putch(ch);
}

}  // namespace

void drawPopupFrame(int left, int top, int right, int bottom) {
    platform::window(left, top, right, bottom);
    platform::clrscr();
    // The frame stops one column short of the window's right edge: writing into the
    // last column would move the cursor past it.
    const int w = right - left;
    const int h = bottom - top + 1;
    putAt(1, 1, boxChars[0]);
    for (int x = 2; x <= w - 1; ++x) putAt(x, 1, boxChars[1]);
    putAt(w, 1, boxChars[2]);
    for (int y = 2; y <= h - 1; ++y) putAt(w, y, boxChars[3]);
    putAt(w, h, boxChars[4]);
    for (int x = w - 1; x >= 2; --x) putAt(x, h, boxChars[5]);
    putAt(1, h, boxChars[6]);
    for (int y = h - 1; y >= 2; --y) putAt(1, y, boxChars[7]);
}

void openPopup(int left, int top, int right, int bottom) {
    platform::gettext(left, top, right, bottom, state().popupSaveBuffer);
    drawPopupFrame(left, top, right, bottom);
}

void closePopup(int left, int top, int right, int bottom) {
    platform::puttext(left, top, right, bottom, state().popupSaveBuffer);
}

}  // namespace ui
