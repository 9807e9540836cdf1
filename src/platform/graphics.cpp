#include "platform/graphics.h"

#include <optional>

#include "platform/graphics_state.h"
#include "platform/host.h"
#include "platform/screen_model.h"

namespace platform {

namespace {

GraphicsLibraryState theLibrary;

struct ModeInfo {
    int width;
    int height;
    int colorCount;
};

// The mode a driver offers under a mode number, if it has one.
std::optional<ModeInfo> modeOf(int driver, int mode) {
    switch (driver) {
    case CGA:
        if (mode >= 0 && mode <= 3) return ModeInfo{320, 200, 4};
        if (mode == 4) return ModeInfo{640, 200, 2};
        return std::nullopt;
    case EGA:
        if (mode == 0) return ModeInfo{640, 200, 16};
        if (mode == 1) return ModeInfo{640, 350, 16};
        return std::nullopt;
    case VGA:
        if (mode == 0) return ModeInfo{640, 200, 16};
        if (mode == 1) return ModeInfo{640, 350, 16};
        if (mode == 2) return ModeInfo{640, 480, 16};
        return std::nullopt;
    default: return std::nullopt;
    }
}

int bestModeOf(int driver) {
    switch (driver) {
    case CGA: return 4;
    case EGA: return 1;
    case VGA: return 2;
    default: return 0;
    }
}

// Whether the installed adapter can show a driver's modes: a VGA also shows EGA and
// CGA modes, an EGA also CGA modes; MCGA shows CGA modes.
bool adapterShows(int adapter, int driver) {
    switch (adapter) {
    case VGA: return driver == VGA || driver == EGA || driver == CGA;
    case EGA:
    case EGA64: return driver == EGA || driver == CGA;
    case CGA:
    case MCGA: return driver == CGA;
    default: return false;
    }
}

bool imageRegisteredFor(int driver) {
    return driver == CGA ? theLibrary.cgaImageRegistered : theLibrary.egaVgaImageRegistered;
}

// The four-colour CGA palettes: colours 1-3 of each; colour 0 is the background.
constexpr int kCgaPalettes[4][3] = {
    {10, 12, 14},  // light green, light red, yellow
    {11, 13, 15},  // light cyan, light magenta, white
    {2, 4, 6},     // green, red, brown
    {3, 5, 7},     // cyan, magenta, light grey
};

void setPaletteOfMode(GraphicsScreen& g) {
    g.palette.fill(Rgb{});
    if (g.colorCount == 16) {
        for (int i = 0; i < 16; ++i) g.palette[i] = standardColor(i);
    } else if (g.colorCount == 4) {
        for (int i = 0; i < 3; ++i) g.palette[i + 1] = standardColor(kCgaPalettes[g.mode][i]);
    } else {
        g.palette[1] = standardColor(15);
    }
    g.palette[0] = standardColor(g.backgroundColor);
}

void fail(int* driver, int code) {
    theLibrary.pendingError = code;
    if (driver != nullptr) *driver = code;
    host().graphicsError(code);
}

// Back to the 80 x 25 text mode: setting a mode blanks the screen and resets the
// cursor's shape; the window, attribute and cursor position are the console's own.
void setTextMode() {
    GraphicsScreen& g = pc().graphics;
    g = GraphicsScreen{};
    TextScreen& t = pc().text;
    t.cells.fill(TextCell{' ', 0x07});
    t.cursorShape = 0x0607;
    host().graphicsOff();
}

}  // namespace

GraphicsLibraryState& graphicsLibrary() { return theLibrary; }

void resetGraphicsLibrary() {
    const unsigned session = theLibrary.session;
    theLibrary = GraphicsLibraryState{};
    theLibrary.session = session;
}

void detectgraph(int* driver, int* mode) {
    const int adapter = host().detectedAdapter();
    if (adapter <= 0) {
        theLibrary.pendingError = grNotDetected;
        if (driver != nullptr) *driver = grNotDetected;
        return;
    }
    if (driver != nullptr) *driver = adapter;
    if (mode != nullptr) *mode = bestModeOf(adapter);
}

int registerDriverImage(DriverImage image) {
    if (image == DriverImage::Cga) {
        theLibrary.cgaImageRegistered = true;
        return CGA;
    }
    theLibrary.egaVgaImageRegistered = true;
    return EGA;  // the image serves VGA as well
}

void initgraph(int* driver, int* mode, const char* /*path*/) {
    // Nothing is ever loaded from disk: a driver is usable only once its image has
    // been registered.
    if (driver == nullptr || mode == nullptr) {
        fail(driver, grError);
        return;
    }
    if (*driver == DETECT) {
        const int adapter = host().detectedAdapter();
        if (adapter <= 0) {
            fail(driver, grNotDetected);
            return;
        }
        *driver = adapter;
        *mode = bestModeOf(adapter);
    }
    const int d = *driver;
    const int m = *mode;
    if (d != CGA && d != EGA && d != VGA) {
        fail(driver, grInvalidDriver);
        return;
    }
    if (!imageRegisteredFor(d)) {
        fail(driver, grFileNotFound);
        return;
    }
    const std::optional<ModeInfo> info = modeOf(d, m);
    if (!info) {
        fail(driver, grInvalidMode);
        return;
    }
    if (!adapterShows(host().detectedAdapter(), d)) {
        fail(driver, grNotDetected);
        return;
    }

    GraphicsScreen& g = pc().graphics;
    g = GraphicsScreen{};
    g.active = true;
    g.driver = d;
    g.mode = m;
    g.width = info->width;
    g.height = info->height;
    g.colorCount = info->colorCount;
    g.pixels.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    g.drawColor = g.colorCount - 1;
    g.backgroundColor = 0;
    setPaletteOfMode(g);
    theLibrary.pendingError = grOk;
    ++theLibrary.session;
    host().graphicsOn(d, m);
}

int graphresult() {
    const int code = theLibrary.pendingError;
    theLibrary.pendingError = grOk;
    return code;
}

void setGraphResult(int code) { theLibrary.pendingError = code; }

std::string grapherrormsg(int code) {
    switch (code) {
    case grOk: return "no error";
    case grNoInitGraph: return "graphics mode is not on";
    case grNotDetected: return "no graphics adapter that can show this mode";
    case grFileNotFound: return "graphics driver not available";
    case grInvalidDriver: return "unknown graphics driver";
    case grNoLoadMem: return "no memory for the graphics driver";
    case grNoScanMem: return "no memory for filling a shape";
    case grNoFloodMem: return "no memory for flood filling";
    case grFontNotFound: return "font file missing";
    case grNoFontMem: return "no memory for the font";
    case grInvalidMode: return "the graphics driver has no such mode";
    case grError: return "graphics failure";
    case grIOerror: return "graphics read or write failure";
    case grInvalidFont: return "damaged or unknown font file";
    case grInvalidFontNum: return "no font with that number";
    case grInvalidVersion: return "font or driver of an unsupported version";
    default: return "unknown graphics error " + std::to_string(code);
    }
}

void closegraph() {
    if (pc().graphics.active) setTextMode();
}

void restorecrtmode() {
    if (pc().graphics.active) setTextMode();
}

unsigned graphicsSession() { return theLibrary.session; }

}  // namespace platform
