// A font of pictures, for scores and titles: each character is the sprite of that name in an atlas. It is a
// component, so that scripts can hand it round as an object. It neither wraps lines nor reads colour codes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/render/text_layout.h"
#include "platform/scene/component.h"

namespace zambro {

class WidgetAtlas;
class WidgetGeometry;

// A character without a sprite is a blank. Pictures stand on the bottom of their line.
class BitmapFont final : public Component {
  ZAMBRO_TYPE(BitmapFont, Component)

 public:
  const AssetPtr<WidgetAtlas>& GetAtlas() const { return mAtlas; }

  // Of the style, these take the size, the spacing and the alignment.
  Vec2 Measure(std::string_view text, const TextStyle& style) const;
  // The first `count` characters, in a box that has its top left corner at `origin`.
  void Fill(WidgetGeometry& geometry, std::string_view text, const TextStyle& style, Vec2 origin,
            size_t count) const;

  void VisitFields(FieldVisitor& field) override;

 private:
  template <class Action>
  float WalkLine(std::string_view line, const TextStyle& style, Action onCharacter) const;

  AssetPtr<WidgetAtlas> mAtlas;
  std::string mPrefix;
  float mSize = 32.f;  // The font size at which the pictures have their own size.
};

}  // namespace zambro
