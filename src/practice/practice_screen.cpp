/*
 * Draws each practice screen on the sign screen. Every screen starts from showScoreOnly, which
 * clears the device and writes the score line from the shared practice state. The question, the
 * verdict, the spelled signs and the summary are then drawn over it. spellWord paces itself with
 * blocking delays, so it returns only after the last sign's time has passed.
 */
#include "practice/practice_screen.h"

#include <cstring>
#include <string>

#include "fonts/text_drawing.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "practice/answer_check.h"
#include "practice/practice_log.h"
#include "practice/practice_speed.h"
#include "practice/practice_state.h"
#include "settings/settings.h"
#include "signs/sign_drawing.h"
#include "signs/sign_screen.h"

namespace practice {

namespace {

// CGA is told apart by the driver field of the settings alone; every other driver gets the larger
// font's spacing.
bool onCga() { return config::settings().graphDriver == platform::CGA; }
// The prompt font is twice as large on EGA and VGA: its capitals 7 or 14 pixels high.
int topLineY() { return onCga() ? 10 : 20; }
// The height of one text line, used to put the key line one line above the prompt and to space the
// summary.
int lineStep() { return onCga() ? 12 : 24; }

void drawScoreLine() {
    const PracticeState& s = state();
    // Example: 12 right of 15 answered at speed 2.5 gives "Words 12 of 15   Speed 2.5 letters/s";
    // right also counts words read right at the second look.
    const std::string line = "Words " + std::to_string(s.right) + " of " + std::to_string(s.answered) + "   Speed " +
                             speedText(s.speed) + " letters/s";
    // The style is set here because the screen was just cleared; showQuestion and showSummary go
    // on writing in it.
    signs::usePromptStyle();
    fonts::outtextxy(2, topLineY(), line.c_str());
}

}  // namespace

void showScoreOnly() {
    platform::cleardevice();
    drawScoreLine();
}

void showQuestion(std::string_view answer) {
    showScoreOnly();
    // Relies on the prompt style that showScoreOnly left in force; the key line sits one line
    // height above the prompt line.
    fonts::outtextxy(2, signs::signLayout().promptY - lineStep(), "ENTER answers, or repeats   + - speed   ESC ends");
    // The answer is shown exactly as the caller passes it.
    const std::string line = "What was spelled?  " + std::string(answer);
    fonts::outtextxy(2, signs::signLayout().promptY, line.c_str());
}

void showVerdict(const char* text) {
    showScoreOnly();
    signs::drawPrompt(2, text);
}

void spellWord(std::string_view word) {
    // At speed 2.5, signMs gives 400 ms for the opening blank and for each sign.
    const unsigned ms = signMs(state().speed);
    showScoreOnly();
    platform::delay(ms);
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Without this blank a repeated letter would look like one long sign; at 2.5 letters/s it
        // lasts 80 ms.
        if (i > 0 && word[i] == word[i - 1]) {
            showScoreOnly();
            platform::delay(doubleLetterBlankMs(state().speed));
        }
        showScoreOnly();
        // drawSigns takes a zero-terminated string, so each letter, folded for the hand, goes into
        // a two-character buffer.
        const char sign[2] = {signs::foldForHand(word[i]), 0};
        signs::drawSigns(sign);
        platform::delay(ms);
    }
}

void showSummary() {
    const PracticeState& s = state();
    // The fourth line stays empty unless the log failed; empty lines are not drawn but still take
    // their step.
    std::string lines[4] = {
        "Words right: " + std::to_string(s.right) + " of " + std::to_string(s.answered),
        "Best speed: " + (s.bestSpeed > 0 ? speedText(s.bestSpeed) + " letters/s" : std::string("no word right yet")),
        "Letters missed most: ",
    };
    const std::string missed = lettersMissedMost(s.missedLetters);
    lines[2] += missed.empty() ? "none" : missed;
    if (s.logError != 0) lines[3] = std::string("Progress was not kept: ") + kLogName + " cannot be written.";

    platform::cleardevice();
    signs::usePromptStyle();
    // Centred, so each line is drawn around handX.
    fonts::settextjustify(1, 0);
    // Lines are one and a half line heights apart (36 pixels with 24-pixel lines), starting one
    // step above handY.
    const int step = 3 * lineStep() / 2;
    int y = signs::signLayout().handY - step;
    for (const std::string& line : lines) {
        if (!line.empty()) fonts::outtextxy(signs::signLayout().handX, y, line.c_str());
        y += step;
    }
    signs::drawPrompt(2, "Any key ends the practice.");
}

}  // namespace practice
