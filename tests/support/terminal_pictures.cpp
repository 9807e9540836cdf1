/*
 * Takes the pictures out of a terminal's captured output and decodes them from base64.
 * kittyPictures opens a picture at a chunk whose keys hold a=T, adds the payload of that chunk and
 * of each later one, and closes the picture at the first chunk without m=1. iTerm2Pictures treats
 * each File= sequence as one whole picture. Both use unbase64 for the payload and check the
 * sequence's own fields with GoogleTest expectations along the way.
 */
#include "support/terminal_pictures.h"

#include <gtest/gtest.h>

namespace test_support {

// Each alphabet character adds 6 bits, and a byte is emitted once 8 are held. For example, "TWE="
// goes 19, 22, 4 and gives 77 then 97, which is "Ma"; the '=' is skipped like any other character
// outside the alphabet.
std::vector<std::uint8_t> unbase64(const std::string& text) {
    std::vector<std::uint8_t> out;
    std::uint32_t group = 0;
    int bits = 0;
    for (const char c : text) {
        int v = -1;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        if (v < 0) continue;
        group = group << 6 | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast keeps the low 8 bits, so bits left in group from earlier bytes are dropped;
            // 2 or 4 bits still unused at the end give no byte.
            out.push_back(static_cast<std::uint8_t>(group >> bits));
        }
    }
    return out;
}

std::vector<std::vector<std::uint8_t>> kittyPictures(const std::string& output, std::size_t from) {
    std::vector<std::vector<std::uint8_t>> pictures;
    std::string data;
    bool open = false;
    // Each search starts one past the last match, so every "\x1b_G" after from is visited in
    // order.
    for (std::size_t at = output.find("\x1b_G", from); at != std::string::npos; at = output.find("\x1b_G", at + 1)) {
        // A sequence with no ESC backslash terminator ends the scan, and any picture still open is
        // not returned.
        const std::size_t end = output.find("\x1b\\", at);
        if (end == std::string::npos) break;
        // The text between the 3-character start and the terminator: the keys come before the
        // first ';' and the payload after it.
        const std::string sequence = output.substr(at + 3, end - at - 3);
        const std::size_t semicolon = sequence.find(';');
        const std::string keys = sequence.substr(0, semicolon);
        // A new a=T chunk starts over and drops any picture that was not finished.
        if (keys.find("a=T") != std::string::npos) {
            EXPECT_NE(keys.find("f=100"), std::string::npos) << keys;
            open = true;
            data.clear();
        }
        // Chunks before any a=T, and chunks with no ';' and so no payload, add nothing.
        if (!open || semicolon == std::string::npos) continue;
        data += sequence.substr(semicolon + 1);
        if (keys.find("m=1") == std::string::npos) {
            pictures.push_back(unbase64(data));
            open = false;
        }
    }
    return pictures;
}

std::vector<std::vector<std::uint8_t>> iterm2Pictures(const std::string& output, std::size_t from) {
    std::vector<std::vector<std::uint8_t>> pictures;
    const std::string start = "\x1b]1337;File=";
    for (std::size_t at = output.find(start, from); at != std::string::npos; at = output.find(start, at + 1)) {
        const std::size_t colon = output.find(':', at), end = output.find('\a', at);
        // The arguments end at the first ':' and the payload at BEL; if either is missing, the
        // scan stops.
        if (colon == std::string::npos || end == std::string::npos) break;
        const std::string arguments = output.substr(at + start.size(), colon - at - start.size());
        EXPECT_NE(arguments.find("inline=1"), std::string::npos) << arguments;
        std::vector<std::uint8_t> file = unbase64(output.substr(colon + 1, end - colon - 1));
        // The size argument, followed by ';', must equal the decoded byte count.
        EXPECT_NE(arguments.find("size=" + std::to_string(file.size()) + ";"), std::string::npos) << arguments;
        pictures.push_back(std::move(file));
    }
    return pictures;
}

}  // namespace test_support
