#include "frontends/picture/picture_scale.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace picture {

namespace {

// Weights are fixed point with 14 bits. A row scaled across keeps 8 bits below the
// colour (value * 256, up to 65,280); a column of those times the weights stays below
// 2^31.
constexpr int kWeightBits = 14;
constexpr int kOne = 1 << kWeightBits;
constexpr int kAcrossBits = 8;

}  // namespace

PictureScaler::Taps PictureScaler::tapsFor(int sourceSize, int size, Filter filter) {
    Taps taps;
    taps.first.reserve(static_cast<std::size_t>(size));
    taps.offset.reserve(static_cast<std::size_t>(size) + 1);
    const std::int64_t s = sourceSize, d = size;
    if (filter == Filter::Sharp && d < s) filter = Filter::Area;   // nothing to enlarge
    for (std::int64_t o = 0; o < d; ++o) {
        taps.offset.push_back(static_cast<int>(taps.weights.size()));
        switch (filter) {
        case Filter::Nearest:
            taps.first.push_back(static_cast<int>((2 * o + 1) * s / (2 * d)));
            taps.weights.push_back(kOne);
            break;
        case Filter::Sharp: {
            // The enlargement by k (the whole step at or above d / s) has k * s pixels;
            // this pixel's centre lies at c = ((2o + 1) * k * s - d) / 2d of them, between
            // pixels floor(c) and floor(c) + 1, which belong to source pixels i / k.
            const std::int64_t k = (d + s - 1) / s, enlarged = k * s;
            const std::int64_t num = (2 * o + 1) * enlarged - d, den = 2 * d;
            const std::int64_t i0 = num / den, i1 = std::min(i0 + 1, enlarged - 1);
            const int w1 = static_cast<int>(((num % den) * kOne + den / 2) / den);
            const int s0 = static_cast<int>(i0 / k), s1 = static_cast<int>(i1 / k);
            taps.first.push_back(s0);
            if (s0 == s1 || w1 == 0) {
                taps.weights.push_back(kOne);
            } else if (w1 == kOne) {
                taps.first.back() = s1;
                taps.weights.push_back(kOne);
            } else {
                taps.weights.push_back(kOne - w1);
                taps.weights.push_back(w1);
            }
            break;
        }
        case Filter::Area: {
            // In units of 1/d of a source pixel, this pixel covers [o * s, (o + 1) * s) and
            // source pixel j covers [j * d, (j + 1) * d).
            const std::int64_t lo = o * s, hi = (o + 1) * s;
            const std::int64_t first = lo / d, last = (hi - 1) / d;
            taps.first.push_back(static_cast<int>(first));
            const std::size_t begin = taps.weights.size();
            int sum = 0, largestWeight = -1;
            std::size_t largest = begin;
            for (std::int64_t j = first; j <= last; ++j) {
                const std::int64_t overlap = std::min(hi, (j + 1) * d) - std::max(lo, j * d);
                const int w = static_cast<int>((overlap * kOne + s / 2) / s);
                if (w > largestWeight) {
                    largestWeight = w;
                    largest = taps.weights.size();
                }
                taps.weights.push_back(w);
                sum += w;
            }
            taps.weights[largest] += kOne - sum;   // rounding left over
            break;
        }
        }
    }
    taps.offset.push_back(static_cast<int>(taps.weights.size()));
    return taps;
}

