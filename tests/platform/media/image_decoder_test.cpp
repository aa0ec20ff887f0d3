// Downloaded pictures: the header decides the decoder and the size before anything is decoded.
#include "platform/media/image_decoder.h"

#include <gtest/gtest.h>

#include "media_maker.h"

namespace platform {
namespace {

// Takes ints because a value such as 0xFF in a braced list of signed chars would be a narrowing
// error. Appending byte by byte also keeps zero bytes, which a plain C string literal would end
// at.
std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// A real PNG whose header is rewritten to claim another size.
std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string png = promo::MakePng(8, 8, 0x336699);
  for (int i = 0; i < 4; ++i) {
    // A PNG starts with 8 signature bytes, then the IHDR chunk's 4-byte length and 4-byte type, so
    // the width sits at offset 16 and the height at 20, both big-endian. 40000 is 0x9C40 and is
    // stored as 00 00 9C 40. The chunk's checksum is left as it was.
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i) & 255);
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i) & 255);
  }
  return png;
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  const char* type;  // nullptr: not a picture
  int width, height;
};

class ImageHeaders : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ImageHeaders, GiveTypeAndSize) {
  const HeaderCase& c = GetParam();
  const std::optional<ImageHeader> header = ReadImageHeader(c.bytes);
  // Without a type the bytes must give no header at all; returning here keeps the checks below
  // from reading an empty optional.
  if (!c.type) {
    EXPECT_FALSE(header);
    return;
  }
  ASSERT_TRUE(header);
  EXPECT_STREQ(header->type, c.type);
  EXPECT_EQ(header->width, c.width);
  EXPECT_EQ(header->height, c.height);
}

// In the JPEG the first segment's length of 4 counts its own two bytes, so the frame header
// follows right after it; there the height 0x012C (300) comes before the width 0x00C8 (200). GIF
// sizes are little-endian: 40 01 is 320. The BMP width is at offset 18, and its height of -16
// marks rows stored from the top, which must be reported as 16.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ImageHeaders,
    ::testing::Values(
        HeaderCase{"Png", promo::MakePng(30, 20, 0x102030), "PNG", 30, 20},
        HeaderCase{"JpegAfterAnAppSegment",
                   Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x01, 0x2C,
                          0x00, 0xC8, 0x03}),
                   "JPG", 200, 300},
        HeaderCase{"Gif", std::string("GIF89a") + Bytes({0x40, 0x01, 0xF0, 0x00}), "GIF", 320, 240},
        HeaderCase{"BmpStoredTopDown",
                   std::string("BM") + std::string(16, '\0') + Bytes({0x10, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF}), "BMP",
                   16, 16},
        HeaderCase{"Svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>", nullptr, 0, 0},
        HeaderCase{"CutJpeg", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x00}), nullptr, 0, 0},
        HeaderCase{"Empty", "", nullptr, 0, 0}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST(ImageDecoder, DecodesThePictureItsHeaderNames) {
  std::string error;
  const auto image = DecodeImage(promo::MakePng(30, 20, 0x102030), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 30);
  EXPECT_EQ(image->height, 20);
  // Four bytes a pixel with no row padding: 2400 bytes.
  EXPECT_EQ(image->rgba.size(), 30u * 20u * 4u);
}

// Decoded at four bytes a pixel, 40000x40000 would need 6.4 GB, so the limit has to act on the
// header alone. A side of 0 falls below the lower bound of 1.
TEST(ImageDecoder, ASmallFileClaimingAHugePictureIsRefusedUndecoded) {
  std::string error;
  EXPECT_FALSE(DecodeImage(PngClaiming(40000, 40000), &error));
  EXPECT_EQ(error, "picture of 40000x40000 is refused (1 to 4096 a side)");
  EXPECT_FALSE(DecodeImage(PngClaiming(0, 10), &error));
  EXPECT_FALSE(DecodeImage("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>", &error));
  EXPECT_EQ(error, "not a PNG, JPEG, GIF or BMP picture");
}

}  // namespace
}  // namespace platform
