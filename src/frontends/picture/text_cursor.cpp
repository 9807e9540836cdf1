#include "frontends/picture/text_cursor.h"

namespace picture {

namespace {

constexpr std::uint64_t kFramesPerSecond = 70;
constexpr std::uint64_t kCursorFrames = 16;   // frames per cursor phase
constexpr int kLastLine = 15;

std::uint64_t frameAt(std::uint64_t ms) { return ms * kFramesPerSecond / 1000; }

}  // namespace

std::optional<CursorLines> cursorLines(std::uint16_t shape) {
    if ((shape & 0x2000) != 0) return std::nullopt;
    // The CRT controller's registers hold five bits of each line number.
    const int start = (shape >> 8) & 0x1F;
    int end = shape & 0x1F;
    if (end > kLastLine) end = kLastLine;
    if (start > end) return std::nullopt;
    if (end <= 3) return CursorLines{start, end};
    if (end - start >= 3) return CursorLines{start <= 2 ? start : 8, kLastLine};
    return CursorLines{kLastLine - 1 - (end - start), kLastLine - 1};
}

bool cursorBlinkOn(std::uint64_t elapsedMs) { return frameAt(elapsedMs) / kCursorFrames % 2 == 0; }

bool textBlinkOn(std::uint64_t elapsedMs) { return frameAt(elapsedMs) / (2 * kCursorFrames) % 2 == 0; }

std::uint64_t msUntilBlinkChange(std::uint64_t elapsedMs) {
    // Both phases change on multiples of 16 frames; the first millisecond of the next
    // phase is the first whose frame number reaches that multiple.
    const std::uint64_t nextFrame = (frameAt(elapsedMs) / kCursorFrames + 1) * kCursorFrames;
    const std::uint64_t at = (nextFrame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
    return at > elapsedMs ? at - elapsedMs : 1;
}

}  // namespace picture
