#include "platform/render/graphics_device.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <ranges>
#include <stdexcept>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/render/gl_function.h"

namespace zambro {
namespace {

constexpr int kFull = 255;
constexpr int kRowsPerUpload = 64;
// Ten seconds at sixty frames a second: longer than a pop-up or a turn of the pages is shut.
constexpr uint64_t kFramesBeforeLettingGo = 600;
// Leans towards the larger of two shrunken copies, which is sharper.
constexpr float kDetailBias = -0.5f;

// The compressed formats that go to the driver as they are stored, where it lists them. Only those without
// alpha: the device blends premultiplied, and cannot premultiply blocks that it does not decode. The others
// are decoded by the game.
constexpr std::array kFormatsAsStored = {
    std::pair{PixelFormat::Bc1, GLenum{GL_COMPRESSED_RGB_S3TC_DXT1_EXT}}};

[[noreturn]] void Fail(std::string_view action) {
  throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Whether the box from `low` to `high` reaches into the picture.
bool Overlaps(Vec2 low, Vec2 high, Vec2 size) {
  return high.x > 0.f && high.y > 0.f && low.x < size.x && low.y < size.y;
}

// 0 for what is no number.
float InUnitRange(float value) { return value > 0.f ? std::min(value, 1.f) : 0.f; }

uint8_t ToByte(float share) {
  // NOLINTNEXTLINE(*-roundings): the value is never negative.
  return static_cast<uint8_t>(InUnitRange(share) * kFull + 0.5f);
}

void TurnGrey(Pixel& pixel) {
  constexpr int kRed = 77, kGreen = 150, kBlue = 29;
  pixel.r = pixel.g = pixel.b =
      (kRed * pixel.r + kGreen * pixel.g + kBlue * pixel.b) / (kRed + kGreen + kBlue);
}

// Added light has colour but no alpha, and would be lost unless it is given some.
void Unpremultiply(Pixel& pixel) {
  if (pixel.a == kFull) return;
  pixel.a = std::max({pixel.a, pixel.r, pixel.g, pixel.b});
  if (pixel.a == 0) return;
  pixel.r = pixel.r * kFull / pixel.a;
  pixel.g = pixel.g * kFull / pixel.a;
  pixel.b = pixel.b * kFull / pixel.a;
}

SDL_Color Shade(Color color, Shading shading) {
  Pixel pixel{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  if (shading == Shading::Grey) TurnGrey(pixel);
  if (shading != Shading::Premultiplied) pixel = Premultiplied(pixel);
  return {pixel.r, pixel.g, pixel.b, shading == Shading::Additive ? uint8_t{0} : pixel.a};
}

}  // namespace

// Those of the context current as the device is made. The renderer lends its texture for them.
struct GraphicsDevice::LevelCalls {
  decltype(&glPixelStorei) store = GlFunction<decltype(&glPixelStorei)>("glPixelStorei");
  decltype(&glTexImage2D) define = GlFunction<decltype(&glTexImage2D)>("glTexImage2D");
  decltype(&glTexSubImage2D) fill = GlFunction<decltype(&glTexSubImage2D)>("glTexSubImage2D");
  decltype(&glTexParameteri) setInt = GlFunction<decltype(&glTexParameteri)>("glTexParameteri");
  decltype(&glTexParameterf) setFloat = GlFunction<decltype(&glTexParameterf)>("glTexParameterf");
  decltype(&glGetTexParameteriv) getInt = GlFunction<decltype(&glGetTexParameteriv)>("glGetTexParameteriv");
  decltype(&glGetError) takeError = GlFunction<decltype(&glGetError)>("glGetError");
  decltype(&glGetIntegerv) getState = GlFunction<decltype(&glGetIntegerv)>("glGetIntegerv");
  PFNGLCOMPRESSEDTEXIMAGE2DPROC defineCompressed =
      GlFunction<PFNGLCOMPRESSEDTEXIMAGE2DPROC>("glCompressedTexImage2D");
  // Null where the driver cannot be told of all the levels at once.
  PFNGLTEXSTORAGE2DPROC makeRoom = SDL_GL_ExtensionSupported("GL_ARB_texture_storage") == SDL_TRUE
                                       ? GlFunction<PFNGLTEXSTORAGE2DPROC>("glTexStorage2D")
                                       : nullptr;

  bool AreThere() const {
    return store != nullptr && define != nullptr && fill != nullptr && setInt != nullptr &&
           setFloat != nullptr && getInt != nullptr && takeError != nullptr;
  }

  // Those of `kFormatsAsStored` that the driver lists.
  std::vector<PixelFormat> FormatsAsStored() const {
    if (!AreThere() || getState == nullptr || defineCompressed == nullptr) return {};
    GLint count = 0;
    getState(GL_NUM_COMPRESSED_TEXTURE_FORMATS, &count);
    std::vector<GLint> listed(static_cast<size_t>(std::max(count, 0)));
    if (!listed.empty()) getState(GL_COMPRESSED_TEXTURE_FORMATS, listed.data());
    std::vector<PixelFormat> formats;
    for (const auto& [format, name] : kFormatsAsStored) {
      if (std::ranges::find(listed, static_cast<GLint>(name)) != listed.end()) formats.push_back(format);
    }
    return formats;
  }
};

namespace {

// Where a texture's levels are all filled in: it samples them, leaning towards the sharper.
void UseLevels(const auto& gl, int count) {
  gl.setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, count - 1);
  if (count == 1) return;
  gl.setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl.setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kDetailBias);
}

}  // namespace

void GraphicsDevice::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

// The renderer's own texture is a single pixel, which this replaces with every level. The driver could make
// the smaller copies itself, but a software one then compiles a shader for each texture, which costs more
// than the averaging. Where it can, the driver is told of every level before the first is filled, so that it
// makes room for them once: otherwise it keeps each level apart and copies them all together at the first
// draw. False when the texture cannot be lent or the driver refuses a level.
bool GraphicsDevice::UploadWithSmallerCopies(const LevelCalls& gl, SDL_Texture* texture, const Image& whole,
                                             std::span<const Image> copies) {
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
  while (gl.takeError() != GL_NO_ERROR) {
  }
  const auto levels = static_cast<int>(copies.size());
  // A texture copied again after a paste has its room already.
  GLint hasRoom = GL_FALSE;
  if (gl.makeRoom != nullptr) {
    gl.getInt(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_FORMAT, &hasRoom);
    if (hasRoom == GL_FALSE) {
      gl.makeRoom(GL_TEXTURE_2D, levels + 1, GL_RGBA8, whole.Width(), whole.Height());
      // Or each level kept apart, as below.
      hasRoom = gl.takeError() == GL_NO_ERROR ? GL_TRUE : GL_FALSE;
    }
  }
  // The renderer leaves the row length of its last upload set.
  gl.store(GL_UNPACK_ROW_LENGTH, 0);
  for (int level = 0; level <= levels; ++level) {
    const Image& image = level == 0 ? whole : copies[level - 1];
    const void* pixels = image.Pixels().data();
    if (hasRoom == GL_TRUE) {
      gl.fill(GL_TEXTURE_2D, level, 0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
      gl.define(GL_TEXTURE_2D, level, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                pixels);
    }
  }
  UseLevels(gl, levels + 1);
  const bool isWhole = gl.takeError() == GL_NO_ERROR;
  SDL_GL_UnbindTexture(texture);
  return isWhole;
}

// Blocks that the driver samples as they are replace the renderer's single pixel, as above, and hold an
// eighth of the memory of plain pixels. Without smaller levels, a trilinear texture is drawn bilinear.
bool GraphicsDevice::UploadAsStored(const LevelCalls& gl, SDL_Texture* texture, const StoredPixels& stored,
                                    bool withLevels) {
  const auto format =
      std::ranges::find(kFormatsAsStored, stored.Format(), &decltype(kFormatsAsStored)::value_type::first);
  if (format == kFormatsAsStored.end() || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
  while (gl.takeError() != GL_NO_ERROR) {
  }
  const int levels = withLevels ? stored.LevelCount() : 1;
  for (int level = 0; level < levels; ++level) {
    const std::string_view blocks = stored.Blocks(level);
    gl.defineCompressed(GL_TEXTURE_2D, level, format->second, stored.LevelWidth(level),
                        stored.LevelHeight(level), 0, static_cast<GLsizei>(blocks.size()), blocks.data());
  }
  UseLevels(gl, levels);
  const bool isWhole = gl.takeError() == GL_NO_ERROR;
  SDL_GL_UnbindTexture(texture);
  return isWhole;
}

GraphicsDevice::GraphicsDevice(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Never the software renderer, which crashes on large rotated quads.
  mRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (mRenderer == nullptr) Fail("draw with OpenGL");
  SDL_SetRenderDrawBlendMode(mRenderer, PremultipliedBlend());
  mLevelCalls = std::make_unique<const LevelCalls>();
  mFormatsAsStored = mLevelCalls->FormatsAsStored();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(mRenderer, &info) == 0)
    mLargestTexture = {info.max_texture_width, info.max_texture_height};
}

GraphicsDevice::~GraphicsDevice() {
  mCopies.clear();
  SDL_DestroyRenderer(mRenderer);
}

glm::ivec2 GraphicsDevice::DrawableSize() const {
  glm::ivec2 size(1);
  SDL_GetRendererOutputSize(mRenderer, &size.x, &size.y);
  return size;
}

void GraphicsDevice::SetVerticalSync(bool isOn) {
  if (std::exchange(mHasVerticalSync, isOn) != isOn) SDL_RenderSetVSync(mRenderer, isOn ? 1 : 0);
}

void GraphicsDevice::Present(const DrawList& list) {
  const glm::ivec2 margin = DrawableSize() - list.Size();
  const SDL_Rect viewport{margin.x / 2, margin.y - margin.y / 2, list.Size().x, list.Size().y};
  SDL_RenderSetViewport(mRenderer, &viewport);
  Clear(kOpaqueBlack);
  Submit(list);
  CopyOneOutOfView();
  SDL_RenderPresent(mRenderer);
  mPacer.Presented();
  ++mFrame;
}

Image GraphicsDevice::Rasterise(const DrawList& list, Pixel background) {
  Image image(list.Size().x, list.Size().y);
  // Destroying the target makes the window the target again.
  const DeviceTexture target(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                               image.Width(), image.Height()));
  if (!target || SDL_SetRenderTarget(mRenderer, target.get()) != 0) Fail("draw off the screen");
  Clear(background);
  Submit(list);
  const auto pitch = static_cast<int>(image.Width() * sizeof(Pixel));
  if (SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Pixels().data(), pitch) != 0) {
    Fail("read the picture");
  }
  if (background.a != kFull) std::ranges::for_each(image.Pixels(), Unpremultiply);
  return image;
}

