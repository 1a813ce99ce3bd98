// The picture scaled down to a smaller graphics area, worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/fit.h"
#include "platform/raster.h"

namespace {

struct Fit {
    int area_width, area_height, width, height;
};

TEST(PictureFit, KeepsTheShapeAndNeverGrows)
{
    const Fit cases[] = {
        {480, 325, 433, 325},    // an 80 x 25 xterm of 6 x 13 cells: the height decides
        {640, 480, 640, 480},    // exactly the raster
        {1920, 1080, 640, 480},  // larger: the raster's own size
        {320, 1000, 320, 240},   // narrow: the width decides
        {1000, 300, 400, 300},   // wide and low
        {639, 480, 639, 479},    // one pixel short: 639 * 3 / 4 = 479.25
        {600, 400, 533, 400},    // 533.33
        {533, 400, 533, 400},    // 399.75 rounds up, still inside
        {0, 0, 0, 0},
    };
    for (const Fit &c : cases) {
        int w = -1, h = -1;
        picture_fit(c.area_width, c.area_height, &w, &h);
        EXPECT_EQ(w, c.width) << c.area_width << " x " << c.area_height;
        EXPECT_EQ(h, c.height) << c.area_width << " x " << c.area_height;
    }
}

// A window opened at the size found for a display shows the picture whole:
// the size found fits itself again, and lies inside the area.
TEST(PictureFit, ASizeFoundFitsItselfAgain)
{
    for (int w = 1; w <= 700; w++)
        for (int h : {1, 2, 3, 239, 240, 299, 300, 312, 325, 399, 400, 479, 480, 500}) {
            int fw, fh, again_w, again_h;
            picture_fit(w, h, &fw, &fh);
            ASSERT_LE(fw, std::min(w, 640));
            ASSERT_LE(fh, std::min(h, 480));
            picture_fit(fw, fh, &again_w, &again_h);
            ASSERT_EQ(again_w, fw) << w << " x " << h;
            ASSERT_EQ(again_h, fh) << w << " x " << h;
        }
}

// The size texts are drawn for: the picture's as shown, fitted; the raster's
// own below 400 x 300, where a window would show the picture too small for
// texts kept at the font's size (a terminal shows a notice instead).
TEST(PictureShown, AtItsSizeDownToTheLeastElseAtTheRasters)
{
    const Fit cases[] = {
        {416, 312, 416, 312}, {480, 325, 433, 325}, {400, 300, 400, 300}, {400, 299, 640, 480},
        {399, 400, 640, 480}, {10, 10, 640, 480},   {0, 0, 640, 480},     {2000, 2000, 640, 480},
    };
    for (const Fit &c : cases) {
        int w = -1, h = -1;
        picture_shown_at(c.area_width, c.area_height);
        picture_shown_size(&w, &h);
        EXPECT_EQ(w, c.width) << c.area_width << " x " << c.area_height;
        EXPECT_EQ(h, c.height) << c.area_width << " x " << c.area_height;
    }
    picture_shown_at(GFX_WIDTH, GFX_HEIGHT);
}

struct PictureReduced : testing::Test {
    void SetUp() override { std::memset(raster_pixels, 0, sizeof raster_pixels); }
    void put(int x, int y, unsigned char c) { raster_pixels[y * GFX_WIDTH + x] = c; }
};

TEST_F(PictureReduced, AtItsOwnSizeItIsTheRaster)
{
    for (int k = 0; k < GFX_WIDTH * GFX_HEIGHT; k++) raster_pixels[k] = (unsigned char)(k * 7 % 16);
    std::vector<unsigned char> same = picture_reduced(GFX_WIDTH, GFX_HEIGHT);
    ASSERT_EQ(same.size(), sizeof raster_pixels);
    EXPECT_EQ(std::memcmp(same.data(), raster_pixels, sizeof raster_pixels), 0);
}

// At half size every pixel covers a block of 2 x 2.
TEST_F(PictureReduced, ALitPixelWinsOverTheBackgroundAndTheCommonerLitColourOverTheOther)
{
    put(3, 3, 4);                               // one of four lit: block (1, 1)
    put(4, 0, 2), put(5, 0, 2), put(4, 1, 14);  // two green, one yellow: block (2, 0)
    put(6, 0, 2), put(7, 1, 14);                // one each: the higher number, block (3, 0)
    for (int c = 8; c < 12; c++)
        put(c, 0, 1), put(c, 1, 1);  // a filled area stays filled: blocks (4, 0), (5, 0)
    std::vector<unsigned char> half = picture_reduced(320, 240);
    ASSERT_EQ(half.size(), 320u * 240u);
    auto at = [&](int x, int y) { return (int)half[y * 320 + x]; };
    EXPECT_EQ(at(1, 1), 4);
    EXPECT_EQ(at(2, 0), 2);
    EXPECT_EQ(at(3, 0), 14);
    EXPECT_EQ(at(4, 0), 1);
    EXPECT_EQ(at(5, 0), 1);
    int lit = 0;
    for (unsigned char p : half) lit += p != 0;
    EXPECT_EQ(lit, 5) << "nothing else is lit";
}

// 433 x 325, the picture in an 80 x 25 xterm: column x covers the raster's
// columns from x * 640 / 433 up to (x + 1) * 640 / 433, row y its rows from
// y * 480 / 325 up to (y + 1) * 480 / 325. So raster row 100 is row 68 alone
// (67 covers rows 98 and 99, 69 covers 101); raster column 201 is column 136
// alone (135 covers 199 and 200); the pixel (200, 99) falls in the block of
// (135, 67); the last pixel in (432, 324).
TEST_F(PictureReduced, LinesOnePixelWideStayWhereTheyFall)
{
    for (int x = 0; x < GFX_WIDTH; x++) put(x, 100, 15);
    for (int y = 0; y < GFX_HEIGHT; y++) put(201, y, 12);
    put(200, 99, 14);
    put(639, 479, 10);
    std::vector<unsigned char> small = picture_reduced(433, 325);
    ASSERT_EQ(small.size(), 433u * 325u);
    for (int y = 0; y < 325; y++)
        for (int x = 0; x < 433; x++) {
            int want = x == 136 ? 12 : y == 68 ? 15 : 0;
            if (x == 135 && y == 67) want = 14;
            if (x == 432 && y == 324) want = 10;
            ASSERT_EQ(small[y * 433 + x], want) << "(" << x << ", " << y << ")";
        }
}

}  // namespace
