#include "psf_font.h"

#include <zlib.h>

#include "platform/data_file.h"

namespace bitmapfont {

namespace {

constexpr std::size_t kMaxFontBytes = 16u << 20;   // compressed or not; console fonts are a few KB

// The font file's bytes, decompressed when it is gzip data (one member or several),
// as they stand otherwise. Read as the program reads its data files: a FIFO or a
// device is refused without waiting on it, and nothing beyond the bound is read.
std::optional<std::vector<std::uint8_t>> readGzip(const std::string& path, std::string& error) {
    platform::DataFile file(path);
    if (!file.isOpen()) {
        // "cannot open" only for a missing file, for which the converter suggests the package.
        const std::string why = platform::describeFailure(file.status(), file.error());
        error = file.status() == platform::DataFile::Status::Missing ? "cannot open " + path + ": " + why
                                                                     : path + " cannot be read: " + why;
        return std::nullopt;
    }
    std::vector<std::uint8_t> raw;
    std::uint8_t chunk[65536];
    while (raw.size() <= kMaxFontBytes) {
        const std::size_t got = file.read(chunk, sizeof chunk);
        raw.insert(raw.end(), chunk, chunk + got);
        if (got < sizeof chunk) break;
    }
    if (raw.size() > kMaxFontBytes) {
        error = path + " is too large for a console font";
        return std::nullopt;
    }
    if (raw.size() < 2 || raw[0] != 0x1F || raw[1] != 0x8B) return raw;

    std::vector<std::uint8_t> data;
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        error = "cannot decompress " + path;
        return std::nullopt;
    }
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        data.insert(data.end(), chunk, chunk + (sizeof chunk - z.avail_out));
        if (data.size() > kMaxFontBytes) {
            inflateEnd(&z);
            error = path + " is too large for a console font";
            return std::nullopt;
        }
        // Another member may follow the end of one, as in concatenated gzip files;
        // anything else after a member is ignored, as gzip itself does.
        if (status == Z_STREAM_END && z.avail_in >= 2 && z.next_in[0] == 0x1F && z.next_in[1] == 0x8B)
            status = inflateReset(&z);
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END) {
        error = "cannot decompress " + path;
        return std::nullopt;
    }
    return data;
}

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 sequence of a PSF2 table; false on a malformed one.
bool nextUtf8(const std::vector<std::uint8_t>& d, std::size_t& at, std::size_t end, char32_t& out) {
    const std::uint8_t lead = d[at];
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || at + extra >= end) return false;
    out = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        if ((d[at + i] & 0xC0) != 0x80) return false;
        out = out << 6 | (d[at + i] & 0x3F);
    }
    at += extra + 1;
    return true;
}

}  // namespace

const std::vector<std::uint8_t>* PsfFont::find(char32_t codepoint, bool primaryOnly) const {
    const auto& table = primaryOnly ? primaryGlyphOf : glyphOf;
    auto it = table.find(codepoint);
    return it == table.end() ? nullptr : &glyphs[it->second];
}

std::optional<PsfFont> readPsfFont(const std::string& path, std::string& error) {
    auto data = readGzip(path, error);
    if (!data) return std::nullopt;
    const std::vector<std::uint8_t>& d = *data;
    PsfFont font;
    font.name = path.substr(path.find_last_of('/') + 1);
    const std::string bad = path + " is not a usable PSF console font: ";

    std::size_t glyphCount = 0, bytesPerGlyph = 0, glyphStart = 0;
    bool hasTable = false, psf2 = false;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        glyphCount = (d[2] & 0x01) ? 512 : 256;
        hasTable = (d[2] & 0x06) != 0;
        bytesPerGlyph = d[3];
        font.height = d[3];
        glyphStart = 4;
    } else if (d.size() >= 32 && le32(d, 0) == 0x864AB572u) {
        psf2 = true;
        glyphStart = le32(d, 8);
        hasTable = (le32(d, 12) & 1) != 0;
        glyphCount = le32(d, 16);
        bytesPerGlyph = le32(d, 20);
        font.height = static_cast<int>(le32(d, 24));
        if (le32(d, 28) != 8) {
            error = bad + "glyphs are not eight dots wide";
            return std::nullopt;
        }
    } else {
        error = bad + "no PSF signature";
        return std::nullopt;
    }
    if (font.height <= 0 || font.height > 64 || bytesPerGlyph != static_cast<std::size_t>(font.height) ||
        glyphCount == 0 || glyphCount > 65536 || glyphStart > d.size() ||
        (d.size() - glyphStart) / bytesPerGlyph < glyphCount) {
        error = bad + "header does not match the file";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < glyphCount; ++i) {
        auto from = d.begin() + static_cast<std::ptrdiff_t>(glyphStart + i * bytesPerGlyph);
        font.glyphs.emplace_back(from, from + static_cast<std::ptrdiff_t>(bytesPerGlyph));
    }
    if (!hasTable) {
        error = bad + "it has no Unicode table";
        return std::nullopt;
    }

    // The table lists, glyph by glyph, the single code points the glyph shows, then
    // optional combining sequences (which we skip), ended by a terminator.
    std::size_t at = glyphStart + glyphCount * bytesPerGlyph;
    for (std::size_t glyph = 0; glyph < glyphCount; ++glyph) {
        bool inSequence = false;
        bool first = true;
        auto add = [&](char32_t cp) {
            if (inSequence) return;
            if (first) font.primaryGlyphOf.emplace(cp, glyph);
            first = false;
            font.glyphOf.emplace(cp, glyph);
        };
        for (;;) {
            if (psf2) {
                if (at >= d.size()) break;
                if (d[at] == 0xFF) { ++at; break; }
                if (d[at] == 0xFE) { inSequence = true; ++at; continue; }
                char32_t cp;
                if (!nextUtf8(d, at, d.size(), cp)) {
                    error = bad + "malformed Unicode table";
                    return std::nullopt;
                }
                add(cp);
            } else {
                if (at + 1 >= d.size()) break;
                const char32_t u = d[at] | d[at + 1] << 8;
                at += 2;
                if (u == 0xFFFF) break;
                if (u == 0xFFFE) { inSequence = true; continue; }
                add(u);
            }
        }
    }
    return font;
}

}  // namespace bitmapfont
