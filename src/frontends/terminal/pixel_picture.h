#pragma once
// The graphics screen as pixels through a terminal graphics protocol (sixel, kitty,
// iTerm2). The picture is fitted and scaled as the window and the page fit and scale it
// (picture/picture_fit.h, picture_scale.h: whole steps where they fill the space,
// sharp scaling otherwise) into the terminal's pixels less its last row (a picture that
// reached the bottom row would scroll the screen), centred, in the box of whole cells
// around it. The cell size comes from the terminal (its window size in pixels, or what
// it answered at start), else an estimate of 10 x 20 pixels. Only what changed is sent,
// each piece at the cell of its top left corner, with the cursor put back where ncurses
// left it.
//
// Sixel (encoded by libchafa) sends only the parts of the box that hold the drawing
// (picture_regions.h); the cells around them show the background colour as the
// terminal's cells. A part already on the terminal is not sent again, and where a part
// that was there has gone, the background is sent over what is left of it. A part of
// two colours is encoded with exactly those two; a part of a scaled picture, whose
// edges are blends, with the 256 standard terminal colours (the nearest of them is
// within 10 of 255 on each of red, green and blue to a PC colour, within 47 to any
// colour); any other with a palette libchafa makes from it. kitty and iTerm2 get the
// whole box as one PNG picture (image_sequences.h), exactly, at the box's own size in
// pixels, so the terminal need not scale it: whole steps stay crisp whatever scaling
// the terminal would do, and the repeated rows and columns of a picture shown at whole
// steps cost PNG next to nothing. Encodings are kept for pictures that come back
// (encoded_pictures.h).
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "frontends/picture/image.h"
#include "frontends/picture/picture_fit.h"
#include "frontends/picture/picture_scale.h"
#include "frontends/terminal/encoded_pictures.h"
#include "frontends/terminal/picture_regions.h"
#include "platform/screen_model.h"

namespace terminal {

enum class PixelMode { Sixel, Kitty, Iterm2 };

struct CellSize {
    int width = 10, height = 20;
    friend bool operator==(const CellSize&, const CellSize&) = default;
};

class PixelPicture {
public:
    static constexpr std::size_t kKeptEncodings = 64;

    // fallback: the cell size to use when the terminal does not tell its pixels;
    // keptEncodings: how many encoded parts are kept for reuse (0: none).
    PixelPicture(PixelMode mode, CellSize fallback, std::size_t keptEncodings = kKeptEncodings);
    ~PixelPicture();
    PixelPicture(const PixelPicture&) = delete;
    PixelPicture& operator=(const PixelPicture&) = delete;

    // Makes ready what the terminal needs to show the model in columns x rows cells (the
    // slow part); send writes it. Needs the terminal session.
    void prepare(const platform::PcModel& model, int columns, int rows);
    void send();
    // The terminal's screen was cleared: the next show sends the whole picture again.
    void forget();
    // Takes the picture off the screen where clearing the text does not (kitty), and
    // forgets it; done on destruction too.
    void remove();

    // The box of cells the picture takes (terminal coordinates) and the standard PC
    // colour of its background, as the last prepare found them: the cells the picture
    // does not cover show that colour.
    const Cells& box() const { return box_; }
    int background() const { return background_; }

    // What prepare and send would write for the model, taken as sent: for benchmarks
    // and tests.
    std::string encode(const platform::PcModel& model, int columns, int rows, CellSize cell);

private:
    struct Encoder;
    // A piece of the box on its way: where it goes and its encoding.
    struct Piece {
        Cells at;
        std::string encoded;
    };
    // A part of the box as it stands on the terminal.
    struct Shown {
        Cells at;
        PictureRuns runs;
    };

    void prepareFor(const platform::PcModel& model, int columns, int rows, CellSize cell);
    // The box's layout for the model; false when nothing is to be shown.
    bool layOut(const platform::PcModel& model, int columns, int rows, CellSize cell);
    // Which cells of the box the drawing reaches, row-major.
    std::vector<std::uint8_t> litCells(const platform::GraphicsScreen& screen) const;
    // The pixels of the box's cells at, as the terminal is to show them.
    void composeCells(const platform::GraphicsScreen& screen, const Cells& at, picture::Image& image) const;
    const std::string& encoded(const picture::Image& image, const PictureRuns& runs, const Cells& at);
    std::string output(const std::vector<Piece>& pieces) const;

    PixelMode mode_;
    CellSize fallback_;
    std::unique_ptr<Encoder> encoder_;
    EncodedPictures kept_;

    // The layout of the last prepare.
    CellSize cell_;
    Cells box_;
    picture::Rect dest_;           // the picture within the box, in pixels
    bool scaled_ = false;          // the picture is scaler_'s, not whole steps of the framebuffer
    // Whole steps: for each pixel across and down the box, its source pixel (-1: none).
    std::vector<int> sourceX_;
    std::vector<int> sourceY_;
    picture::Image source_;        // between whole steps: the screen's picture and its scaling
    picture::PictureScaler scaler_;
    platform::Rgb backgroundRgb_;
    int background_ = 0;

    std::vector<Piece> ready_;     // what send writes
    std::vector<Shown> readyShown_;   // what stands once it is written
    std::vector<Shown> shown_;     // what stands on the terminal now
    bool written_ = false;         // something was sent to the terminal
    picture::Image scratch_;
    std::string lastEncoded_;
};

// Where the terminal tells the size of its cells: its window size in pixels, or the
// answer to the start-up query for a terminal of columns x rows; the fallback otherwise.
CellSize cellSizeOf(int areaWidth, int areaHeight, int columns, int rows, CellSize fallback);

}  // namespace terminal
