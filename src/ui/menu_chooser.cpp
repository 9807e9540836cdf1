/*
 * Keeps one file-wide table of menu items and runs the highlight bar over it. Callers empty the
 * table with clearMenuItems, then add items with addMenuItem, which prints each label at once in
 * the text pair. They then call chooseMenuItem. On each round it draws the current item in the bar
 * pair, waits for a key, rewrites the item in the text pair, and then moves, chooses or leaves.
 * Table indexes start at 0, while the chooser's results count items from 1.
 */
#include "ui/menu_chooser.h"

#include <cctype>
#include <string_view>

#include "platform/console.h"
#include "settings/settings.h"
#include "ui/key_input.h"
#include "ui/ui_state.h"

namespace ui {

namespace {

// Three parallel arrays indexed together; labels point at the callers' texts.
struct MenuItemTable {
    // A null slot prints as an empty label, through labelOf.
    const char* labels[kMenuItemCapacity];
    std::int16_t rows[kMenuItemCapacity];
    std::int16_t columns[kMenuItemCapacity];
    std::int16_t count;
};

// File-wide and value-initialized, so the count is 0 before any item is added.
MenuItemTable menuItems{};

// The only mode value that turns on grid moves and the note; every other value is treated as a
// plain list.
constexpr int kGridMode = 2;

const char* labelOf(int index) {
    const char* label = menuItems.labels[index];
    return label != nullptr ? label : "";
}

void writeItem(int index) {
    platform::gotoxy(menuItems.columns[index], menuItems.rows[index]);
    platform::cprintf("%s", labelOf(index));
}

void drawBar(int index) {
    platform::gotoxy(menuItems.columns[index], menuItems.rows[index]);
    // The bar colours apply to this label only. The text pair is set again right away, so later
    // output is not in bar colours.
    setBarPair();
    platform::cprintf("%s", labelOf(index));
    setTextPair();
}

void removeBar(int index) {
    platform::gotoxy(menuItems.columns[index], menuItems.rows[index]);
    // Rewriting the label in the text pair is what wipes the bar from it.
    setTextPair();
    platform::cprintf("%s", labelOf(index));
}

// The first item whose label starts with the key's letter, case folded; -1 for none.
int findHotkey(KeyCode key) {
    // Items are matched on their first character only, with both sides upper-cased. So 'c' and 'C'
    // both find the first item starting with c or C, and later items with that letter cannot be
    // reached by hotkey.
    const int wanted = std::toupper(key);
    for (int index = 0; index < menuItems.count; ++index) {
        // Cast to unsigned char so that label bytes above 127 are valid arguments to toupper.
        const unsigned char first = static_cast<unsigned char>(labelOf(index)[0]);
        if (std::toupper(first) == wanted) return index;
    }
    return -1;
}

}  // namespace

void setTextPair() {
    const config::Settings& s = config::settings();
    platform::textcolor(s.textColor);
    platform::textbackground(s.textBackground);
}

void setBarPair() {
    const config::Settings& s = config::settings();
    platform::textcolor(s.barColor);
    platform::textbackground(s.barBackground);
}

void clearMenuItems() {
    for (int index = 0; index < menuItems.count; ++index) {
        menuItems.labels[index] = nullptr;
        // Only the slots up to count are reset, to row and column 1.
        menuItems.rows[index] = 1;
        menuItems.columns[index] = 1;
    }
    menuItems.count = 0;
}

void addMenuItem(int row, int column, const char* label) {
    // Once 76 items are in the table, further items are dropped and nothing is drawn for them.
    if (menuItems.count >= kMenuItemCapacity) return;
    setTextPair();
    const int index = menuItems.count;
    menuItems.rows[index] = static_cast<std::int16_t>(row);
    menuItems.columns[index] = static_cast<std::int16_t>(column);
    menuItems.labels[index] = label;
    writeItem(index);
    // The count grows only after the label is written, so writeItem works on a slot not yet
    // counted.
    ++menuItems.count;
}

std::int16_t chooseMenuItem(int start, int mode, GridNote note) {
    const int count = menuItems.count;
    // With no items this returns 0, the same as Esc, and leaves the cursor shape alone.
    if (count == 0) return 0;

    // start counts from 1. A start of 0 or one past the count starts on the first item; for
    // example, start 5 with 3 items starts on item 1.
    int i = (start >= 1 && start <= count) ? start - 1 : 0;
    UiState& ui = state();
    // Saved before hiding, so Enter and Esc can restore it; the help pages also restore this
    // shape.
    ui.menuCursorShape = platform::getCursorShape();
    platform::setCursorShape(platform::hiddenCursorShape);

    for (;;) {
        drawBar(i);
        // The note is called only in grid mode, so a list ignores any note it is given.
        if (mode == kGridMode && note != nullptr) note(i);
        const KeyCode key = readKey();
        // The bar comes off before the key is acted on, so no exit leaves a bar drawn.
        removeBar(i);

        switch (key) {
        case kKeyEnter:
            platform::setCursorShape(ui.menuCursorShape);
            return static_cast<std::int16_t>(i + 1);
        case kKeyEsc:
            platform::setCursorShape(ui.menuCursorShape);
            return 0;
        case kKeyF1:
            // Returns with the cursor still hidden. With at most 76 items, 315 never equals an
            // item number.
            return kKeyF1;
        case kKeyUp:
            --i;
            break;
        case kKeyDown:
            ++i;
            break;
        // For example, item 17 goes to 2. Item 2 goes to 62, which with 20 items lies past the end
        // and wraps to 0.
        case kKeyLeft:
            // The grid's columns are 15 items high; the first and last columns reach
            // each other through the 60-item jumps.
            if (mode == kGridMode)
                i = i < 16 ? i + 60 : i - 15;
            else
                --i;
            break;
        case kKeyRight:
            // Items up to 60 step right by 15; later ones go back 60. For example, 10 goes to 25,
            // and 74 goes to 14.
            if (mode == kGridMode)
                i = i <= 60 ? i + 15 : i - 60;
            else
                ++i;
            break;
        default:
            // Only keys 65 to 122 look for a hotkey. A letter no item starts with leaves the bar
            // where it was. A hotkey returns at once, with the cursor still hidden.
            if (key >= 65 && key <= 122) {
                const int chosen = findHotkey(key);
                if (chosen >= 0) return static_cast<std::int16_t>(chosen + 1);
            }
            break;
        }

        // A jump past the last item lands on the first, not on the last.
        if (i > count - 1) i = 0;
        // Up from the first item lands on the last.
        if (i < 0) i = count - 1;
    }
}

int menuItemCount() { return menuItems.count; }

// Value-initializes every slot: null labels, rows and columns 0, count 0. clearMenuItems, in
// contrast, sets rows and columns to 1.
void resetMenuItems() { menuItems = MenuItemTable{}; }

}  // namespace ui
