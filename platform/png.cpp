/*
 * Packs a picture of one colour number a byte into a 4-bit palette PNG, built whole in memory. The
 * rows are deflated in one zlib call, then wrapped in length-and-checksum chunks. An empty result
 * means compression failed, and the writer then returns before opening a file.
 */
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace {

void put32(std::string &out, unsigned long v)
{
    // Most significant byte first, as PNG requires: 640 becomes 00 00 02 80.
    for (int shift = 24; shift >= 0; shift -= 8) out += (char)((v >> shift) & 0xFF);
}

void chunk(std::string &out, const char type[5], const std::string &data)
{
    put32(out, data.size());
    // The CRC covers type and data but not the length, so these two are joined first.
    std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, crc32(0, reinterpret_cast<const Bytef *>(body.data()), (uInt)body.size()));
}

}  // namespace

std::string png_encode(const unsigned char *pixels, int width, int height, const unsigned char palette[16][3])
{
    std::string header;
    put32(header, (unsigned long)width);
    put32(header, (unsigned long)height);
    header += std::string("\x04\x03\x00\x00\x00", 5);  // 4 bits a pixel, palette, no interlace
    std::string plte;
    for (int c = 0; c < 16; c++)
        for (int k = 0; k < 3; k++) plte += (char)palette[c][k];
    // Each row: filter 0, then two pixels a byte, the left one high.
    int row_bytes = (width + 1) / 2;
    // The zero fill supplies the filter bytes and lets pixels be ORed in: at width 5 a row takes 1
    // + 3 bytes, its last half byte left 0.
    std::vector<unsigned char> raw((size_t)height * (row_bytes + 1), 0);
    for (int y = 0; y < height; y++) {
        unsigned char *row = &raw[(size_t)y * (row_bytes + 1) + 1];
        for (int x = 0; x < width; x++)
            row[x / 2] |= (unsigned char)((pixels[(size_t)y * width + x] & 15) << (x % 2 ? 0 : 4));
    }
    uLongf packed_size = compressBound((uLong)raw.size());
    std::vector<unsigned char> packed(packed_size);
    // packed_size goes in as the buffer's capacity and comes back as the length used.
    if (compress2(packed.data(), &packed_size, raw.data(), (uLong)raw.size(), 6) != Z_OK) return {};
    std::string out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", header);
    chunk(out, "PLTE", plte);
    chunk(out, "IDAT", std::string(reinterpret_cast<char *>(packed.data()), packed_size));
    chunk(out, "IEND", "");
    return out;
}

bool png_write(const std::string &path, const unsigned char *pixels, int width, int height,
               const unsigned char palette[16][3])
{
    std::string bytes = png_encode(pixels, width, height, palette);
    std::string part = path + ".part";
    FILE *f = bytes.empty() ? nullptr : std::fopen(part.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a short write; buffered bytes may fail only
    // here.
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(part.c_str(), path.c_str()) == 0) return true;
    std::remove(part.c_str());
    return false;
}