void PictureScaler::scaleRows(const Image& source, int firstRow, int endRow) {
    const int width = out_.width;
    // Source rows scaled across, in a ring as long as the most rows one output row
    // needs: output rows going down need source rows going down.
    int ringSize = 1;
    for (int y = firstRow; y < endRow; ++y) ringSize = std::max(ringSize, down_.offset[y + 1] - down_.offset[y]);
    std::vector<std::vector<std::uint16_t>> ring(static_cast<std::size_t>(ringSize));
    std::vector<int> ringRow(static_cast<std::size_t>(ringSize), -1);
    const auto across = [&](int row) -> const std::vector<std::uint16_t>& {
        const std::size_t slot = static_cast<std::size_t>(row % ringSize);
        std::vector<std::uint16_t>& line = ring[slot];
        if (ringRow[slot] == row) return line;
        ringRow[slot] = row;
        line.resize(static_cast<std::size_t>(width) * 3);
        const std::uint8_t* in = source.rgba.data() + source.offset(0, row);
        for (int x = 0; x < width; ++x) {
            std::uint32_t r = 0, g = 0, b = 0;
            const std::uint8_t* p = in + static_cast<std::size_t>(across_.first[x]) * 4;
            for (int t = across_.offset[x]; t < across_.offset[x + 1]; ++t, p += 4) {
                const auto w = static_cast<std::uint32_t>(across_.weights[t]);
                r += p[0] * w;
                g += p[1] * w;
                b += p[2] * w;
            }
            constexpr int shift = kWeightBits - kAcrossBits;
            constexpr std::uint32_t half = 1u << (shift - 1);
            line[static_cast<std::size_t>(x) * 3] = static_cast<std::uint16_t>((r + half) >> shift);
            line[static_cast<std::size_t>(x) * 3 + 1] = static_cast<std::uint16_t>((g + half) >> shift);
            line[static_cast<std::size_t>(x) * 3 + 2] = static_cast<std::uint16_t>((b + half) >> shift);
        }
        return line;
    };

    std::vector<std::uint32_t> sum(static_cast<std::size_t>(width) * 3);
    constexpr int shift = kWeightBits + kAcrossBits;
    constexpr std::uint32_t half = 1u << (shift - 1);
    for (int y = firstRow; y < endRow; ++y) {
        std::fill(sum.begin(), sum.end(), 0u);
        int row = down_.first[y];
        for (int t = down_.offset[y]; t < down_.offset[y + 1]; ++t, ++row) {
            const auto w = static_cast<std::uint32_t>(down_.weights[t]);
            const std::vector<std::uint16_t>& line = across(row);
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += line[i] * w;
        }
        std::uint8_t* out = out_.rgba.data() + out_.offset(0, y);
        for (int x = 0; x < width; ++x, out += 4) {
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<std::uint8_t>(
                    std::min<std::uint32_t>((sum[static_cast<std::size_t>(x) * 3 + c] + half) >> shift, 255));
            out[3] = 255;
        }
    }
}

RowSpan PictureScaler::scale(const Image& source, int width, int height, Filter filter) {
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0) {
        out_ = Image{};
        source_ = Image{};
        return {};
    }
    const bool sameLayout = out_.width == width && out_.height == height && filter_ == filter &&
                            source_.width == source.width && source_.height == source.height;
    if (!sameLayout) {
        across_ = tapsFor(source.width, width, filter);
        down_ = tapsFor(source.height, height, filter);
        filter_ = filter;
        out_.resize(width, height);
        source_ = source;
        scaleRows(source, 0, height);
        return {0, height};
    }

    const std::size_t rowBytes = static_cast<std::size_t>(source.width) * 4;
    int firstChanged = -1, lastChanged = -1;
    for (int row = 0; row < source.height; ++row) {
        const std::size_t at = source.offset(0, row);
        if (std::memcmp(source.rgba.data() + at, source_.rgba.data() + at, rowBytes) == 0) continue;
        if (firstChanged < 0) firstChanged = row;
        lastChanged = row;
    }
    if (firstChanged < 0) return {};
    source_ = source;
    // The output rows whose source rows reach into the changed ones; the first source
    // row of each output row never decreases going down.
    int first = 0;
    while (first < height && down_.first[first] + (down_.offset[first + 1] - down_.offset[first]) <= firstChanged)
        ++first;
    int end = first;
    while (end < height && down_.first[end] <= lastChanged) ++end;
    scaleRows(source, first, end);
    return {first, end};
}

void scalePicture(const Image& source, int width, int height, Filter filter, Image& out) {
    PictureScaler scaler;
    scaler.scale(source, width, height, filter);
    out = scaler.image();
}

}  // namespace picture