void GraphicsDevice::Clear(Pixel color) {
  SDL_SetRenderDrawColor(mRenderer, color.r, color.g, color.b, color.a);
  SDL_RenderClear(mRenderer);
}

// What lies wholly outside the picture, as the pages of a pager do that wait beside the screen, is not drawn,
// and its texture waits for its copy. So the first frames of a screen make only the copies that they show.
void GraphicsDevice::Submit(const DrawList& list) {
  LetGoOfUnseenCopies();
  mOutOfView.clear();
  mHasCopied = false;
  AskForPixels(list);

  const Vec2 size = list.Size();
  const std::span points = list.Points();
  for (const DrawList::Call& call : list.Calls()) {
    mVertices.clear();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const uint32_t index : list.Indices().subspan(call.firstIndex, call.indexCount)) {
      const DrawList::Point& point = points[index];
      low = glm::min(low, point.position);
      high = glm::max(high, point.position);
      mVertices.push_back({{point.position.x, size.y - point.position.y},
                           Shade(point.color, call.shading),
                           {InUnitRange(point.uv.x), 1.f - InUnitRange(point.uv.y)}});
    }
    if (!Overlaps(low, high, size)) {
      if (call.texture) {
        mOutOfView.emplace_back(call.texture, call.shading);
        KeepCopy(*call.texture, call.shading);
      }
      continue;
    }

    SDL_Texture* texture = call.texture ? CopyOf(*call.texture, call.shading) : nullptr;
    if (call.texture && texture == nullptr) continue;
    SDL_RenderGeometry(mRenderer, texture, mVertices.data(), static_cast<int>(mVertices.size()), nullptr, 0);
  }
}

