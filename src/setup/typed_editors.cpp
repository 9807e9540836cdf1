// The typed-value editors: hand size, display time and the two file names.
#include <charconv>
#include <cstring>
#include <locale>
#include <sstream>
#include <string>

#include "platform/console.h"
#include "settings/settings.h"
#include "settings/settings_check.h"
#include "setup/value_editors.h"
#include "ui/key_input.h"
#include "ui/popup_frame.h"
#include "ui/ui_state.h"

namespace setup {

namespace {

struct Field {
    int x, y;              // in the pop-up's window
    std::size_t length;    // the entry ends by itself at this many characters
    int redrawBlanks;      // what each redraw blanks before writing the text
    bool judgeLowByte;     // the number editors see a key without a character as its scan code
    bool (*accepts)(int ch);
};

void writeBlanksAt(int x, int y, int count) {
    platform::gotoxy(x, y);
    platform::cputs(std::string(static_cast<std::size_t>(count), ' ').c_str());
    platform::gotoxy(x, y);
}

// Reads keys into text until Enter, Esc or a full field. False for Esc.
bool editField(const Field& f, std::string& text) {
    text.clear();
    platform::gotoxy(f.x, f.y);
    for (;;) {
        const int key = ui::readKey();
        const int ch = f.judgeLowByte ? (key & 0xFF) : key;
        if (ch == ui::kKeyEnter) return true;
        if (ch == ui::kKeyEsc) return false;
        if (f.accepts(ch)) {
            text.push_back(static_cast<char>(ch));
        } else if (ch == ui::kKeyBackspace && !text.empty()) {
            text.pop_back();
        }
        writeBlanksAt(f.x, f.y, f.redrawBlanks);
        platform::cputs(text.c_str());
        if (text.size() >= f.length) return true;
    }
}

bool isDigit(int ch) { return ch >= '0' && ch <= '9'; }
bool isDigitOrPoint(int ch) { return isDigit(ch) || ch == '.'; }

void openTypedPopup(int left, int top, int right, int bottom) {
    ui::openPopup(left, top, right, bottom);
    platform::setCursorShape(ui::state().startupCursorShape);
}

void writeAt(int x, int y, const char* text) {
    platform::gotoxy(x, y);
    platform::cputs(text);
}

// The longest leading decimal number of the text; 0 when it has none ("", ".").
// Both ways read the same whatever the C locale says the decimal point is; the
// standard library of the web build has no from_chars for floating point.
double leadingNumber(const std::string& text) {
    double value = 0.0;
#if defined(__cpp_lib_to_chars)
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return 0.0;
#else
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    if (!(in >> value)) return 0.0;
#endif
    return value;
}

}  // namespace

void enterHandSize() {
    openTypedPopup(58, 3, 79, 7);
    writeAt(4, 2, "Size of hands?");
    writeAt(6, 3, "( 1 - 12 )");
    const Field field{4, 4, 3, 13, true, isDigit};
    std::string text;
    for (;;) {
        writeBlanksAt(field.x, field.y, 6);
        if (!editField(field, text)) break;
        int value = 0;
        for (char c : text) value = value * 10 + (c - '0');
        if (value >= 1 && value <= 12) {
            config::settings().handSize = static_cast<std::int16_t>(value);
            break;
        }
    }
    ui::closePopup(58, 3, 79, 7);
}

void enterDisplaySeconds() {
    openTypedPopup(58, 3, 80, 8);
    writeAt(3, 2, "Display each hand");
    writeAt(3, 3, "for x.x seconds.");
    writeAt(3, 4, " ( .1 to 15.0 ) ");
    const Field field{3, 5, 5, 13, true, isDigitOrPoint};
    std::string text;
    for (;;) {
        writeBlanksAt(field.x, field.y, 13);
        if (!editField(field, text)) break;
        // Kept in single precision as typed, judged and scaled in double: .1 passes
        // the 0.1 bound, and .7 becomes 699 ms, as the value always has.
        const float seconds = static_cast<float>(leadingNumber(text));
        const double wide = seconds;
        if (wide >= 0.1 && wide <= 15.0) {
            config::settings().displayMs = static_cast<std::uint16_t>(wide * 1000.0);
            break;
        }
    }
    ui::closePopup(58, 3, 80, 8);
}

void enterName(int which) {
    openTypedPopup(58, 3, 79, 7);
    writeAt(3, 2, "Enter name of ");
    writeAt(3, 3, "file.");
    config::Settings& s = config::settings();
    char* target = which == 1 ? s.textFileName : s.dictionaryName;
    const std::size_t width = which == 1 ? sizeof s.textFileName : sizeof s.dictionaryName;
    const Field field{3, 4, width - 1, 12, false, config::isNameCharacter};
    std::string text;
    if (editField(field, text)) {
        // With its terminator only: the bytes behind it stay as they were.
        std::memcpy(target, text.c_str(), text.size() + 1);
    }
    ui::closePopup(58, 3, 79, 7);
}

}  // namespace setup
