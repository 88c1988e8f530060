/*
 * Packs sprites at several page widths and keeps the layout with the smallest area. Of doubles the
 * width from the smallest to the largest texture, and TryWidth packs once for each and gives
 * nothing when a sprite is left over.
 */
#include "pack/atlas_layout.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace zambro::pack {
namespace {

constexpr int kSmallestWidth = 64;

std::optional<AtlasLayout> TryWidth(std::span<const Picture> sprites, int width) {
  std::vector<stbrp_rect> boxes;
  for (const Picture& sprite : sprites) {
    // The margin counts on both sides: a sprite of 10 by 6 takes a box of 18 by 14.
    boxes.push_back(
        {.w = sprite.header.width + 2 * kSpriteMargin, .h = sprite.header.height + 2 * kSpriteMargin});
  }
  // With one node per column, the packer can place boxes at any pixel instead of in coarser steps.
  std::vector<stbrp_node> nodes(static_cast<size_t>(width));
  stbrp_context context;
  stbrp_init_target(&context, width, kMaxTextureSize, nodes.data(), width);
  if (stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size())) == 0) return std::nullopt;

  AtlasLayout layout;
  // The packer hands the boxes back in their first order, so places matches sprites index by
  // index. The size is what the boxes really reach, often less than the width tried.
  for (const stbrp_rect& box : boxes) {
    layout.places.push_back({box.x + kSpriteMargin, box.y + kSpriteMargin});
    layout.width = std::max(layout.width, box.x + box.w);
    layout.height = std::max(layout.height, box.y + box.h);
  }
  return layout;
}

}  // namespace

AtlasLayout AtlasLayout::Of(std::span<const Picture> sprites) {
  if (sprites.empty()) throw std::runtime_error("the atlas has no sprites");
  std::optional<AtlasLayout> best;
  for (int width = kSmallestWidth; width <= kMaxTextureSize; width *= 2) {
    std::optional<AtlasLayout> layout = TryWidth(sprites, width);
    // On equal areas the narrower page stays.
    if (layout && (!best || layout->width * layout->height < best->width * best->height))
      best = std::move(layout);
  }
  if (!best) {
    throw std::runtime_error(fmt::format(
        "the sprites do not fit into {0} x {0} pixels; split the atlas or lower its scale", kMaxTextureSize));
  }
  return *best;
}

}  // namespace zambro::pack
