/*
 * Draws each frame of the PC model into the ncurses virtual screen as text, graphics or the size
 * notice, then sends it. prepare picks the view, erases on any change of view or size, and writes
 * every cell. send flushes ncurses, and only then the pixel picture that prepare readied. With a
 * PixelPicture, the graphics cells become plain background under the picture; otherwise the
 * picture is drawn as symbols with its strings put back as characters.
 */
#include "frontends/terminal/screen_view.h"

#include <curses.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frontends/terminal/graphics_text_cells.h"
#include "frontends/terminal/picture_fit.h"
#include "platform/cp437.h"

namespace terminal {

// The start and end scan lines sit in the low five bits of the high and low byte. For 0x0607,
// start is 6 and end is 7, a difference of 1, so the result is 1; for 0x0007 the difference is 7,
// four or more, so it is 2.
int cursorVisibility(std::uint16_t shape) {
    if (shape & 0x2000) return 0;
    const int start = (shape >> 8) & 0x1F, end = shape & 0x1F;
    if (start > end) return 0;
    return end - start >= 4 ? 2 : 1;
}

// Showing::Nothing matches no wanted view, so the next prepare erases and repaints. Any pixel
// picture is taken off the terminal so none is left under the repaint.
void ScreenView::invalidate() {
    showing_ = Showing::Nothing;
    clearok(curscr, TRUE);
    if (pixels_) pixels_->remove();
}

// The cells go first, so the picture lands over them. Clearing pictureDue_ keeps a later send
// without a new graphics prepare from writing the picture again.
void ScreenView::send() {
    doupdate();
    if (pictureDue_) pixels_->send();
    pictureDue_ = false;
}

void ScreenView::prepare(const platform::PcModel& model) {
    int rows = 0, columns = 0;
    getmaxyx(stdscr, rows, columns);
    const Showing want = !largeEnough(columns, rows) ? Showing::Notice
                         : model.graphics.active     ? Showing::Graphics
                                                     : Showing::Text;
    if (want != showing_ || columns != columns_ || rows != rows_) {
        if (pixels_ && showing_ == Showing::Graphics) {
            // ncurses does not know the picture's pixels: they go with a whole clear.
            clearok(curscr, TRUE);
            pixels_->remove();
        }
        erase();
        showing_ = want;
        columns_ = columns;
        rows_ = rows;
    }
    switch (want) {
    case Showing::Text: showText(model.text, columns, rows); break;
    case Showing::Graphics: showGraphics(model, columns, rows); break;
    default: showNotice(columns, rows); break;
    }
    wnoutrefresh(stdscr);
}

void ScreenView::setCursor(int visibility) {
    // cursorVisibility_ starts at -1, so the first call always reaches curs_set; after that, only
    // changes do.
    if (visibility == cursorVisibility_) return;
    // A terminal that cannot show a block cursor shows its normal one.
    if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
    cursorVisibility_ = visibility;
}

void ScreenView::showText(const platform::TextScreen& text, int columns, int rows) {
    const CellRect at = placeTextScreen(columns, rows);
    for (int row = 1; row <= platform::kTextRows; ++row) {
        for (int column = 1; column <= platform::kTextColumns; ++column) {
            const platform::TextCell& cell = text.at(column, row);
            // Rows and columns of the text screen count from 1. The low four bits of the attribute
            // are the foreground, bits 4 to 6 the background, and the top bit goes to the painter
            // as its own flag.
            painter_.put(at.top + row - 1, at.left + column - 1, platform::cp437ToUnicode(cell.ch),
                         cell.attr & 0x0F, (cell.attr >> 4) & 0x07, (cell.attr & 0x80) != 0);
        }
    }
    const int visibility = cursorVisibility(text.cursorShape);
    // A cursor position outside the text screen is held on its edge, so move stays inside the
    // centred area.
    const int x = std::clamp(text.cursorX, 1, platform::kTextColumns);
    const int y = std::clamp(text.cursorY, 1, platform::kTextRows);
    move(at.top + y - 1, at.left + x - 1);
    setCursor(visibility);
}

void ScreenView::showGraphics(const platform::PcModel& model, int columns, int rows) {
    setCursor(0);
    if (pixels_) {
        // A new background changes every cell under the picture, so the terminal is cleared and
        // the picture forgotten and prepared again, to be sent whole.
        pixels_->prepare(model, columns, rows);
        if (pixels_->background() != pixelBackground_) {
            // The cells under the picture change colour: everything is sent again.
            clearok(curscr, TRUE);
            pixels_->forget();
            pixels_->prepare(model, columns, rows);
            pixelBackground_ = pixels_->background();
        }
        // The cells the picture's parts leave free show its background.
        const Cells& box = pixels_->box();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const bool inBox = r >= box.row && r < box.row + box.rows && c >= box.column && c < box.column + box.columns;
                // Cells in the box take the picture's background, matching the parts with no
                // drawing; cells outside it are blank on colour 0.
                painter_.put(r, c, U' ', 7, inBox ? pixelBackground_ : 0);
            }
        pictureDue_ = true;
        return;
    }
    const platform::GraphicsScreen& graphics = model.graphics;
    const CellRect at = fitPicture(columns, rows);
    // The strings shown as characters leave the symbols; their dots go first.
    const std::vector<PlacedText> texts = placeGraphicsText(graphics, at, columns, rows);
    // When strings are shown as characters, their pixels are removed from a copy, so the symbols
    // under them do not draw them a second time.
    const platform::GraphicsScreen* symbolSource = &graphics;
    if (!texts.empty()) {
        withoutText_.width = graphics.width;
        withoutText_.height = graphics.height;
        withoutText_.palette = graphics.palette;
        withoutText_.pixels = pixelsWithoutText(graphics);
        symbolSource = &withoutText_;
    }
    const std::vector<SymbolCell>& cells =
        graphics_.render(*symbolSource, at.columns, at.rows, painter_.unicode() ? symbols_ : SymbolSet::Ascii);
    // Text may reach into the margins: they are blanked each time, so none is left behind.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (r >= at.top && r < at.top + at.rows && c >= at.left && c < at.left + at.columns) {
                const SymbolCell& cell = cells[static_cast<std::size_t>(r - at.top) * at.columns + (c - at.left)];
                painter_.put(r, c, cell.ch, cell.fg, cell.bg);
            } else {
                painter_.put(r, c, U' ', 7, 0);
            }
        }
    // Strings go last so they cover the symbols beneath them.
    for (const PlacedText& text : texts)
        for (std::size_t i = 0; i < text.text.size(); ++i)
            painter_.put(text.row, text.column + static_cast<int>(i), text.text[i], text.fg, text.bg);
    setCursor(0);
}

