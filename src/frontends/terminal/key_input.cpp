#include "frontends/terminal/key_input.h"

#include <curses.h>

#include <cctype>
#include <string>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace terminal {

namespace {

constexpr KeyEvent kIgnored{KeyEvent::Kind::Ignored, 0};

KeyEvent keyEvent(std::optional<platform::PcKey> key) {
    if (!key) return kIgnored;
    return {KeyEvent::Kind::Key, key->word()};
}

KeyEvent named(const char* name) { return keyEvent(platform::keyByName(name)); }

KeyEvent fromFunctionKey(wint_t code) {
    switch (code) {
    case KEY_RESIZE: return {KeyEvent::Kind::Resize, 0};
    case KEY_UP: return named("Up");
    case KEY_DOWN: return named("Down");
    case KEY_LEFT: return named("Left");
    case KEY_RIGHT: return named("Right");
    case KEY_HOME: case KEY_A1: return named("Home");
    case KEY_END: case KEY_C1: case KEY_LL: return named("End");
    case KEY_PPAGE: case KEY_A3: return named("PgUp");
    case KEY_NPAGE: case KEY_C3: return named("PgDn");
    case KEY_IC: return named("Ins");
    case KEY_DC: return named("Del");
    case KEY_BACKSPACE: return named("Backspace");
    case KEY_ENTER: return named("Enter");
    case KEY_BTAB: return keyEvent(platform::PcKey{0x0F, 0});   // Shift+Tab
    default: break;
    }
    for (int n = 1; n <= 10; ++n)
        if (code == static_cast<wint_t>(KEY_F(n))) return named(("F" + std::to_string(n)).c_str());
    return kIgnored;
}

KeyEvent fromCharacter(wint_t ch) {
    if (ch == 12) return {KeyEvent::Kind::Redraw, 0};   // Ctrl+L
    if (ch == 127) return named("Backspace");
    if (ch == 0) return named("Ctrl+2");
    if (ch < 128) return keyEvent(platform::keyForCharacter(static_cast<unsigned char>(ch)));
    for (int c = 128; c < 256; ++c)
        if (platform::cp437ToUnicode(static_cast<std::uint8_t>(c)) == static_cast<char32_t>(ch))
            return keyEvent(platform::PcKey{0, static_cast<std::uint8_t>(c)});
    return kIgnored;
}

// Reads the rest of an escape sequence that ncurses did not know: the parameters of
// a CSI sequence up to its final byte, or the one character after SS3.
void skipSequence(wint_t introducer) {
    wint_t ch = 0;
    timeout(0);
    if (introducer == 'O') {
        wget_wch(stdscr, &ch);
        return;
    }
    for (int i = 0; i < 32; ++i) {
        if (wget_wch(stdscr, &ch) != OK) return;
        if (ch >= 0x40 && ch <= 0x7E) return;
    }
}

// Reads the rest of a control string (a terminal's late answer to a query) up to its
// end, ESC \ or BEL.
void skipString() {
    wint_t ch = 0;
    timeout(0);
    bool escape = false;
    for (int i = 0; i < 4096; ++i) {
        if (wget_wch(stdscr, &ch) == ERR) return;
        if (ch == 7 || (escape && ch == '\\')) return;
        escape = ch == 27;
    }
}

// An Esc was read: alone it is Esc; followed at once by a letter or digit it was Alt.
KeyEvent afterEscape() {
    wint_t next = 0;
    timeout(0);
    const int kind = wget_wch(stdscr, &next);
    if (kind == ERR) return named("Esc");
    if (kind == KEY_CODE_YES) return fromFunctionKey(next);   // Alt with a special key: the key
    if (next < 128 && std::isalnum(static_cast<int>(next))) {
        const std::string name = std::string("Alt+") + static_cast<char>(next);
        return named(name.c_str());
    }
    if (next == '[' || next == 'O') {
        skipSequence(next);
        return kIgnored;
    }
    if (next == '_' || next == ']') {
        skipString();
        return kIgnored;
    }
    if (next == 27) {
        unget_wch(next);
        return named("Esc");
    }
    return kIgnored;   // Alt with some other character: no PC key the program knows
}

}  // namespace

KeyEvent readKeyEvent() {
    timeout(0);
    wint_t ch = 0;
    const int kind = wget_wch(stdscr, &ch);
    if (kind == ERR) return {};
    if (kind == KEY_CODE_YES) return fromFunctionKey(ch);
    if (ch == 27) return afterEscape();
    return fromCharacter(ch);
}

}  // namespace terminal
