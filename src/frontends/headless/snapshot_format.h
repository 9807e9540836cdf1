#pragma once
// The snapshot files of the headless runner. The text form (UTF-8):
//   palmora-snapshot 1
//   mode text | mode graphics DRIVER MODE WIDTHxHEIGHT
//   time MS
//   cursor COL ROW shown|hidden SHAPE     (screen coordinates, SHAPE 4 hex digits)
//   window LEFT TOP RIGHT BOTTOM
//   attr AA                               (current attribute, 2 hex digits)
//   text                                  then 25 lines of 80 characters
//   attributes                            then 25 lines of 160 hex digits
//   graphics-text N                       only while graphics is on: then N lines
//     X Y W H FONT SIZE COLOUR TEXT       of the strings drawn that still stand: the box
//                                         (top-left pixel, width, height), the font's
//                                         name (BITMAP for the 8 x 8 font), the
//                                         magnification ("2", "1/2", "5x5/2" for 5
//                                         across and 5/2 down), the colour number, the
//                                         string (code page 437 as UTF-8) to the line end
// Hex digits are upper case. The picture form is an 8-bit palette PNG of the graphics
// framebuffer: each pixel's index is its colour number, the palette the model's.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/screen_model.h"

namespace headless {

std::string snapshotText(const platform::PcModel& model, std::uint64_t timeMs);

// Row (1-25) of the text screen as 80 characters, code page 437 shown as UTF-8.
std::string screenRow(const platform::TextScreen& text, int row);

// Throws RunnerError when the file cannot be written.
void writeSnapshotPng(const platform::GraphicsScreen& graphics, const std::filesystem::path& file);

}  // namespace headless
