// Reads the committed icon and logo back with nothing but the standard
// library. Viewers forgive a wrong header that Windows' resource compiler and
// Qt's readers may not, so each field is checked against what
// scripts/make-art is meant to write.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Little-endian fields of a whole file; at() throws on a short file, which
// the test reports as a failure rather than reading past the end.
class Bytes {
 public:
  explicit Bytes(const std::string& relative_path) {
    std::ifstream in(std::string(THARVEL_SOURCE_DIR) + "/" + relative_path,
                     std::ios::binary);
    data_.assign(std::istreambuf_iterator<char>(in),
                 std::istreambuf_iterator<char>());
  }
  std::size_t size() const { return data_.size(); }
  std::uint32_t U8(std::size_t at) const {
    return static_cast<unsigned char>(data_.at(at));
  }
  std::uint32_t U16(std::size_t at) const { return U8(at) | U8(at + 1) << 8; }
  std::uint32_t U32(std::size_t at) const {
    return U16(at) | U16(at + 2) << 16;
  }
  std::int32_t I32(std::size_t at) const {
    return static_cast<std::int32_t>(U32(at));
  }

 private:
  std::vector<char> data_;
};

std::uint32_t RowBytes(std::uint32_t width, std::uint32_t bpp) {
  return (width * bpp + 31) / 32 * 4;
}

struct Rgb {
  std::uint32_t r, g, b;
};

// The Windows 16-colour VGA palette, which the 4-bit pictures use.
constexpr std::array<Rgb, 16> kVga = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

void ExpectVgaPalette(const Bytes& file, std::size_t at) {
  for (std::size_t i = 0; i < kVga.size(); ++i) {
    SCOPED_TRACE("palette entry " + std::to_string(i));
    const std::size_t entry = at + 4 * i;  // stored as B, G, R, 0
    EXPECT_EQ(file.U8(entry), kVga[i].b);
    EXPECT_EQ(file.U8(entry + 1), kVga[i].g);
    EXPECT_EQ(file.U8(entry + 2), kVga[i].r);
    EXPECT_EQ(file.U8(entry + 3), 0u);
  }
}

struct IconImage {
  std::uint32_t size;         // width and height
  std::uint32_t colour_byte;  // bColorCount as icons have it: 0 for 256
  std::uint32_t bpp;
  std::uint32_t palette;  // palette entries stored with the image
};

// What the icon holds, in the order Windows expects to find it.
constexpr std::array<IconImage, 5> kIconImages = {{
    {32, 16, 4, 16},
    {16, 16, 4, 16},
    {48, 0, 8, 256},
    {32, 0, 8, 256},
    {32, 2, 1, 2},
}};

constexpr std::size_t kIconDirSize = 6;
constexpr std::size_t kIconEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;

bool AndBit(const Bytes& file, std::size_t mask_at, std::uint32_t size,
            std::uint32_t x, std::uint32_t y_from_top) {
  const std::size_t row = size - 1 - y_from_top;  // rows are bottom-up
  const std::size_t at = mask_at + row * RowBytes(size, 1) + x / 8;
  return (file.U8(at) >> (7 - x % 8) & 1u) != 0;
}

TEST(IconFile, DirectoryListsTheFiveImagesInOrder) {
  const Bytes ico("ui/res/tharvel.ico");
  ASSERT_GE(ico.size(), kIconDirSize + kIconEntrySize * kIconImages.size());
  EXPECT_EQ(ico.U16(0), 0u);  // reserved
  EXPECT_EQ(ico.U16(2), 1u);  // 1 is an icon, 2 a cursor
  ASSERT_EQ(ico.U16(4), kIconImages.size());
  for (std::size_t i = 0; i < kIconImages.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const IconImage& want = kIconImages[i];
    const std::size_t entry = kIconDirSize + kIconEntrySize * i;
    EXPECT_EQ(ico.U8(entry), want.size);
    EXPECT_EQ(ico.U8(entry + 1), want.size);
    EXPECT_EQ(ico.U8(entry + 2), want.colour_byte);
    EXPECT_EQ(ico.U8(entry + 3), 0u);
    EXPECT_EQ(ico.U16(entry + 4), 1u);  // planes
    EXPECT_EQ(ico.U16(entry + 6), want.bpp);
  }
}

