/*
 * Keeps encoded output found again by picture content. runsOf turns a picture into a run-length
 * key with a hash, find scans a most-recent-first list and moves a hit to the front, and keep adds
 * at the front and then drops entries from the back.
 */
#include "frontends/terminal/encoded_pictures.h"

#include <cstring>
#include <utility>

namespace terminal {

// Each pixel is read as one native-order 32-bit word, and runs is a flat list of (word, count)
// pairs: pixels A A B give {A, 2, B, 1}.
PictureRuns runsOf(const picture::Image& image) {
    PictureRuns r;
    r.width = image.width;
    r.height = image.height;
    const std::size_t count = image.rgba.size() / 4;
    std::uint32_t current = 0, length = 0;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &image.rgba[i * 4], 4);
        if (length > 0 && pixel == current) {
            ++length;
            continue;
        }
        if (length > 0) r.runs.insert(r.runs.end(), {current, length});
        current = pixel;
        length = 1;
    }
    if (length > 0) r.runs.insert(r.runs.end(), {current, length});
    // FNV-1a over the runs and the size: a quick first comparison.
    std::uint64_t h = 14695981039346656037ull;
    const auto mix = [&](std::uint32_t v) {
        for (int b = 0; b < 4; ++b) h = (h ^ ((v >> (8 * b)) & 0xFF)) * 1099511628211ull;
    };
    mix(static_cast<std::uint32_t>(r.width));
    mix(static_cast<std::uint32_t>(r.height));
    for (const std::uint32_t v : r.runs) mix(v);
    r.hash = h;
    return r;
}

const std::string* EncodedPictures::find(const PictureRuns& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->key == key) {
            // splice relinks the node without copying it, so the returned pointer stays valid
            // until keep evicts this entry or clear runs.
            entries_.splice(entries_.begin(), entries_, it);
            return &entries_.front().encoded;
        }
    return nullptr;
}

void EncodedPictures::keep(PictureRuns key, std::string encoded) {
    if (capacity_ == 0) return;
    entries_.push_front(Entry{std::move(key), std::move(encoded)});
    bytes_ += entries_.front().bytes();
    // A lone entry larger than kBudgetBytes stays as long as capacity is at least one. An equal
    // key already held is not replaced, so both copies stay until they are evicted.
    while (!entries_.empty() && (entries_.size() > capacity_ || (bytes_ > kBudgetBytes && entries_.size() > 1))) {
        bytes_ -= entries_.back().bytes();
        entries_.pop_back();
    }
}

}  // namespace terminal