// A destroyed texture's copy goes at once. So does one that no frame has drawn, in view or beside it, for a
// while, where its texture can read its pixels again: a page that only sprites drew, which no cache lets go
// of while the scene lasts, then holds no memory once no screen shows it. The first frame that draws it again
// copies it again, as it did the first time.
void GraphicsDevice::LetGoOfUnseenCopies() {
  for (auto entry = mCopies.begin(); entry != mCopies.end();) {
    Copy& copy = entry->second;
    // One that the device could not make stays, so that the failure is not said again.
    const bool isUnseen = copy.original && copy.texture && mFrame - copy.lastDrawn > kFramesBeforeLettingGo &&
                          copy.original->CanReadPixelsAgain();
    if (isUnseen && entry->first.second == Conversion::Premultiply) copy.original->ForgetCopy();
    entry = !copy.original || isUnseen ? mCopies.erase(entry) : std::next(entry);
  }
}

void GraphicsDevice::KeepCopy(const Texture& texture, Shading shading) {
  const auto found = mCopies.find({texture.Id(), ConversionFor(shading)});
  if (found != mCopies.end()) found->second.lastDrawn = mFrame;
}

std::vector<GraphicsDevice::HeldCopy> GraphicsDevice::HeldCopies() const {
  std::vector<HeldCopy> held;
  for (const Copy& copy : std::views::values(mCopies)) {
    if (copy.original && copy.texture)
      held.push_back({copy.original->Name(), {copy.original->Width(), copy.original->Height()}});
  }
  return held;
}

