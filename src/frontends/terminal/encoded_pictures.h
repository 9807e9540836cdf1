#pragma once
// The encoded output of recent pictures, found again by their content: a text spells
// the same few signs again and again, and each is encoded once. A picture is known by
// its size and its pixels as runs of one colour, which a sign screen's large plain
// areas keep short. The least recently used goes first, once there are more than the
// capacity or more than kBudgetBytes held.
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "frontends/picture/image.h"

namespace terminal {

// An RGBA picture as pairs of (pixel, count): equal pictures give equal runs.
struct PictureRuns {
    int width = 0, height = 0;
    std::vector<std::uint32_t> runs;
    std::uint64_t hash = 0;
    friend bool operator==(const PictureRuns& a, const PictureRuns& b) {
        return a.hash == b.hash && a.width == b.width && a.height == b.height && a.runs == b.runs;
    }
};
PictureRuns runsOf(const picture::Image& image);

class EncodedPictures {
public:
    static constexpr std::size_t kBudgetBytes = 4u << 20;

    explicit EncodedPictures(std::size_t capacity) : capacity_(capacity) {}

    // The output kept for this picture, or null; a found one becomes the most recent.
    const std::string* find(const PictureRuns& key);
    void keep(PictureRuns key, std::string encoded);
    void clear() { entries_.clear(), bytes_ = 0; }

private:
    struct Entry {
        PictureRuns key;
        std::string encoded;
        std::size_t bytes() const { return key.runs.size() * sizeof(std::uint32_t) + encoded.size(); }
    };
    std::size_t capacity_;
    std::size_t bytes_ = 0;
    std::list<Entry> entries_;   // the most recent first
};

}  // namespace terminal
