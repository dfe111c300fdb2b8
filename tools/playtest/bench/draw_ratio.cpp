// Our drawing beside SDL's software renderer, frame by frame.

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "platform/drawing/sdl_canvas.h"
#include "platform/headless_platform.h"
#include "platform/sdl_handle.h"
#include "playtest/bench/bench.h"

namespace redoubt {
namespace {

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(channel * 255)); }
SDL_Rect ToRect(PixelBox box) { return {box.left, box.top, box.width(), box.height()}; }

// SDL blends colours that are not premultiplied.
uint32_t Straightened(uint32_t pixel) {
  const uint32_t alpha = std::max(pixel >> 24, 1U);
  const auto channel = [&](int shift) {
    return std::min((pixel >> shift & 0xFF) * 0xFF / alpha, 0xFFU) << shift;
  };
  return (pixel & 0xFF000000) | channel(16) | channel(8) | channel(0);
}

// A display that only notes a frame's patches, and then has SDL alone draw them. SDL is given every
// advantage: the patches are sorted and culled, the textures are ready and filtered to the window's
// size, opaque ones aren't blended, and it doesn't filter.
class SdlYardstick : public Display, private Painter {
 public:
  explicit SdlYardstick(Vec2 pixels)
      : pixels_(pixels),
        surface_(SDL_CreateRGBSurfaceWithFormat(
            0, static_cast<int>(pixels.x), static_cast<int>(pixels.y), 32, SDL_PIXELFORMAT_RGB888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}

  Vec2 Pixels() const override { return pixels_; }
  Painter& BeginFrame() override { return *this; }
  void Present() override {}

  void Replay() {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
    SDL_RenderClear(renderer);
    for (const Call& call : calls_) {
      SDL_RenderSetClipRect(renderer, &call.clip);
      const auto [r, g, b, a] = call.tint;
      if (call.texture == nullptr) {
        SDL_SetRenderDrawColor(renderer, r, g, b, a);
        SDL_SetRenderDrawBlendMode(renderer, call.blending);
        SDL_RenderFillRectF(renderer, &call.to);
        continue;
      }
      SDL_SetTextureColorMod(call.texture, r, g, b);
      SDL_SetTextureAlphaMod(call.texture, a);
      SDL_SetTextureBlendMode(call.texture, call.blending);
      // Without a turn or a flip, this is SDL's plain copy.
      SDL_RenderCopyExF(renderer, call.texture, &call.from, &call.to, call.degrees, nullptr,
                        call.flip);
    }
    SDL_RenderFlush(renderer);
  }

  size_t quads() const { return calls_.size(); }

 private:
  struct Call {
    SDL_Texture* texture;
    SDL_Rect from;
    SDL_FRect to;
    double degrees;
    SDL_RendererFlip flip;
    SDL_Color tint;
    SDL_BlendMode blending;
    SDL_Rect clip;
  };

  void Clear(Color) override {
    calls_.clear();
    textures_.clear();
  }
  void SetClip(PixelBox clip) override { clip_ = clip; }

  void Paint(const PixelPatch& patch) override {
    const Vec2 size{Length(patch.across), Length(patch.down)};
    const Vec2 corner = patch.origin + (patch.across + patch.down - size) / 2;
    const bool mirrored = patch.across.x * patch.down.y < patch.across.y * patch.down.x;
    const bool covers = patch.tint.a == 1 && (!patch.bitmap || patch.bitmap->opaque());
    const Color& tint = patch.tint;
    calls_.push_back({patch.bitmap ? TextureOf(*patch.bitmap) : nullptr,
                      ToRect(patch.source),
                      {corner.x, corner.y, size.x, size.y},
                      Degrees(std::atan2(-patch.down.x, patch.down.y)),
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
                      {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)},
                      patch.additive ? SDL_BLENDMODE_ADD
                      : covers       ? SDL_BLENDMODE_NONE
                                     : SDL_BLENDMODE_BLEND,
                      ToRect(clip_)});
  }

  SDL_Texture* TextureOf(const Bitmap& bitmap) {
    auto& texture = textures_[bitmap.id()];
    if (texture) return texture.get();
    std::vector<uint32_t> pixels(bitmap.row(0), bitmap.row(bitmap.height()));
    std::ranges::transform(pixels, pixels.begin(), Straightened);
    texture.reset(SDL_CreateTexture(
        renderer_.get(), bitmap.opaque() ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
        SDL_TEXTUREACCESS_STREAMING, bitmap.width(), bitmap.height()));
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), bitmap.width() * 4);
    return texture.get();
  }

  Vec2 pixels_;
  SdlHandle<SDL_Surface, SDL_FreeSurface> surface_;
  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  std::unordered_map<uint64_t, SdlHandle<SDL_Texture, SDL_DestroyTexture>> textures_;
  std::vector<Call> calls_;
  PixelBox clip_;
};

}  // namespace

// Our time is all of a frame's drawing, from the walk through the scene on. Both sides draw each
// frame twice and are timed the second time, when their pictures are at hand. Ours is painted whole
// on one thread, as SDL's is, although the game would paint again only what changed.
void MeasureDrawRatio(const Bench& bench) {
  constexpr int kFramesPerLook = 10;
  Timings ours(bench.clock);
  Timings sdl(bench.clock);
  Driver::Options options = bench.options;
  options.drawing = Threading::None;
  Driver game(options);
  SdlYardstick yardstick(bench.options.window);
  SdlCanvas canvas(yardstick, DataFolder(DataFolder::BesideProgram()), Threading::None);
  int frames = 0;
  size_t quads = 0;
  bench.PlayStages(game, [&](const auto& frame) {
    frame();
    if (frames++ % kFramesPerLook != 0) return;
    game.Draw();
    game.platform().WaitForSprites();
    game.platform().PaintWholeNextFrame();
    ours.Time([&] { game.Draw(); });
    Engine::Local<Renderer>().DrawScene(canvas);
    yardstick.Replay();
    sdl.Time([&] { yardstick.Replay(); });
    quads += yardstick.quads();
  });
  const auto looks = static_cast<double>(ours.count());
  Report("quads_per_frame", std::round(static_cast<double>(quads) / looks));
  Report("draw_ms_mean", ours.Sum() / looks);
  Report("sdl_draw_ms_mean", sdl.Sum() / looks);
  Report("draw_ratio", ours.Sum() / sdl.Sum());
}

}  // namespace redoubt
