/*
 * Checks a settings record field by field and gives each value Setup could not have written its
 * default. It returns a bit set of the values it changed. repairSettings works in three passes:
 * values out of range, then text colour pairs that hide text, then hand colours. Each pass judges
 * the values left by the pass before. valueNames reads bit i of such a set as the i-th name in its
 * table.
 */
#include "settings/settings_check.h"

#include <cstring>

namespace config {

namespace {

bool inRange(int value, int low, int high) { return value >= low && value <= high; }

// The modes of the graphics library's drivers (platform/graphics.h).
bool isAdapter(int driver, int mode) {
    // CGA accepts modes 0 to 4, EGA 0 to 1 and VGA 0 to 2; any other driver number fails.
    switch (driver) {
    case 1: return inRange(mode, 0, 4);
    case 3: return inRange(mode, 0, 1);
    case 9: return inRange(mode, 0, 2);
    default: return false;
    }
}

template <std::size_t N>
bool isName(const char (&field)[N]) {
    // A name passes only if its zero byte lies within the width and every byte before it is a
    // digit, a dot or an ASCII letter; an empty name passes.
    for (std::size_t i = 0; i < N; ++i) {
        if (field[i] == '\0') return true;
        if (!isNameCharacter(static_cast<unsigned char>(field[i]))) return false;
    }
    return false;   // no terminator within the field
}

// A name takes its default with nothing left behind its terminator.
void takeDefaults(Settings& record, unsigned values) {
    // Defaults are built in a local record so that only the chosen fields are copied over.
    Settings defaults{};
    setDefaultSettings(defaults);

    if (values & kTextColorValue) record.textColor = defaults.textColor;
    if (values & kTextBackgroundValue) record.textBackground = defaults.textBackground;
    if (values & kBarColorValue) record.barColor = defaults.barColor;
    if (values & kBarBackgroundValue) record.barBackground = defaults.barBackground;
    if (values & kHandColorValue) record.handColor = defaults.handColor;
    if (values & kHandBackgroundValue) record.handBackground = defaults.handBackground;
    if (values & kWordsModeValue) record.wordsMode = defaults.wordsMode;
    // The whole field is copied, so the default's padding replaces whatever followed the old
    // terminator.
    if (values & kTextFileNameValue) std::memcpy(record.textFileName, defaults.textFileName, sizeof defaults.textFileName);
    if (values & kHandSizeValue) record.handSize = defaults.handSize;
    if (values & kDisplayValue) record.displayMs = defaults.displayMs;
    if (values & kAdapterValue) {
        // Driver and mode share one bit because a mode is judged only together with its driver.
        record.graphDriver = defaults.graphDriver;
        record.graphMode = defaults.graphMode;
    }
    if (values & kHandSideValue) record.handSide = defaults.handSide;
    if (values & kDictionaryValue) std::memcpy(record.dictionaryName, defaults.dictionaryName, sizeof defaults.dictionaryName);
}

// The colour values that hide text: a colour on its own background, or the bar's
// background equal to the text's (the bar would not show).
unsigned textColourClashes(const Settings& r) {
    unsigned clash = 0;
    // Example: text 7 on background 7 marks both values; both then take their defaults and are
    // judged again.
    if (r.textColor == r.textBackground) clash |= kTextColorValue | kTextBackgroundValue;
    if (r.barColor == r.barBackground) clash |= kBarColorValue | kBarBackgroundValue;
    if (r.textBackground == r.barBackground) clash |= kTextBackgroundValue | kBarBackgroundValue;
    return clash;
}

unsigned handColourFaults(const Settings& r) {
    unsigned faults = 0;
    // On CGA the hand colour must be palette entry 1 to 3 and the background 0; elsewhere both may
    // be any of 16 colours, but they may not be equal.
    if (r.graphDriver == 1) {
        if (!inRange(r.handColor, 1, 3)) faults |= kHandColorValue;
        if (r.handBackground != 0) faults |= kHandBackgroundValue;
    } else {
        if (!inRange(r.handColor, 1, 15)) faults |= kHandColorValue;
        if (!inRange(r.handBackground, 0, 15)) faults |= kHandBackgroundValue;
        // The equality is tested only when both values are in range, so a pair already out of
        // range is not marked a second time.
        if (faults == 0 && r.handColor == r.handBackground) faults |= kHandColorValue | kHandBackgroundValue;
    }
    return faults;
}

}  // namespace

bool isNameCharacter(int ch) {
    return (ch >= '0' && ch <= '9') || ch == '.' || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

unsigned repairSettings(Settings& r) {
    unsigned damaged = 0;
    // Each test only marks a bit; all the marked fields take their defaults together.
    if (!inRange(r.textColor, 0, 15)) damaged |= kTextColorValue;
    if (!inRange(r.textBackground, 0, 7)) damaged |= kTextBackgroundValue;
    if (!inRange(r.barColor, 0, 15)) damaged |= kBarColorValue;
    if (!inRange(r.barBackground, 0, 7)) damaged |= kBarBackgroundValue;
    if (!inRange(r.wordsMode, 1, 2)) damaged |= kWordsModeValue;
    if (!isName(r.textFileName)) damaged |= kTextFileNameValue;
    if (!inRange(r.handSize, 1, 12)) damaged |= kHandSizeValue;
    if (!inRange(r.displayMs, 100, 15000)) damaged |= kDisplayValue;
    if (!isAdapter(r.graphDriver, r.graphMode)) damaged |= kAdapterValue;
    if (!inRange(r.handSide, 0, 1)) damaged |= kHandSideValue;
    if (!isName(r.dictionaryName)) damaged |= kDictionaryValue;
    takeDefaults(r, damaged);

    // The pairs are judged on the values now in force; should the defaults of some
    // clash with the rest, all four text colours take theirs, which never clash.
    unsigned clash = textColourClashes(r);
    // Only the clashing values take their defaults at first, so values that do not clash stay as
    // the file gave them.
    takeDefaults(r, clash);
    // Checked again because the defaults of the clashing values may clash with a value kept from
    // the file.
    if (textColourClashes(r) != 0) {
        clash |= kTextColorValue | kTextBackgroundValue | kBarColorValue | kBarBackgroundValue;
        takeDefaults(r, clash);
    }
    // This runs after the adapter repair, so the hand colours are judged against the driver now in
    // force.
    unsigned hand = handColourFaults(r);
    takeDefaults(r, hand);
    // As with the text colours, the defaults of a faulty hand colour may still clash with the
    // value that was kept.
    if (handColourFaults(r) != 0) {
        hand |= kHandColorValue | kHandBackgroundValue;
        takeDefaults(r, hand);
    }
    // The union, so a value repaired in two passes is reported once.
    return damaged | clash | hand;
}

std::vector<std::string> valueNames(unsigned values) {
    static const char* const kNames[] = {"Text Color", "Text Background", "Bar Color", "Bar Background",
                                         "Hand Color", "Hand Background", "Words - more than 1", "Text File Name",
                                         "Hand Size", "Display - Seconds", "Graphics Adapter", "Hands - R or L",
                                         "Dictionary"};
    std::vector<std::string> names;
    // Only the low 13 bits are read; any higher bits are ignored.
    for (unsigned i = 0; i < 13; ++i)
        if (values & (1u << i)) names.emplace_back(kNames[i]);
    return names;
}

}  // namespace config
