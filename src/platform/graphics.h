#pragma once
// The graphics library's modes, errors, colours and framebuffer. Coordinates are
// pixels, origin top left, y downwards. Stroked text lives in the fonts module,
// which draws through line() and putpixel() here.
//
// Drivers and modes:
//   CGA (1): 0-3 320x200 four colours in palettes 0-3 (palette 0: black, light green,
//            light red, yellow); 4 640x200 two colours
//   EGA (3): 0 640x200, 1 640x350, sixteen colours
//   VGA (9): 0 640x200, 1 640x350, 2 640x480, sixteen colours
// initgraph with driver 0 detects the adapter and writes back the driver and its
// best mode.
#include <string>

#include "platform/screen_model.h"

namespace platform {

enum GraphicsDriver { DETECT = 0, CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMONO = 5,
                      IBM8514 = 6, HERCMONO = 7, ATT400 = 8, VGA = 9, PC3270 = 10 };

// Error codes that graphresult reports.
enum GraphicsError {
    grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
    grInvalidDriver = -4, grNoLoadMem = -5, grNoScanMem = -6, grNoFloodMem = -7,
    grFontNotFound = -8, grNoFontMem = -9, grInvalidMode = -10, grError = -11,
    grIOerror = -12, grInvalidFont = -13, grInvalidFontNum = -14, grInvalidVersion = -18
};

// The adapter driver images that the program holds; registering one lets initgraph
// use that driver without loading anything from disk.
enum class DriverImage { Cga, EgaVga };

void detectgraph(int* driver, int* mode);
int registerDriverImage(DriverImage image);   // the driver number, negative on error
void initgraph(int* driver, int* mode, const char* path);
int graphresult();                          // last error, then resets it to grOk
void setGraphResult(int code);              // for the font layer's pending errors
std::string grapherrormsg(int code);
void closegraph();
void restorecrtmode();                      // nothing when graphics is not on

void cleardevice();
void setcolor(int color);
int getcolor();
void setbkcolor(int color);                 // above 15 ignored
int getmaxx();
int getmaxy();

// Drawing in the current colour, clipped to the screen; nothing when graphics is off.
void putpixel(int x, int y, int color);
void line(int x1, int y1, int x2, int y2);

// Notes a string just drawn (by the text layer) beside the pixels: those that its box
// wholly covers are drawn over and go; beyond kGraphicsTextLimit the oldest goes.
// Nothing when graphics is off. cleardevice forgets them all.
void recordGraphicsText(GraphicsText text);

// Counts successful initgraph calls; fonts read from files belong to one session
// and are read again in the next.
unsigned graphicsSession();

}  // namespace platform
