// The pictures, the icon, the string and the application resource of the
// installer's resources.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>

#include "platform/gui/image.h"
#include "platform/gui/resmgr.h"
#include "res.h"

namespace {

// Checks the installer's pictures, its icon, one string and the application record, both through
// the GUI classes and in the raw bytes of the embedded images. Le16 and Le32 put header fields
// together from single bytes, lowest first, so neither the alignment of the data nor the byte
// order of the machine matters: the bytes 0x4C 0x01 give 76 + 1 * 256 = 332. The picture tests
// reach an image by its resource id and by its system id and expect the same record from both.
unsigned Le16(const unsigned char* p) { return p[0] | p[1] << 8; }
std::uint32_t Le32(const unsigned char* p) { return Le16(p) | std::uint32_t(Le16(p + 2)) << 16; }

struct CopyPicture {
  // The two numberings are independent: resource bitmap 256 is system bitmap 257, while 259 has
  // the same number in both.
  unsigned short bitmapId, systemId;
  long width, height;
};

class ResCopyPicture : public testing::TestWithParam<CopyPicture> {};

TEST_P(ResCopyPicture, IsAnUncompressedSixteenColourBitmap) {
  const CopyPicture& p = GetParam();
  EXPECT_EQ(Bitmap(ResId(p.bitmapId)).GETSIZEPIXEL(), Size(p.width, p.height));
  // Compares pointers, so both lookups must lead to one shared record and not to two equal copies.
  EXPECT_EQ(RESMGR::FindImage(ResId(p.bitmapId, RSC_BITMAP)),
            RESMGR::FindSystemImage(false, p.systemId));

  const SystemImage* image = RESMGR::FindSystemImage(false, p.systemId);
  ASSERT_NE(image, nullptr);
  // 54 bytes are the 14 of the file header and the 40 of the info header. The fields read below
  // end at byte 49, so this check keeps every read inside the data.
  ASSERT_GT(image->size, 54u);
  const unsigned char* bmp = image->data;
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  EXPECT_EQ(Le32(bmp + 18), std::uint32_t(p.width));
  // The height is stored as a positive number, which in a BMP means that the rows run from bottom
  // to top.
  EXPECT_EQ(Le32(bmp + 22), std::uint32_t(p.height));
  EXPECT_EQ(Le16(bmp + 28), 4u);   // bits per pixel
  EXPECT_EQ(Le32(bmp + 30), 0u);   // no compression
  EXPECT_EQ(Le32(bmp + 46), 16u);  // colour table entries
  // The pixels must start right after the colour table of 16 entries with 4 bytes each, at byte 14
  // + 40 + 64 = 118.
  EXPECT_EQ(Le32(bmp + 10), 14u + 40u + 16u * 4u);
}

INSTANTIATE_TEST_SUITE_P(All, ResCopyPicture,
                         testing::Values(CopyPicture{256, 257, 332, 263},
                                         CopyPicture{257, 258, 332, 263},
                                         CopyPicture{259, 259, 332, 262}),
                         [](const testing::TestParamInfo<CopyPicture>& info) {
                           // The resource id makes the test name, for example Bitmap256. It has to
                           // differ between the cases, since gtest rejects duplicate names.
                           return "Bitmap" + std::to_string(info.param.bitmapId);
                         });

TEST(ResImages, LogoIsTheSystemBitmap256) {
  const SystemImage* logo = RESMGR::FindSystemImage(false, 256);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(Le32(logo->data + 18), 331u);
  EXPECT_EQ(Le32(logo->data + 22), 138u);
  EXPECT_EQ(Le16(logo->data + 28), 4u);
  // FromSystemBitmap takes the system id; resource id 256 would lead to a different picture, 332
  // by 263.
  EXPECT_EQ(Bitmap::FromSystemBitmap(256).GETSIZEPIXEL(), Size(331, 138));
}

// The resource ids skip 258, yet a system bitmap 258 exists and belongs to resource 257. A lookup
// that confused the two numberings would find a picture here.
TEST(ResImages, ThereIsNoBitmap258) {
  EXPECT_EQ(RESMGR::FindImage(ResId(258, RSC_BITMAP)), nullptr);
  // A missing bitmap gives an empty object with size 0 by 0 instead of an error.
  EXPECT_EQ(Bitmap(ResId(258)).GETSIZEPIXEL(), Size(0, 0));
}

TEST(ResImages, IconHasSixteenColoursAndATransparencyMask) {
  const IconICON_APP icon(ResId(ICON_APP), 1);
  EXPECT_EQ(icon.GETSIZEPIXEL(), Size(32, 32));
  EXPECT_EQ(RESMGR::FindImage(ResId(256, RSC_ICON)), RESMGR::FindSystemImage(true, 260));

  const SystemImage* ico = RESMGR::FindSystemImage(true, 260);
  ASSERT_NE(ico, nullptr);
  // The directory header takes 6 bytes, and the first icon's entry follows it.
  const unsigned char* entry = ico->data + 6;
  EXPECT_EQ(Le16(ico->data + 2), 1u);  // an icon
  EXPECT_EQ(entry[0], 32);
  EXPECT_EQ(entry[1], 32);
  EXPECT_EQ(entry[2], 16);         // colours
  EXPECT_EQ(Le16(entry + 6), 4u);  // bits per pixel
  // The entry holds the offset of the image at byte 12 and its length at byte 8. No file header
  // precedes the image, so its fields lie 14 bytes earlier than in a BMP file. The length is 40 +
  // 64 + 512 + 128 = 744 bytes, from rows of 16 bytes for the colours and 4 for the mask.
  const unsigned char* dib = ico->data + Le32(entry + 12);
  EXPECT_EQ(Le32(dib + 8), 64u);  // colour rows and mask rows
  EXPECT_EQ(Le16(dib + 14), 4u);
  // Header, colour table, 4-bit rows and 1-bit mask rows.
  EXPECT_EQ(Le32(entry + 8), 40u + 64u + 32u * 16u + 32u * 4u);

  ASSERT_NE(icon.Image(), nullptr);
  const QImage& pixels = *icon.Image();
  // Alpha 0 where the mask is set and 255 elsewhere shows that the mask was applied when the icon
  // was decoded.
  EXPECT_EQ(qAlpha(pixels.pixel(0, 0)), 0);   // outside the diskette
  EXPECT_EQ(qAlpha(pixels.pixel(31, 0)), 0);  // its cut corner
  EXPECT_EQ(qAlpha(pixels.pixel(16, 20)), 255);
}

TEST(ResImages, OutOfMemoryString) {
  const StringS_OutOfMemory text(ResId(S_OutOfMemory), 1);
  EXPECT_STREQ(text.GetStr(), "out of memory");
}

TEST(ResImages, ApplicationResource) {
  const ApplicationResource* app = RESMGR::FindApplication(ResId(256, RSC_APPLICATION));
  ASSERT_NE(app, nullptr);
  // The record names no font face, only the numeric attributes that follow, so users of it must
  // expect a null pointer here.
  EXPECT_EQ(app->fontFace, nullptr);
  EXPECT_EQ(app->fontFamily, 5);
  EXPECT_EQ(app->fontWeight, 3);
  EXPECT_EQ(app->fontCharSet, 0);
  EXPECT_EQ(app->fontPitch, 0);
  EXPECT_EQ(app->fontWidth, 0);
  EXPECT_EQ(app->fontHeight, 12);
  EXPECT_TRUE(app->look3d);
}

}  // namespace
