#include "signs/sign_rows.h"

#include <algorithm>

#include "fonts/stroke_text.h"

namespace signs {

namespace {

int widthOf(const fonts::StrokeSection& font, char c) {
    const auto code = static_cast<unsigned char>(c);
    return font.contains(code) ? font.width(code) : 0;
}

int widthOf(const fonts::StrokeSection& font, std::string_view text) {
    int sum = 0;
    for (char c : text) sum += widthOf(font, c);
    return sum;
}

// Breaks the line into rows no wider than room font units: at spaces, a word wider
// than a row starting a row of its own; or, when fill is set, filling every row and
// breaking a word wherever the row is full.
class RowBreaker {
public:
    RowBreaker(const fonts::StrokeSection& font, int room, bool fill, SignRows& out)
        : font_(font), room_(room), fill_(fill), out_(out) {}

    void add(std::string_view line) {
        int at = 0;
        const int n = static_cast<int>(line.size());
        while (at < n) {
            const int spaces = at;
            while (at < n && line[at] == ' ') ++at;
            const int word = at;
            while (at < n && line[at] != ' ') ++at;
            addWord(line, spaces, word, at);
        }
        if (open_ || out_.count == 0) close();
    }

private:
    // The spaces [spaces, word) and the word [word, end) after them.
    void addWord(std::string_view line, int spaces, int word, int end) {
        const int gap = widthOf(font_, line.substr(spaces, word - spaces));
        const int wide = widthOf(font_, line.substr(word, end - word));
        // The spaces before the first word of the line are kept; at a break they go.
        const bool lineStart = !open_ && out_.count == 0;
        if (open_ || lineStart) {
            if (width_ + gap + wide <= room_) {
                if (!open_) begin(spaces);
                width_ += gap + wide;
                row_.end = end;
                return;
            }
            if (fill_ && open_ && word < end && width_ + gap + widthOf(font_, line[word]) <= room_) {
                width_ += gap;
                runOn(line, word, end);
                return;
            }
            if (open_) close();
        }
        if (word == end) return;   // spaces where a row breaks
        begin(word);
        if (wide <= room_) {
            width_ = wide;
            row_.end = end;
        } else {
            runOn(line, word, end);
        }
    }

    // The word's characters onto the open row, a new row begun wherever it is full.
    void runOn(std::string_view line, int word, int end) {
        for (int i = word; i < end; ++i) {
            const int w = widthOf(font_, line[i]);
            if (row_.end > row_.begin && width_ + w > room_) {
                close();
                begin(i);
            }
            width_ += w;
            row_.end = i + 1;
        }
    }

    void begin(int at) {
        open_ = true;
        row_ = {at, at};
        width_ = 0;
    }

    void close() {
        if (out_.count < kSignRowsMax) out_.rows[out_.count++] = row_;
        open_ = false;
        width_ = 0;
    }

    const fonts::StrokeSection& font_;
    int room_;
    bool fill_;
    SignRows& out_;
    bool open_ = false;
    RowSpan row_;
    int width_ = 0;
};

}  // namespace

SignRows fitSignRows(std::string_view line, const fonts::StrokeSection& font, int handSize, int screenWidth,
                     int screenHeight) {
    line = line.substr(0, std::min<std::size_t>(line.size(), kSignRowsMax));
    SignRows out;
    const int width = widthOf(font, line);
    const int length = static_cast<int>(line.size());
    for (int size = handSize; size >= 1; --size) {
        if (width * size <= screenWidth) {
            out.magnification = size;
            out.count = 1;
            out.rows[0] = {0, length};
            return out;
        }
    }
    if (handSize < 1) {   // no magnification to choose from: the row as it is
        out.magnification = handSize;
        out.count = 1;
        out.rows[0] = {0, length};
        return out;
    }
    out.magnification = 1;
    RowBreaker(font, screenWidth, false, out).add(line);
    const int height = fonts::fontHeight(font);
    if (height > 0 && out.count > screenHeight / height) {
        out.count = 0;
        RowBreaker(font, screenWidth, true, out).add(line);
    }
    return out;
}

int signRowY(int i, int count, int handY, int fontHeight, int screenHeight) {
    if (count <= 1) return handY;
    const int pitch = std::min(fontHeight * 6 / 5, std::max(0, screenHeight - fontHeight) / (count - 1));
    const int block = pitch * (count - 1) + fontHeight;
    const int top = std::clamp(handY - block / 2, 0, std::max(0, screenHeight - block));
    return top + fontHeight / 2 + i * pitch;
}

}  // namespace signs
