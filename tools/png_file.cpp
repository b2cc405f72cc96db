/*
 * Builds a PNG file in memory from a bitmap. FilteredRows turns the pixels into filtered RGBA
 * rows, Deflated packs these as one block of fixed Huffman codes through BitWriter, and ZlibStream
 * adds the header and the Adler-32 sum of the unpacked rows. PutChunk then frames each part with
 * its length and CRC. The filters and the packer depend on each other: the packer finds only
 * repeats of the byte just before, which the filters produce.
 */
#include "tools/png_file.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tools {
namespace {

void PutBigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // One step per bit, lowest bit first, which is why the polynomial is in its reversed form.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes)
    crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : bytes) {
    a = (a + static_cast<unsigned char>(byte)) % 65521;
    // Reducing after each byte keeps both sums below 65521, so each fits its 16-bit half. For the
    // single byte 'a' (97) both are 98, giving 0x00620062.
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Bits as deflate packs them: from the lowest bit of each byte up.
class BitWriter {
 public:
  void Put(std::uint32_t value, int count) {
    // At most 7 bits wait here between calls, so the codes of up to 9 bits used below fit the
    // 32-bit buffer with room to spare.
    pending_ |= value << pending_count_;
    pending_count_ += count;
    while (pending_count_ >= 8) {
      out_ += static_cast<char>(pending_ & 0xFF);
      pending_ >>= 8;
      pending_count_ -= 8;
    }
  }
  // A Huffman code goes in from its highest bit.
  void PutCode(std::uint32_t code, int length) {
    // Put sends the lowest bit first, so the code is mirrored: 110 becomes 011 and its leading 1
    // still goes out first.
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed = (reversed << 1) | ((code >> i) & 1);
    Put(reversed, length);
  }
  std::string Finish() {
    // The last byte is filled up with zero bits.
    if (pending_count_ > 0) out_ += static_cast<char>(pending_ & 0xFF);
    return out_;
  }

 private:
  std::string out_;
  std::uint32_t pending_ = 0;
  int pending_count_ = 0;
};

// A symbol of the fixed literal and length code.
void PutSymbol(BitWriter& bits, int symbol) {
  if (symbol < 144) {
    bits.PutCode(0x30 + symbol, 8);
  } else if (symbol < 256) {
    bits.PutCode(0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    bits.PutCode(symbol - 256, 7);
  } else {
    bits.PutCode(0xC0 + symbol - 280, 8);
  }
}

constexpr int kLengthBases[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtraBits[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kLongestRun = 258;

// A copy of the byte before, `length` long: distance 1 is the fixed code 0.
void PutRun(BitWriter& bits, int length) {
  // Searches down for the largest base not above the length, which must be 3 to 258. Length 20
  // stops at base 19, code 12: symbol 269, then the remainder 1 in 2 extra bits.
  int code = 28;
  while (kLengthBases[code] > length) --code;
  PutSymbol(bits, 257 + code);
  bits.Put(static_cast<std::uint32_t>(length - kLengthBases[code]), kLengthExtraBits[code]);
  bits.PutCode(0, 5);
}

// One final block of the fixed code, with runs of a repeated byte as copies.
std::string Deflated(std::string_view data) {
  BitWriter bits;
  bits.Put(1, 1);  // the final block
  bits.Put(1, 2);  // fixed Huffman codes
  for (std::size_t i = 0; i < data.size();) {
    std::size_t run = 0;
    // The first byte has none before it and goes out as a literal. Five equal bytes thus become
    // one literal and a copy of 4.
    while (i > 0 && i + run < data.size() && run < kLongestRun && data[i + run] == data[i - 1]) {
      ++run;
    }
    // A copy cannot be shorter than 3, so shorter repeats are written as literals.
    if (run >= 3) {
      PutRun(bits, static_cast<int>(run));
      i += run;
    } else {
      PutSymbol(bits, static_cast<unsigned char>(data[i++]));
    }
  }
  PutSymbol(bits, 256);
  return bits.Finish();
}

std::string ZlibStream(std::string_view data) {
  std::string out = "\x78\x01";
  out += Deflated(data);
  PutBigEndian32(out, Adler32(data));
  return out;
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length.
  const std::string typed = std::string(type) + std::string(data);
  out += typed;
  PutBigEndian32(out, Crc32(typed));
}

// The rows with their filters: "up" for a row like the one above, else "sub".
std::string FilteredRows(const Bitmap& image) {
  const auto row_bytes = static_cast<std::size_t>(image.width) * 4;
  std::string rows;
  std::string previous;
  for (int y = 0; y < image.height; ++y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      const std::uint32_t argb = image.argb[static_cast<std::size_t>(y * image.width + x)];
      // Fully transparent pixels become all zero, so colours hidden under them do not break up
      // runs. Others rotate alpha to the end: 0x80112233 becomes 0x11223380.
      const std::uint32_t rgba = (argb >> 24) == 0 ? 0 : (argb << 8) | (argb >> 24);
      PutBigEndian32(row, rgba);
    }
    if (row == previous) {
      rows += '\x02';
      rows += std::string(row_bytes, '\0');
    } else {
      rows += '\x01';
      for (std::size_t i = 0; i < row_bytes; ++i) {
        // Subtracts the same channel of the pixel to the left, modulo 256; the first pixel has
        // none and is stored as it is.
        rows += static_cast<char>(row[i] - (i >= 4 ? row[i - 4] : 0));
      }
    }
    previous = std::move(row);
  }
  return rows;
}

}  // namespace

std::string PngFile(const Bitmap& image) {
  std::string header;
  PutBigEndian32(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian32(header, static_cast<std::uint32_t>(image.height));
  // The length is given because the zero bytes would otherwise end the string early.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
  std::string png = "\x89PNG\r\n\x1A\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", ZlibStream(FilteredRows(image)));
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace tools
