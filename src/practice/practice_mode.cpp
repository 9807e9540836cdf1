/*
 * Runs one practice session. runPractice sets the starting speed from the settings, reads the log
 * into the word table, then asks the words nextWord picks until Esc. askWord spells a word and
 * reads an answer; it allows one more look after a first wrong answer, and shows the word after a
 * second. score updates the session's counts, adjusts the speed and logs each answered word. At
 * every prompt, + and - change the speed.
 */
#include "practice/practice_mode.h"

#include <algorithm>
#include <string>

#include "platform/console.h"
#include "practice/answer_check.h"
#include "practice/practice_log.h"
#include "practice/practice_screen.h"
#include "practice/practice_speed.h"
#include "practice/practice_state.h"
#include "practice/word_choice.h"
#include "settings/settings.h"
#include "ui/key_input.h"

namespace practice {

namespace {

// + and - at a prompt; true when the key was one of them.
bool changedSpeed(ui::KeyCode key) {
    PracticeState& s = state();
    if (key == '+') s.speed = faster(s.speed);
    else if (key == '-') s.speed = slower(s.speed);
    else return false;
    return true;
}

// Only ASCII lower-case letters change.
char upper(int c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); }

// The answer until Enter (true) or Esc (false).
bool readAnswer(std::string& answer) {
    answer.clear();
    for (;;) {
        showQuestion(answer);
        const ui::KeyCode key = ui::readKey();
        if (key == ui::kKeyEnter) return true;
        if (key == ui::kKeyEsc) return false;
        if (key == ui::kKeyBackspace) {
            if (!answer.empty()) answer.pop_back();
        } else if (((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z')) &&
                   answer.size() < static_cast<std::size_t>(kWordMax)) {
            answer += upper(key);
        } else {
            // Letters past kWordMax also reach changedSpeed, which ignores them, as it ignores any
            // key other than + and -.
            changedSpeed(key);
        }
    }
}

void score(int word, Result result, double spelledAt) {
    PracticeState& s = state();
    ++s.answered;
    if (result != Result::Missed) {
        ++s.right;
        s.bestSpeed = std::max(s.bestSpeed, spelledAt);
    }
    // Three Right answers in a row speed up and restart the count. Second only restarts it, and
    // Missed restarts it and slows down: Right, Right, Second, Right leaves the streak at 1.
    if (result == Result::Right && ++s.streak == 3) {
        s.speed = faster(s.speed);
        s.streak = 0;
    } else if (result != Result::Right) {
        s.streak = 0;
        if (result == Result::Missed) s.speed = slower(s.speed);
    }
    noteAnswer(word, result);
    logAnswer(s.words[word].text, spelledAt, result);
}

// One word until it is answered; false when Esc ends the practice.
bool askWord(int number) {
    const std::string word = state().words[number].text;
    bool lookedAgain = false;
    std::string answer;
    for (;;) {
        // The speed is read before spelling, so a change with + or - while answering does not
        // alter the speed this word is scored and logged at.
        const double spelledAt = state().speed;
        spellWord(word);
        if (!readAnswer(answer)) return false;
        // Enter with no answer spells the word again without counting anything.
        if (answer.empty()) continue;
        if (answer == word) {
            score(number, lookedAgain ? Result::Second : Result::Right, spelledAt);
            showVerdict("Right!");
            platform::delay(kMomentMs);
            return true;
        }
        // Letters are counted on each wrong answer, so a word missed twice counts its missed
        // letters twice.
        countMissedLetters(word, answer, state().missedLetters);
        if (!lookedAgain) {
            lookedAgain = true;
            showVerdict("Look again.");
            platform::delay(kMomentMs);
            continue;
        }
        score(number, Result::Missed, spelledAt);
        const std::string itWas = "It was: " + word;
        for (;;) {
            showVerdict(itWas.c_str());
            const ui::KeyCode key = ui::readKey();
            if (key == ui::kKeyEsc) return false;
            // Here + and - change the speed and show the word again; any other key goes on to the
            // next word.
            if (!changedSpeed(key)) return true;
        }
    }
}

}  // namespace

void runPractice() {
    PracticeState& s = state();
    s.speed = startSpeed(config::settings().displayMs);
    readLog();
    startChoosing();
    // The body is empty: askWord does all the work, and the loop ends when it reports Esc.
    while (askWord(nextWord())) {
    }
    showSummary();
    ui::readKey();
}

}  // namespace practice
