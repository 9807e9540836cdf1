#pragma once
// Shows the PC model in the terminal: the 80 x 25 text screen centred, with its
// cursor shown or hidden by the cursor shape, or while a graphics mode is on the
// picture fitted to the whole terminal at 4:3 (as symbols with the strings drawn on it
// as characters, see graphics_text_cells.h; or as pixels after the cells are sent: see
// pixel_picture.h). A terminal below 80 x 25 shows a
// notice asking for more room, and saying how to quit, instead. Every cell is written to the virtual screen
// and ncurses sends only what changed; a change of what is shown, or a resize,
// clears the screen first.
#include <cstdint>

#include "frontends/terminal/cell_painter.h"
#include "frontends/terminal/graphics_cells.h"
#include "frontends/terminal/pixel_picture.h"
#include "platform/screen_model.h"

namespace terminal {

class ScreenView {
public:
    explicit ScreenView(CellPainter& painter) : painter_(painter) {}

    // How the graphics screen is drawn (ASCII on a terminal that is not UTF-8, whatever is asked).
    void useSymbols(SymbolSet set) { symbols_ = set; }
    // Pixels instead of symbols; nullptr: symbols. The view does not own it.
    void usePixels(PixelPicture* pixels) { pixels_ = pixels; }

    void show(const platform::PcModel& model) {
        prepare(model);
        send();
    }
    // show in two steps: everything but sending the picture to the terminal, then that.
    void prepare(const platform::PcModel& model);
    void send();
    // The terminal was resized or its content lost: the next show repaints it all.
    void invalidate();
    // The last show found the terminal too small and showed the notice.
    bool showingNotice() const { return showing_ == Showing::Notice; }

private:
    enum class Showing { Nothing, Text, Graphics, Notice };

    void showText(const platform::TextScreen& text, int columns, int rows);
    void showGraphics(const platform::PcModel& model, int columns, int rows);
    void showNotice(int columns, int rows);
    void setCursor(int visibility);

    CellPainter& painter_;
    GraphicsCells graphics_;
    platform::GraphicsScreen withoutText_;   // the pixels under the strings shown as text
    SymbolSet symbols_ = SymbolSet::Braille;
    PixelPicture* pixels_ = nullptr;
    bool pictureDue_ = false;   // send sends the picture prepared
    int pixelBackground_ = 0;   // the colour of the cells under the picture
    Showing showing_ = Showing::Nothing;
    int columns_ = -1, rows_ = -1;
    int cursorVisibility_ = -1;
};

// Whether the PC cursor of this shape can be seen: not with bit 0x2000 set, nor with
// a start line below the end line. 0 hidden, 1 a line, 2 a block (half a cell or more).
int cursorVisibility(std::uint16_t shape);

}  // namespace terminal