namespace {

// Words laid out in lines of at most width characters; a word longer than a line is cut.
std::vector<std::string> wrap(const std::string& text, int width) {
    // A run of spaces gives empty words, which are skipped. With width 3, "ab cdefg" gives "ab",
    // then "cde" cut from the long word, then "fg".
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        i = end + 1;
        while (static_cast<int>(word.size()) > width) {
            if (!line.empty()) lines.push_back(std::exchange(line, {}));
            lines.push_back(word.substr(0, width));
            word.erase(0, width);
        }
        if (word.empty()) continue;
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width)
            lines.push_back(std::exchange(line, {}));
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

void ScreenView::showNotice(int columns, int rows) {
    setCursor(0);
    if (columns <= 0 || rows <= 0) return;
    const std::string text = "Palmora needs a terminal of at least " + std::to_string(kMinColumns) + " x " +
                             std::to_string(kMinRows) + " characters; this one is " + std::to_string(columns) +
                             " x " + std::to_string(rows) +
                             ". Please make it larger, or press Esc or q to quit (Ctrl+C quits at any time).";
    const std::vector<std::string> lines = wrap(text, columns);
    const int top = std::max(0, (rows - static_cast<int>(lines.size())) / 2);
    for (int i = 0; i < static_cast<int>(lines.size()) && top + i < rows; ++i) {
        // Every line from wrap fits in columns, so left is never negative.
        const int left = (columns - static_cast<int>(lines[i].size())) / 2;
        painter_.putText(top + i, left, lines[i], 15, 0);
    }
}

}  // namespace terminal