TEST(IconFile, EachImageAgreesWithItsEntryAndHasTransparentCorners) {
  const Bytes ico("ui/res/tharvel.ico");
  ASSERT_EQ(ico.U16(4), kIconImages.size());
  // The images follow the directory back to back and end the file.
  std::size_t expected_offset =
      kIconDirSize + kIconEntrySize * kIconImages.size();
  for (std::size_t i = 0; i < kIconImages.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const IconImage& want = kIconImages[i];
    const std::size_t entry = kIconDirSize + kIconEntrySize * i;
    const std::size_t bytes_in_res = ico.U32(entry + 8);
    const std::size_t offset = ico.U32(entry + 12);
    ASSERT_EQ(offset, expected_offset);
    ASSERT_LE(bytes_in_res, ico.size() - offset);
    expected_offset = offset + bytes_in_res;

    EXPECT_EQ(ico.U32(offset), kInfoHeaderSize);
    EXPECT_EQ(ico.I32(offset + 4), static_cast<std::int32_t>(want.size));
    // The height covers the colour image and the AND mask together.
    EXPECT_EQ(ico.I32(offset + 8), static_cast<std::int32_t>(2 * want.size));
    EXPECT_EQ(ico.U16(offset + 12), 1u);
    EXPECT_EQ(ico.U16(offset + 14), want.bpp);
    EXPECT_EQ(ico.U32(offset + 16), 0u);  // BI_RGB: PNG or RLE would not do
    const std::uint32_t clr_used = ico.U32(offset + 32);
    EXPECT_EQ(clr_used == 0 ? 1u << want.bpp : clr_used, want.palette);

    const std::size_t xor_size = RowBytes(want.size, want.bpp) * want.size;
    const std::size_t and_size = RowBytes(want.size, 1) * want.size;
    const std::size_t size_image = ico.U32(offset + 20);
    EXPECT_EQ(size_image, xor_size + and_size);
    ASSERT_EQ(bytes_in_res,
              kInfoHeaderSize + 4 * want.palette + xor_size + and_size);
    if (want.bpp == 4) {
      ExpectVgaPalette(ico, offset + kInfoHeaderSize);
    }

    const std::size_t mask_at =
        offset + kInfoHeaderSize + 4 * want.palette + xor_size;
    const std::uint32_t last = want.size - 1;
    EXPECT_TRUE(AndBit(ico, mask_at, want.size, 0, 0));
    EXPECT_TRUE(AndBit(ico, mask_at, want.size, last, 0));
    EXPECT_TRUE(AndBit(ico, mask_at, want.size, 0, last));
    EXPECT_TRUE(AndBit(ico, mask_at, want.size, last, last));
    EXPECT_FALSE(AndBit(ico, mask_at, want.size, want.size / 2, want.size / 2));
  }
  EXPECT_EQ(expected_offset, ico.size());
}

TEST(LogoFile, IsAnUncompressed111By52SixteenColourBitmap) {
  const Bytes bmp("ui/res/logo.bmp");
  constexpr std::size_t kFileHeaderSize = 14;
  constexpr std::uint32_t kWidth = 111;
  constexpr std::uint32_t kHeight = 52;
  ASSERT_GE(bmp.size(), kFileHeaderSize + kInfoHeaderSize);
  EXPECT_EQ(bmp.U8(0), static_cast<std::uint32_t>('B'));
  EXPECT_EQ(bmp.U8(1), static_cast<std::uint32_t>('M'));
  EXPECT_EQ(bmp.U32(2), bmp.size());
  EXPECT_EQ(bmp.U32(6), 0u);  // reserved

  const std::size_t info = kFileHeaderSize;
  EXPECT_EQ(bmp.U32(info), kInfoHeaderSize);
  EXPECT_EQ(bmp.I32(info + 4), static_cast<std::int32_t>(kWidth));
  // Positive: stored bottom-up.
  EXPECT_EQ(bmp.I32(info + 8), static_cast<std::int32_t>(kHeight));
  EXPECT_EQ(bmp.U16(info + 12), 1u);
  EXPECT_EQ(bmp.U16(info + 14), 4u);
  EXPECT_EQ(bmp.U32(info + 16), 0u);  // BI_RGB
  EXPECT_EQ(bmp.U32(info + 32), 16u);

  const std::size_t palette_at = kFileHeaderSize + kInfoHeaderSize;
  const std::size_t pixels_at = palette_at + 16 * 4;
  const std::size_t pixels_size = RowBytes(kWidth, 4) * kHeight;
  EXPECT_EQ(RowBytes(kWidth, 4), 56u);
  EXPECT_EQ(bmp.U32(10), pixels_at);
  EXPECT_EQ(bmp.U32(info + 20), pixels_size);
  EXPECT_EQ(bmp.size(), pixels_at + pixels_size);
  ExpectVgaPalette(bmp, palette_at);
}

}  // namespace
