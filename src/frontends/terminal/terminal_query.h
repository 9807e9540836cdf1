#pragma once
// Asking the terminal what it can show, at start: the kitty graphics query (a 1 x 1
// picture it is asked to check, not show), the size of its text area in pixels
// (CSI 14 t) and the primary device attributes (DA1), in that order. Every terminal
// answers DA1, and answers in order, so its answer ends the wait; a terminal that
// answers nothing is waited for up to the timeout. Bytes that are no answer (keys typed
// meanwhile, or garbage) are handed back to be read as keys; answers that come later
// are read and dropped as keys (key_input.h).
#include <string>
#include <string_view>

namespace terminal {

struct QueryAnswers {
    bool answered = false;       // the DA1 answer came
    std::string otherInput;      // what came that was no answer, in order
    bool sixel = false;          // DA1 lists attribute 4
    bool kitty = false;          // the kitty query was answered OK
    int areaWidth = 0, areaHeight = 0;   // the text area in pixels, 0 when not told
};

inline constexpr std::string_view kTerminalQueries = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[14t\x1b[c";

// Reads answers from the bytes as they come, in pieces of any size.
class AnswerReader {
public:
    void feed(std::string_view bytes);
    const QueryAnswers& answers() const { return answers_; }
    // No more will come: what is still unread is other input.
    void finish();

private:
    // false when the sequence is no answer.
    bool take(std::string_view sequence);
    std::string pending_;
    QueryAnswers answers_;
};

// Sends the queries on standard output and reads the answers from standard input
// (a terminal in the program's mode) until DA1 is answered or timeoutMs has passed,
// then gives the other input back to ncurses, so no key typed meanwhile is lost.
QueryAnswers askTerminal(int timeoutMs);

}  // namespace terminal
