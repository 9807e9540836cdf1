#pragma once
// Scaling a picture to the size and with the filter that picture_fit.h chose: pixels
// in, pixels out. Colours are blended as they are stored (as the screen's hardware
// blends them), in fixed point, so every build gives the same bytes.
//
// Each direction is scaled on its own with the filter's weights: Nearest takes the
// pixel under each output pixel's centre; Sharp takes the linear blend of the two
// pixels of the whole-step enlargement nearest that centre; Area the average of the
// pixels the output pixel covers, by the share it covers of each.
#include <vector>

#include "frontends/picture/image.h"
#include "frontends/picture/picture_fit.h"

namespace picture {

// Makes out the source scaled to width x height (both at least 1) with the filter.
void scalePicture(const Image& source, int width, int height, Filter filter, Image& out);

// The rows [first, end) of a picture; empty when first == end.
struct RowSpan {
    int first = 0, end = 0;
    bool empty() const { return first >= end; }
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// The same, for a frontend that shows one picture after another: scaling a picture
// that differs from the previous one only in some rows redoes only the output rows
// that those touch (a blinking cursor, a line of text), and says which they were.
class PictureScaler {
public:
    // Makes image() the source scaled; returns the output rows that may have changed
    // since the previous call (all of them after a change of size or filter).
    RowSpan scale(const Image& source, int width, int height, Filter filter);
    const Image& image() const { return out_; }

private:
    struct Taps {
        std::vector<int> first;    // for each output pixel, its first source pixel
        std::vector<int> offset;   // where its weights begin in weights (one more entry at the end)
        std::vector<int> weights;  // fixed point, each pixel's summing to kOne
    };
    static Taps tapsFor(int sourceSize, int size, Filter filter);
    void scaleRows(const Image& source, int firstRow, int endRow);

    Image source_, out_;
    Filter filter_ = Filter::Nearest;
    Taps across_, down_;
};

}  // namespace picture
