#pragma once
// The graphics screen as pixels through a terminal graphics protocol (sixel, kitty,
// iTerm2; encoded by libchafa). The picture is fitted 4:3 in whole steps where they
// fit (picture/picture_fit.h) into the terminal's pixels less its last row (a picture
// that reached the bottom row would scroll the screen), centred, and sent at the cell
// that holds its top left corner, with the cursor put back where ncurses left it.
// The cell size comes from the terminal (its window size in pixels, or what it
// answered at start), else an estimate of 10 x 20 pixels. Only a changed picture, or
// one the terminal lost, is sent again.
#include <memory>
#include <string>

#include "frontends/picture/image.h"
#include "platform/screen_model.h"

namespace terminal {

enum class PixelMode { Sixel, Kitty, Iterm2 };

struct CellSize {
    int width = 10, height = 20;
};

class PixelPicture {
public:
    // fallback: the cell size to use when the terminal does not tell its pixels.
    PixelPicture(PixelMode mode, CellSize fallback);
    ~PixelPicture();
    PixelPicture(const PixelPicture&) = delete;
    PixelPicture& operator=(const PixelPicture&) = delete;

    // Makes the picture of the model for a terminal of columns x rows cells ready to
    // send (the slow part), then sends it unless it is the one last sent; needs the
    // terminal session.
    void prepare(const platform::PcModel& model, int columns, int rows);
    void send();
    // The terminal's screen was cleared: the next show sends the picture again.
    void forget();
    // Takes the picture off the screen where clearing the text does not (kitty), and
    // forgets it; done on destruction too.
    void remove();

    // The output for the model: the escape sequences alone (no placement). For benchmarks.
    std::string encode(const platform::PcModel& model, int columns, int rows, CellSize cell);

private:
    struct Encoder;
    // The picture scaled into its cell box; false when it is empty.
    bool compose(const platform::PcModel& model, int columns, int rows, CellSize cell);

    PixelMode mode_;
    CellSize fallback_;
    std::unique_ptr<Encoder> encoder_;
    picture::Image source_, box_;
    int boxColumn_ = 0, boxRow_ = 0, boxColumns_ = 0, boxRows_ = 0;
    // What was prepared, and what was sent last, to send only a changed picture.
    std::string ready_;
    picture::Image readyBox_;
    CellSize readyCell_;
    int readyColumn_ = -1, readyRow_ = -1;
    std::string sent_;
    int sentColumn_ = -1, sentRow_ = -1;
};

// Where the terminal tells the size of its cells: its window size in pixels, or the
// answer to the start-up query for a terminal of columns x rows; the fallback otherwise.
CellSize cellSizeOf(int areaWidth, int areaHeight, int columns, int rows, CellSize fallback);

}  // namespace terminal
