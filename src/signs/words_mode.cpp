/*
 * Runs Words mode. editSignLine collects a line at the prompt. spellWords then shows it one folded
 * sign at a time, or showWholeWords folds the whole line and draws it at once. drawWholeLine
 * splits the line into smaller rows when one row at handSize does not fit the screen. Both loops
 * start each round from an empty line and return when the editor gets Esc. The editor's x and its
 * length limit are read from graphDriver on every call.
 */
#include "signs/words_mode.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "fonts/font_table.h"
#include "fonts/text_drawing.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "settings/settings.h"
#include "signs/sign_drawing.h"
#include "signs/sign_rows.h"
#include "signs/sign_screen.h"

namespace signs {

namespace {

bool onCga() { return config::settings().graphDriver == platform::CGA; }
int editorX() { return onCga() ? 80 : 155; }
// CGA gets 35 characters. Every other driver gets the full 40 that the line buffers hold besides
// their terminator.
int lineMax() { return onCga() ? 35 : kWordsLineMax; }

// The buffer is emptied first, so each edit starts from a blank line rather than from the line
// last shown.
ui::KeyCode editLine(char (&line)[kWordsLineSize]) {
    line[0] = 0;
    return editSignLine(editorX(), signLayout().promptY, line, lineMax());
}

// The whole line in the sign style, fitted to the screen: one row at the largest
// magnification up to handSize that is no wider than the screen, else rows at 1.
void drawWholeLine(const char* line) {
    // Without the hand font's stroke section nothing can be measured, so the line goes to
    // drawSigns unchanged.
    const std::optional<fonts::StrokeSection> font = fonts::availableSection(handFont());
    if (!font) return drawSigns(line);
    const int width = platform::getmaxx() + 1, height = platform::getmaxy() + 1;
    const SignRows fit = fitSignRows(line, *font, config::settings().handSize, width, height);
    // One row at full handSize is what drawSigns draws by itself. Only a smaller magnification or
    // several rows need the row-by-row drawing below.
    if (fit.count == 1 && fit.magnification == config::settings().handSize) return drawSigns(line);
    useSignStyle();
    fonts::setusercharsize(fit.magnification, 1, fit.magnification, 1);
    const int rowHeight = fonts::fontHeight(*font) * fit.magnification;
    for (int i = 0; i < fit.count; ++i) {
        // Zeroed, so each copied span ends in a terminator. The copy is capped at 40 bytes, so
        // byte 40 stays 0 even for a longer span.
        char row[kWordsLineSize] = {};
        const RowSpan span = fit.rows[static_cast<std::size_t>(i)];
        std::memcpy(row, line + span.begin, static_cast<std::size_t>(std::min(span.end - span.begin, kWordsLineMax)));
        const int y = signRowY(i, fit.count, signLayout().handY, rowHeight, height);
        fonts::outtextxy(signLayout().handX, y, row);
    }
}

}  // namespace

ui::KeyCode editSignLine(int x, int y, std::span<char> line, int maxLength) {
    if (line.empty()) return ui::kKeyEsc;
    // One byte is kept for the terminator: a 41-byte span allows at most 40 characters. A negative
    // maxLength becomes 0, which accepts no keys at all.
    maxLength = std::clamp(maxLength, 0, static_cast<int>(line.size()) - 1);
    // strnlen stops at the span's end when the caller's text has no terminator. A text longer than
    // maxLength is cut there before editing starts.
    int length = static_cast<int>(strnlen(line.data(), line.size()));
    if (length > maxLength) length = maxLength;
    line[static_cast<std::size_t>(length)] = 0;

    for (;;) {
        // The line itself is drawn in the prompt style these leave in force.
        usePromptStyle();
        fonts::outtextxy(2, 12, "ENTER to display        ESC - main menu.");
        fonts::outtextxy(2, signLayout().promptY, "Type word(s):");
        const ui::KeyCode key = ui::readKey();
        if (key == ui::kKeyEnter || key == ui::kKeyEsc) return key;
        if (key == ui::kKeyBackspace) {
            // Backspace on an empty line changes nothing and redraws nothing.
            if (length == 0) continue;
            line[static_cast<std::size_t>(--length)] = 0;
            // Clearing is what removes the dropped character from the screen, since drawing the
            // shorter text over it leaves the old last glyph. The prompts come back at the top of
            // the loop.
            platform::cleardevice();
            fonts::outtextxy(x, y, line.data());
        } else if (key >= 30 && key <= 'z' && length < maxLength) {
            // Only keys 30 to 122 are taken, so scan-code keys (256 and up) never enter the line.
            // For example, with maxLength 35 and 35 characters typed, further keys are ignored
            // until a Backspace.
            line[static_cast<std::size_t>(length++)] = static_cast<char>(key);
            line[static_cast<std::size_t>(length)] = 0;
            fonts::outtextxy(x, y, line.data());
        }
    }
}

void spellWords() {
    char line[kWordsLineSize];
    for (;;) {
        platform::cleardevice();
        // Esc leaves Words mode. Enter goes on to show the line, even when the line is empty.
        if (editLine(line) == ui::kKeyEsc) return;
        platform::cleardevice();
        // An empty line still takes one turn: a blank screen for displayMs.
        const std::size_t length = std::strlen(line);
        for (std::size_t i = 0; i == 0 || i < length; ++i) {
            // Each character is folded by foldForHand, then drawn alone as a one-character string.
            const char sign[2] = {foldForHand(line[i]), 0};
            drawSigns(sign);
            // The wait depends on the sign through signPause. The screen is then cleared for the
            // next sign.
            platform::delay(signPause(sign[0]));
            platform::cleardevice();
        }
    }
}

void showWholeWords() {
    char line[kWordsLineSize];
    for (;;) {
        if (editLine(line) == ui::kKeyEsc) return;
        platform::cleardevice();
        // Folding is done in place, so the buffer no longer holds what was typed. editLine empties
        // it before the next edit anyway.
        for (char* c = line; *c != 0; ++c) *c = foldForHand(*c);
        drawWholeLine(line);
        // No key is read here. The signs stay for displayMs, then the editor draws its prompts
        // over them.
        platform::delay(config::settings().displayMs);
    }
}

void runWords() {
    // Only the value 1 spells sign by sign; every other wordsMode value shows the whole line.
    if (config::settings().wordsMode == 1) spellWords();
    else showWholeWords();
}

}  // namespace signs
