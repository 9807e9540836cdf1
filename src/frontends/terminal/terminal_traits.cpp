/*
 * Reads what libchafa's terminal database and the environment say of the terminal into a
 * TerminalTraits, then turns those traits into a symbol set, or, with the user's choice and the
 * terminal's query answers, into a pixel protocol. The two choosers only read the traits that
 * traitsFromEnvironment returns.
 */
#include "frontends/terminal/terminal_traits.h"

#include <chafa.h>

#include <cstring>
#include <string_view>

namespace terminal {

namespace {

// Matches NAME= exactly, so "TERM" does not match a "TERM_PROGRAM=..." entry, since the character
// after the name must be '='; a null envp, a missing variable and an empty value all give an empty
// view.
std::string_view variable(char** envp, std::string_view name) {
    for (char** e = envp; e != nullptr && *e != nullptr; ++e) {
        const std::string_view entry(*e);
        if (entry.size() > name.size() && entry.substr(0, name.size()) == name && entry[name.size()] == '=')
            return entry.substr(name.size() + 1);
    }
    return {};
}

}  // namespace

TerminalTraits traitsFromEnvironment(char** envp) {
    TerminalTraits traits;
    // A null result leaves all three protocols false; the returned info is released once its
    // sequences are read.
    ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), envp);
    if (info != nullptr) {
        traits.sixel = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS);
        traits.kitty = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
        traits.iterm2 = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE);
        chafa_term_info_unref(info);
    }
    const std::string_view term = variable(envp, "TERM"), program = variable(envp, "TERM_PROGRAM");
    const bool multiplexed = term.starts_with("tmux") || term.starts_with("screen") || program == "tmux" ||
                             !variable(envp, "TMUX").empty();
    // All-false traits, which also drop what the database found, so Auto picks no pixel mode and
    // chooseSymbols picks Braille.
    if (multiplexed) return TerminalTraits{};
    traits.drawsSextants = traits.kitty || term.starts_with("foot") || term == "xterm-kitty" ||
                           term == "xterm-ghostty" || program == "WezTerm" || program == "ghostty" ||
                           !variable(envp, "KITTY_WINDOW_ID").empty();
    traits.poorUnicodeFonts = !variable(envp, "XTERM_VERSION").empty();
    return traits;
}

SymbolSet chooseSymbols(const TerminalTraits& traits) {
    if (traits.drawsSextants) return SymbolSet::Sextants;
    return traits.poorUnicodeFonts ? SymbolSet::Quadrants : SymbolSet::Braille;
}

std::optional<PixelMode> choosePixelMode(GraphicsChoice choice, const QueryAnswers& answers,
                                         const TerminalTraits& traits) {
    switch (choice) {
    case GraphicsChoice::Sixel: return PixelMode::Sixel;
    case GraphicsChoice::Kitty: return PixelMode::Kitty;
    case GraphicsChoice::Iterm2: return PixelMode::Iterm2;
    case GraphicsChoice::Symbols: return std::nullopt;
    case GraphicsChoice::Auto: break;
    }
    // Kitty wins over sixel from either source; iTerm2 comes only from the database, never from an
    // answer.
    if (answers.kitty || traits.kitty) return PixelMode::Kitty;
    if (answers.sixel || traits.sixel) return PixelMode::Sixel;
    if (traits.iterm2) return PixelMode::Iterm2;
    return std::nullopt;
}

}  // namespace terminal