// The textures in view have their pixels made ready in the background from the first list that has them,
// all at once and in the order that the list draws them, so that the background works ahead of the copies.
void GraphicsDevice::AskForPixels(const DrawList& list) {
  for (const DrawList::Call& call : list.Calls()) {
    if (!call.texture || call.texture->WasAskedToMakeReady() || !WantsPixelsMadeReady(call.shading)) continue;
    const Rect bounds = list.BoundsOf(call);
    if (Overlaps(bounds.Min(), bounds.Max(), list.Size()))
      call.texture->MakeReadyInBackground(mFormatsAsStored);
  }
}

// A frame that made no copy of its own makes one for what waits out of view, so that it is at hand before it
// comes into view: a large page could take longer than a frame. Their pixels are asked for one at a time, the
// next as soon as one is copied, so that pixels made ready for what no frame shows yet do not pile up.
void GraphicsDevice::CopyOneOutOfView() {
  // One asked for that has since left the list, with the screen that had it, lets its pixels go.
  if (const Ref<Texture> ahead = std::exchange(mAskedAhead, nullptr);
      ahead &&
      std::ranges::none_of(mOutOfView, [&ahead](const auto& entry) { return entry.first == ahead; })) {
    ahead->ForgetPrepared();
  }
  for (const auto& [texture, shading] : mOutOfView) {
    if (!texture || HasCopy(*texture, shading)) continue;
    if (WantsPixelsMadeReady(shading)) texture->MakeReadyInBackground(mFormatsAsStored);
    // A spare frame does not wait for the background.
    if (mHasCopied || !texture->IsReadyToCopy()) {
      mAskedAhead = texture;
      return;
    }
    CopyOf(*texture, shading);
  }
}

bool GraphicsDevice::HasCopy(const Texture& texture, Shading shading) const {
  const auto found = mCopies.find({texture.Id(), ConversionFor(shading)});
  return found != mCopies.end() && found->second.original;
}

// Null for a texture that the device cannot hold, which is logged once.
SDL_Texture* GraphicsDevice::CopyOf(Texture& texture, Shading shading) {
  const Conversion conversion = ConversionFor(shading);
  Copy& copy = mCopies[{texture.Id(), conversion}];
  // Blocks copied as they are stored are not filled in again: a paste makes a copy of plain pixels.
  if (copy.original && copy.isAsStored && copy.version != texture.Version()) copy = {};
  if (!copy.original) {
    mHasCopied = true;
    copy.original = texture;
    std::optional<PreparedPixels> prepared;
    if (conversion == Conversion::Premultiply) prepared = texture.TakePrepared();
    texture.ForgetPrepared();
    copy.isAsStored = prepared && prepared->asStored;
    // Room for a texture with smaller copies, or of blocks as they are stored, is made as it is filled.
    const glm::ivec2 side =
        HasLevels(texture) || copy.isAsStored ? glm::ivec2(1) : glm::ivec2(texture.Width(), texture.Height());
    copy.texture.reset(
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side.x, side.y));
    if (!copy.texture) {
      engine_log::Error(fmt::format("the texture '{}' cannot be drawn: {}", texture.Name(), SDL_GetError()));
      texture.ForgetPrepared();
      return nullptr;
    }
    SDL_SetTextureBlendMode(copy.texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(copy.texture.get(), texture.Filter() == TextureFilter::Point
                                                    ? SDL_ScaleModeNearest
                                                    : SDL_ScaleModeLinear);
    if (!UploadFirst(texture, conversion, std::move(prepared), copy.texture.get())) {
      copy.texture = nullptr;
      return nullptr;
    }
  } else if (copy.texture && copy.version != texture.Version()) {
    Upload(texture, conversion, texture.RowsChangedSince(copy.version), copy.texture.get());
  }
  copy.version = texture.Version();
  copy.lastDrawn = mFrame;
  return copy.texture.get();
}

