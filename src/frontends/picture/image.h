#pragma once
// An RGBA picture: width * height pixels, row-major, four bytes each in R, G, B, A
// order; every pixel opaque (A = 255).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/screen_model.h"

namespace picture {

struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    // Makes the picture width x height, contents unspecified but opaque.
    void resize(int w, int h) {
        width = w;
        height = h;
        rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
    }
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    }
    void set(int x, int y, platform::Rgb c) {
        std::uint8_t* p = rgba.data() + offset(x, y);
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    }
    platform::Rgb at(int x, int y) const {
        const std::uint8_t* p = rgba.data() + offset(x, y);
        return {p[0], p[1], p[2]};
    }
};

}  // namespace picture
