/*
 * Checks the canvas by painting to a headless platform and reading pixels back. The fixture writes
 * small generated pictures into a temporary data folder, from which the canvas loads them as
 * sprites, and each test places them as quads given by an origin and two edge vectors. Expected
 * values are exact colours, pixel counts or painted rows, so a seam, a fringe or a needless
 * repaint shows up as a difference. The last test uses the program's own data folder instead,
 * because it needs a font.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <limits>

#include "platform/headless_platform.h"
#include "platform/temp_folder.h"

namespace redoubt {
namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
// The alpha bits of an ARGB pixel. Sprites need them, but colours read back from the platform are
// compared without them.
constexpr uint32_t kOpaque = 0xFF000000;
// The whole view in units. On the 540 x 960 frame a unit is 540 / 1440 = 0.375 pixels.
constexpr Rect kView{{-720, -1280}, {720, 1280}};

// The origin is the lower left corner, since up points to larger y while pixel rows count
// downwards.
Quad Upright(const Sprite* sprite, Rect area, Color tint = kWhite) {
  return {.sprite = sprite,
          .origin = area.min,
          .across = {area.size().x, 0},
          .up = {0, area.size().y},
          .tint = tint};
}

// How many pixels of a 540 x 960 frame have a colour.
int Count(const HeadlessPlatform& platform, uint32_t color) {
  int count = 0;
  for (int i = 0; i < 540 * 960; ++i) count += platform.PixelAt(i % 540, i / 540) == color;
  return count;
}

class CanvasTest : public testing::Test {
 protected:
  // A sprite with frames of 130 x 100 units.
  const Sprite* MakeSprite(int frames, uint32_t (*pixel)(int x, int y)) {
    const auto id = static_cast<int>(sprites.size());
    const Sprite& sprite = sprites.emplace_back(
        Sprite{.id = id, .file = std::to_string(id), .frames = frames, .size = {130, 100}});
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, 130 * frames, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < image->w * image->h; ++i) {
      // Sets the pixels in one run without regard to row padding, which a surface of 32 bits per
      // pixel does not have.
      static_cast<uint32_t*>(image->pixels)[i] = pixel(i % image->w, i / image->w);
    }
    IMG_SavePNG(image, (folder / sprite.file).c_str());
    SDL_FreeSurface(image);
    return &sprite;
  }

  void DrawOn(Color ground, const std::vector<Quad>& quads, std::optional<Rect> clip = {}) {
    canvas.BeginFrame();
    // Painted before the clip is set, so the ground covers the whole frame even when the quads are
    // confined. A quad without a sprite is plain colour.
    canvas.Draw(Upright(nullptr, Rect::Around({}, {9000, 9000}), ground));
    canvas.SetClip(clip);
    for (const Quad& quad : quads) canvas.Draw(quad);
    canvas.EndFrame();
  }
  void Draw(const std::vector<Quad>& quads) { DrawOn({0, 0, 0}, quads); }

  // Declared before the platform, which is built with its path and destroyed before it.
  TempFolder folder;
  // A deque keeps its elements in place as it grows, so the pointers handed out by MakeSprite stay
  // valid; a vector would move them.
  std::deque<Sprite> sprites;
  HeadlessPlatform platform{{.dataFolder = folder.path()}};
  Canvas& canvas = platform.canvas();
};

TEST_F(CanvasTest, TilesLeaveNoSeamAndFramesDoNotBleed) {
  // The middle frame is red between two green ones, so a sample taken across a frame's border
  // brings in green.
  const Sprite* strip =
      MakeSprite(3, [](int x, int) { return kOpaque | (x / 130 == 1 ? kRed : kGreen); });
  for (const float scale : {1.0F, 0.43F, 2.7F}) {
    const Vec2 size = strip->size * scale;
    std::vector<Quad> tiles;
    // The odd start and scales put tile edges between pixels. At 0.43 a tile is 55.9 units wide,
    // or about 20.96 pixels, so the edges drift against the pixel grid.
    for (Vec2 at{0, -1301.3F}; at.y < kView.max.y; at.y += size.y) {
      for (at.x = -733.7F; at.x < kView.max.x; at.x += size.x) {
        tiles.emplace_back(Upright(strip, {at, at + size})).frame = 1;
      }
    }
    Draw(tiles);
    EXPECT_EQ(Count(platform, kRed), 540 * 960) << "at scale " << scale;
  }
}

TEST_F(CanvasTest, TranslucentPiecesMeetWithoutOverlapping) {
  const Sprite* glass = MakeSprite(1, [](int, int) { return 0x80FFFFFF; });
  Quad left = Upright(glass, {kView.min, {13.3F, kView.max.y}});
  Quad right = Upright(glass, {{13.3F, kView.min.y}, kView.max});
  left.source.max.x = right.source.min.x = 0.3F;
  Draw({left, right});
  // Half-transparent white over black gives 0x80. A column painted by both pieces would come out
  // near 0xC0, and one painted by neither would stay black.
  EXPECT_EQ(Count(platform, 0x808080), 540 * 960);
}

TEST_F(CanvasTest, TurnedPicturesHaveNoDarkFringe) {
  // The empty half is transparent black. If its colour were mixed in at the border, the white
  // picture would show a dark line on the white ground.
  const Sprite* half = MakeSprite(1, [](int x, int) { return x < 65 ? 0xFFFFFFFF : 0; });
  DrawOn(kWhite, {{.sprite = half, .across = {300, 200}, .up = {-200, 300}}});
  for (int i = 0; i < 540 * 960; ++i) ASSERT_GE(platform.PixelAt(i % 540, i / 540) & 0xFF, 0xFDU);
}

TEST_F(CanvasTest, MirrorsTurnsTintsAddsAndGreys) {
  const Sprite* flag = MakeSprite(1, [](int x, int) { return kOpaque | (x < 65 ? kRed : kGreen); });
  const Quad plain = Upright(flag, Rect::Around({}, flag->size));
  const auto changed = [&plain](auto change) {
    Quad quad = plain;
    change(quad);
    return quad;
  };
  // The pixel read, (260, 470), lies about 25 units left of and above the centre, in the red half
  // of the plain flag. Mirroring or a quarter turn brings green there. Over the blue ground, half
  // alpha mixes red and blue, and adding gives both in full. Grey is the weighted brightness of
  // red, 0.299 * 255 = 76 = 0x4C.
  const std::pair<Quad, uint32_t> cases[] = {
      {plain, kRed},
      {changed([](Quad& q) { q.origin.x = 65, q.across.x = -130; }), kGreen},
      {{.sprite = flag, .origin = {50, -65}, .across = {0, 130}, .up = {-100, 0}}, kGreen},
      {changed([](Quad& q) {
         q.tint = {0.5F, 1, 1};
       }),
       0x7F0000},
      {changed([](Quad& q) { q.tint.a = 0.5F; }), 0x7F0080},
      {changed([](Quad& q) { q.additive = true; }), 0xFF00FF},
      {changed([](Quad& q) {
         // Scales the flag about the centre, so that adding is tried on a stretched picture too;
         // the pixel read stays in the red half.
         q.origin = q.origin * 1.7F, q.across = q.across * 1.7F, q.up = q.up * 1.7F;
         q.additive = true;
       }),
       0xFF00FF},
      {changed([](Quad& q) { q.grey = true; }), 0x4C4C4C},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    DrawOn({0, 0, 1}, {cases[i].first});
    EXPECT_EQ(platform.PixelAt(260, 470), cases[i].second) << "case " << i;
  }
}

TEST_F(CanvasTest, HugeQuadsAreClippedAndSenselessOnesIgnored) {
  const Sprite* red = MakeSprite(1, [](int, int) { return kOpaque | kRed; });
  // A diamond reaching a million units each way, which covers the view entirely. The clip of 80
  // units leaves 80 * 0.375 = 30 pixels a side, starting at column 270 and going up from row 479.
  const Quad huge{.sprite = red, .origin = {0, -1e6}, .across = {1e6, 1e6}, .up = {-1e6, 1e6}};
  DrawOn({0, 0, 0}, {huge}, Rect{{0, 0}, {80, 80}});
  EXPECT_EQ(Count(platform, kRed), 30 * 30);
  EXPECT_EQ(platform.PixelAt(270, 479), kRed);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  // An origin and an edge that are not numbers, then two parallel edges that enclose no area. None
  // may leave a mark.
  Draw({{.sprite = red, .origin = {nan, 0}, .across = {9, 0}, .up = {0, 9}},
        {.sprite = red, .across = {nan, 0}, .up = {0, 9}},
        {.sprite = red, .across = {90, 90}, .up = {90, 90}}});
  EXPECT_EQ(Count(platform, kBlack), 540 * 960);
}

TEST_F(CanvasTest, AStretchedPictureIsTheSameUprightAndUpsideDown) {
  // Diagonal stripes, since the two ways up are painted by different code.
  const Sprite* stripes = MakeSprite(1, [](int x, int y) { return kOpaque | (x + y) % 16 * 17; });
  Quad quad = Upright(stripes, kView);
  Draw({quad});
  std::vector<int> column;
  for (int y = 0; y < 960; ++y) column.push_back(static_cast<int>(platform.PixelAt(100, y)));
  // Moving the origin to the opposite edge and reversing up covers the same area upside down, so
  // row y of the first picture is row 959 - y of the second.
  quad.origin += quad.up;
  quad.up = -quad.up;
  Draw({quad});
  for (int y = 0; y < 960; ++y) ASSERT_NEAR(platform.PixelAt(100, 959 - y), column[y], 3) << y;
}

TEST_F(CanvasTest, AWideWindowGetsBars) {
  // The picture stays 300 pixels wide at a height of 400 and is centred: (1000 - 300) / 2 = 350 is
  // its first column and 649 its last.
  platform.Resize({1000, 400});
  DrawOn({1, 0, 0}, {});
  EXPECT_NE(platform.PixelAt(349, 200), kRed);
  EXPECT_EQ(platform.PixelAt(350, 200), kRed);
  EXPECT_EQ(platform.PixelAt(649, 200), kRed);
  EXPECT_NE(platform.PixelAt(650, 200), kRed);
}

std::vector<uint32_t> Picture(const HeadlessPlatform& platform) {
  std::vector<uint32_t> pixels;
  for (int i = 0; i < 540 * 960; ++i) pixels.push_back(platform.PixelAt(i % 540, i / 540));
  return pixels;
}

TEST_F(CanvasTest, OnlyTheRowsOfWhatChangedAreRepaintedAndThePictureIsAsIfPaintedWhole) {
  const Sprite* stripes = MakeSprite(1, [](int x, int y) { return kOpaque | (x + y) % 16 * 17; });
  const Sprite* glass = MakeSprite(1, [](int x, int) { return x < 65 ? 0x80FF0000 : 0x4000FF00; });
  // A turned, translucent pane over a grid of tiles, and another pane in front of the first.
  std::vector<Quad> quads;
  for (float y = -1300; y < 1300; y += 100) {
    for (float x = -720; x < 720; x += 130)
      quads.push_back(Upright(stripes, {{x, y}, {x + 130, y + 100}}));
  }
  quads.push_back(
      {.sprite = glass, .origin = {-300, 200}, .across = {260, 150}, .up = {-150, 260}});
  quads.push_back(Upright(glass, {{-380, 260}, {-120, 460}}, {1, 1, 1, 0.7F}));
  Draw(quads);
  ASSERT_THAT(platform.PaintedRows(), testing::ElementsAre(RowSpan{0, 960}));
  // The same quads again, so there is nothing to repaint.
  Draw(quads);
  EXPECT_THAT(platform.PaintedRows(), testing::IsEmpty());

  // The turned pane moves down; at 0.375 pixels a unit, it covered rows 251 to 405.
  quads[quads.size() - 2].origin.y -= 800;
  Draw(quads);
  const std::span<const RowSpan> rows = platform.PaintedRows();
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_LE(rows[0].top, 251);
  EXPECT_GE(rows[0].bottom, 405);
  // The pane itself covers 154 rows, which leaves room for a few rows of margin but not for a
  // repaint of much more.
  EXPECT_LT(rows[0].bottom - rows[0].top, 160);
  EXPECT_EQ(rows[1].bottom - rows[1].top, rows[0].bottom - rows[0].top);

  // Bands painted on several threads, from scratch, come out the same, once the other canvas has
  // its sprites in the same sizes.
  HeadlessPlatform whole({.dataFolder = folder.path(), .drawing = Threading::Background});
  // The first frame makes the sprites known to the new canvas; the second is painted after waiting
  // for them and is the one compared.
  for (int frame = 0; frame < 2; ++frame) {
    whole.WaitForSprites();
    whole.PaintWholeNextFrame();
    Canvas& fresh = whole.canvas();
    fresh.BeginFrame();
    fresh.Draw(Upright(nullptr, Rect::Around({}, {9000, 9000}), {0, 0, 0}));
    for (const Quad& quad : quads) fresh.Draw(quad);
    fresh.EndFrame();
  }
  EXPECT_EQ(Picture(whole), Picture(platform));
}

TEST(CanvasText, AnOutlineCoversNoLetterAndTheLineIsAsWideAsMeasured) {
  HeadlessPlatform platform({.dataFolder = DataFolder::BesideProgram()});
  Canvas& canvas = platform.canvas();
  const auto draw = [&](float outline) {
    canvas.BeginFrame();
    canvas.Draw(TextLine{"HIHIH", FontFace::Korean, {-720, 0}, 200, {1, 0, 0}, outline, {0, 1, 0}});
    canvas.EndFrame();
    return Count(platform, kRed);
  };
  const int bare_letters = draw(0);
  // Searches a row through the letters from the right for the last red pixel. The text starts at
  // the view's left edge, so that column is also its width.
  int right_edge = 539;
  while (right_edge > 0 && platform.PixelAt(right_edge, 470) != kRed) --right_edge;
  const float measured = canvas.TextWidth("HIHIH", FontFace::Korean) * 200 * 0.375F;
  EXPECT_NEAR(right_edge, measured - 7, 3);  // The last letter has some air after it.

  // An outline painted over a neighbouring letter would take red pixels away, so an equal count
  // shows that the letters lie on top.
  EXPECT_EQ(draw(40), bare_letters);
  EXPECT_GT(Count(platform, kGreen), bare_letters);
}

}  // namespace
}  // namespace redoubt
