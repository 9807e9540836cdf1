#pragma once
// The page's side of the web frontend, written in JavaScript (page_library.js): the
// canvas, the keyboards (the physical one and the page's own), the bell, the settings
// store and the closing screen. Those marked "yields" suspend the program (Asyncify)
// and let the browser run.
#include <cstdint>

extern "C" {

// Listens for keys and lays the page out; the page then tells the picture's area
// (palmora_area).
void palmora_page_start();
// Shows the scaled picture, width x height RGBA pixels, at (x, y) of the area (device
// pixels): rows [firstRow, endRow) changed since the last call, or all when the size did.
void palmora_page_show(const std::uint8_t* rgba, int width, int height, int x, int y, int firstRow, int endRow);
// Yields until ms milliseconds have passed (ms < 0: no time limit) or, with wakeOnKey,
// until a key is taken. The browser may wake it late (timers of background tabs).
void palmora_page_wait(int ms, int wakeOnKey);
void palmora_page_bell();
// Yields while the stored directory (palmo.cfg, practice.log) is written to the
// browser's storage; 0 when that failed (the page says that they last for this
// session only).
int palmora_page_store_settings();
// Replaces the canvas with the closing screen and yields until its "Start again" is
// pressed; then the canvas is back.
void palmora_page_ended(int code);
}
