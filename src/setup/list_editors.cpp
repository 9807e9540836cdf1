// The pop-up lists of the Setup screen, the adapter list and the CGA background note.
#include <algorithm>

#include "platform/console.h"
#include "platform/graphics.h"
#include "settings/settings.h"
#include "setup/name_tables.h"
#include "setup/value_editors.h"
#include "ui/menu_chooser.h"
#include "ui/popup_frame.h"
#include "ui/ui_state.h"

namespace setup {

namespace {

struct Rect {
    int left, top, right, bottom;
};

void addEntries(const char* const* entries, int count) {
    for (int i = 0; i < count; ++i) ui::addMenuItem(i + 2, 3, entries[i]);
}

// Runs the chooser over the entries until it gives Esc or an entry that refused()
// lets through. The current entry lives in menuChoice, so a refused entry keeps the
// bar and F1 (315, above any count) brings it back to the first entry.
template <typename Refused>
int runList(const Rect& r, const char* const* entries, int count, bool startOnFirst,
            Refused refused) {
    ui::openPopup(r.left, r.top, r.right, r.bottom);
    addEntries(entries, count);
    std::int16_t& choice = ui::state().menuChoice;
    for (;;) {
        if (startOnFirst) choice = 1;
        choice = ui::chooseMenuItem(choice, 1);
        if (choice == 0) break;
        if (choice >= 1 && choice <= count && !refused(choice)) break;
    }
    ui::closePopup(r.left, r.top, r.right, r.bottom);
    return choice;
}

int runList(const Rect& r, const char* const* entries, int count, bool startOnFirst) {
    return runList(r, entries, count, startOnFirst, [](int) { return false; });
}

struct AdapterChoice {
    std::int16_t driver, mode, handSize, handColor, handBackground;
};

constexpr AdapterChoice kAdapterChoices[3] = {
    {1, 0, 3, 3, 0},    // CGA: yellow of palette 0
    {3, 1, 5, 14, 0},   // EGA
    {9, 2, 6, 14, 0},   // VGA
};

}  // namespace

int chooseBackgroundColor(int refusedA, int refusedB) {
    return runList({60, 3, 75, 12}, colorNames, 8, false, [&](int n) {
        return n - 1 == refusedA || n - 1 == refusedB;
    });
}

int chooseColor(int firstColor, int refusedColor) {
    firstColor = std::clamp(firstColor, 0, 15);
    return runList({60, 3, 77, 20}, colorNames + firstColor, 16 - firstColor, false,
                   [&](int n) { return firstColor + n - 1 == refusedColor; });
}

int chooseCgaHandColor() {
    return runList({60, 3, 77, 7}, cgaColorNames + 1, 3, false);
}

int chooseWordsMode() {
    static const char* const entries[] = {"1 hand", "more than 1"};
    ui::clearMenuItems();
    return runList({60, 3, 75, 6}, entries, 2, true);
}

int chooseHandSide() {
    static const char* const entries[] = {"RIGHT", "LEFT"};
    ui::clearMenuItems();
    return runList({60, 3, 68, 6}, entries, 2, true);
}

void chooseAdapter() {
    static const char* const entries[] = {"CGA", "EGA", "VGA"};
    int detected = 0;
    int detectedMode = 0;
    platform::detectgraph(&detected, &detectedMode);

    config::Settings& s = config::settings();
    // Saved once: shown afresh after a refusal, the list is drawn over itself, and
    // closing must bring back the screen from before the first showing.
    ui::openPopup(60, 3, 68, 7);
    for (;;) {
        ui::drawPopupFrame(60, 3, 68, 7);
        ui::clearMenuItems();
        addEntries(entries, 3);
        int choice;
        do {
            choice = ui::chooseMenuItem(1, 1);
        } while (choice < 0 || choice > 3);
        ui::state().menuChoice = static_cast<std::int16_t>(choice);

        if (choice != 0) {
            const AdapterChoice& c = kAdapterChoices[choice - 1];
            s.graphDriver = c.driver;
            s.graphMode = c.mode;
            s.handSize = c.handSize;
            s.handColor = c.handColor;
            s.handBackground = c.handBackground;
        }
        const bool nothingDetected = detected < 0;
        if (nothingDetected || s.graphDriver <= detected) break;
    }
    ui::closePopup(60, 3, 68, 7);
}

void showCgaBackgroundNote() {
    ui::openPopup(60, 3, 79, 7);
    platform::gotoxy(2, 2);
    platform::cputs(" Black is only");
    platform::gotoxy(2, 3);
    platform::cputs("   valid CGA  ");
    platform::gotoxy(2, 4);
    platform::cputs("  background. ");
    platform::getch();
    ui::closePopup(60, 3, 79, 7);
}

}  // namespace setup