// One too large for the driver is left to the renderer, which says so.
bool GraphicsDevice::HasLevels(const Texture& texture) const {
  const bool fits = (mLargestTexture.x <= 0 || texture.Width() <= mLargestTexture.x) &&
                    (mLargestTexture.y <= 0 || texture.Height() <= mLargestTexture.y);
  return texture.Filter() == TextureFilter::Trilinear && mLevelCalls->AreThere() && fits;
}

// The whole picture, and for a trilinear texture its smaller copies.
bool GraphicsDevice::UploadWhole(const Texture& texture, SDL_Texture* copy, const Image& whole,
                                 std::span<const Image> smaller) {
  if (HasLevels(texture)) {
    if (UploadWithSmallerCopies(*mLevelCalls, copy, whole, smaller)) return true;
    engine_log::Error(fmt::format("the texture '{}' cannot be drawn: the driver refused it", texture.Name()));
    return false;
  }
  SDL_UpdateTexture(copy, nullptr, whole.Pixels().data(), static_cast<int>(whole.Width() * sizeof(Pixel)));
  return true;
}

// The pixels made ready in the background are premultiplied.
bool GraphicsDevice::WantsPixelsMadeReady(Shading shading) {
  return ConversionFor(shading) == Conversion::Premultiply;
}

GraphicsDevice::Conversion GraphicsDevice::ConversionFor(Shading shading) {
  if (shading == Shading::Premultiplied) return Conversion::None;
  return shading == Shading::Grey ? Conversion::Grey : Conversion::Premultiply;
}

void GraphicsDevice::Convert(std::span<Pixel> pixels, Conversion conversion) {
  switch (conversion) {
    case Conversion::None: return;
    case Conversion::Premultiply: Premultiply(pixels); return;
    case Conversion::Grey:
      for (Pixel& pixel : pixels) {
        TurnGrey(pixel);
        pixel = Premultiplied(pixel);
      }
      return;
  }
}

// A texture read from a package has its pixels made ready in the background, for the premultiplied copy
// that nearly every texture gets, and its blocks of a format that the driver samples go over as they are.
bool GraphicsDevice::UploadFirst(Texture& texture, Conversion conversion,
                                 std::optional<PreparedPixels> prepared, SDL_Texture* copy) {
  if (prepared && prepared->asStored) {
    if (UploadAsStored(*mLevelCalls, copy, *prepared->asStored,
                       texture.Filter() == TextureFilter::Trilinear)) {
      return true;
    }
    engine_log::Error(fmt::format("the texture '{}' cannot be drawn: the driver refused it", texture.Name()));
    return false;
  }
  if (prepared && !prepared->levels.empty()) {
    const std::span<const Image> levels = prepared->levels;
    return UploadWhole(texture, copy, levels.front(), levels.subspan(1));
  }
  return Upload(texture, conversion, {0, texture.Height()}, copy);
}

// The pixels go over whole where the texture can let go of them, and are converted where they lie; a
// trilinear texture's smaller copies are made from the whole of it. Others go in strips, so that converting
// takes no second picture's worth of memory.
bool GraphicsDevice::Upload(Texture& texture, Conversion conversion, std::pair<int, int> rows,
                            SDL_Texture* copy) {
  const auto pitch = static_cast<int>(texture.Width() * sizeof(Pixel));
  const bool isTrilinear = texture.Filter() == TextureFilter::Trilinear;
  const bool isWhole = rows == std::pair{0, texture.Height()};
  std::optional<Image> whole;
  if (isWhole) whole = texture.LetGoOfPixels();
  if (!whole && texture.GetImage().IsEmpty()) return false;
  if (!whole && isTrilinear) whole = texture.GetImage();
  if (whole) {
    Convert(whole->Pixels(), conversion);
    return UploadWhole(texture, copy, *whole, isTrilinear ? whole->SmallerCopies() : std::vector<Image>());
  }
  for (int row = rows.first; row < rows.second; row += kRowsPerUpload) {
    Image strip =
        texture.GetImage().Crop(0, row, texture.Width(), std::min(kRowsPerUpload, rows.second - row));
    Convert(strip.Pixels(), conversion);
    const SDL_Rect area{0, row, strip.Width(), strip.Height()};
    SDL_UpdateTexture(copy, &area, strip.Pixels().data(), pitch);
  }
  return true;
}

}  // namespace zambro
