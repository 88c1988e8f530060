// Turns draw lists into pixels: in the program's window, or without any display.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/frame_pacer.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace zambro {

// Everything is blended with premultiplied alpha: filtering then leaves no dark fringes, a capture has its
// true transparency, and adding light is the same blend with an alpha of 0.
class GraphicsDevice {
 public:
  // Throws when the window cannot be drawn in.
  explicit GraphicsDevice(SDL_Window* window);
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;
  ~GraphicsDevice();

  // In real pixels, of which a dense display has more than its window's size says.
  glm::ivec2 DrawableSize() const;
  void SetVerticalSync(bool isOn);

  // In the middle of the window, between black bars.
  void Present(const DrawList& list);
  // Whether the last frame made a copy of a texture, or left one of what lies out of view to a later frame.
  // What lies out of view is copied one a frame at most, so a screen that has just appeared takes some frames
  // to settle.
  bool IsCopying() const { return mHasCopied || mAskedAhead; }
  Image Rasterise(const DrawList& list, Pixel background);

  // A texture that the device holds a copy of, with the size of the copy's pixels, smaller copies left out.
  struct HeldCopy {
    std::string_view name;
    glm::ivec2 size;
  };
  std::vector<HeldCopy> HeldCopies() const;

 private:
  // The driver's calls for a texture's smaller copies, which the renderer has none of its own for.
  struct LevelCalls;

  enum class Conversion { Premultiply, Grey, None };

  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  using DeviceTexture = std::unique_ptr<SDL_Texture, TextureDeleter>;

  struct Copy {
    Ref<Texture> original;
    DeviceTexture texture;
    uint32_t version = 0;
    bool isAsStored = false;  // Blocks as the texture stored them.
    uint64_t lastDrawn = 0;   // The frame that last drew the texture, in view or beside it.
  };

  void Clear(Pixel color);
  void Submit(const DrawList& list);
  void LetGoOfUnseenCopies();
  void KeepCopy(const Texture& texture, Shading shading);
  void AskForPixels(const DrawList& list);
  void CopyOneOutOfView();
  bool HasCopy(const Texture& texture, Shading shading) const;
  SDL_Texture* CopyOf(Texture& texture, Shading shading);
  // False when the texture has no pixels to give.
  bool UploadFirst(Texture& texture, Conversion conversion, std::optional<PreparedPixels> prepared,
                   SDL_Texture* copy);
  bool Upload(Texture& texture, Conversion conversion, std::pair<int, int> rows, SDL_Texture* copy);
  // Whether the device keeps smaller copies of the texture.
  bool HasLevels(const Texture& texture) const;
  bool UploadWhole(const Texture& texture, SDL_Texture* copy, const Image& whole,
                   std::span<const Image> smaller);
  static bool UploadWithSmallerCopies(const LevelCalls& gl, SDL_Texture* texture, const Image& whole,
                                      std::span<const Image> copies);
  static bool UploadAsStored(const LevelCalls& gl, SDL_Texture* texture, const StoredPixels& stored,
                             bool withLevels);
  static bool WantsPixelsMadeReady(Shading shading);
  static Conversion ConversionFor(Shading shading);
  static void Convert(std::span<Pixel> pixels, Conversion conversion);

  SDL_Renderer* mRenderer;
  std::unique_ptr<const LevelCalls> mLevelCalls;
  // The compressed formats whose blocks the driver takes as they are.
  std::vector<PixelFormat> mFormatsAsStored;
  glm::ivec2 mLargestTexture{0};  // 0 where the renderer does not say.
  FramePacer mPacer;
  bool mHasVerticalSync = false;
  std::map<std::pair<int32_t, Conversion>, Copy> mCopies;
  uint64_t mFrame = 0;  // Of those presented.
  std::vector<SDL_Vertex> mVertices;
  // Of the last frame: the textures of what lay outside the picture, and whether it made any copy.
  std::vector<std::pair<Ref<Texture>, Shading>> mOutOfView;
  bool mHasCopied = false;
  // What the last frame left out of view, uncopied: its pixels were asked for ahead of its copy.
  Ref<Texture> mAskedAhead;
};

}  // namespace zambro
