/*
 * Turns an SVG text and its layered settings into a checked texture header, and later into pixels.
 * Parsing settles the size, so that drawing only has to pass it to rsvg-convert and check what
 * comes back. The drawn image goes through the cache, under a key made of the size and the SVG
 * text. Errors are tied to the SVG's origin, and in parsing to the line of its root element.
 */
#include "pack/picture.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include "pack/external_tool.h"
#include "pack/syntax_check.h"
#include "platform/render/image.h"
#include "platform/render/stored_pixels.h"

namespace zambro::pack {
namespace {

constexpr std::string_view kAttributePrefix = "data-";
constexpr std::array<std::string_view, 7> kSettingNames = {"scale",  "ppu",  "pivot",   "border",
                                                           "filter", "wrap", "compress"};
// In the order of the blob's numbers.
constexpr std::array<std::string_view, 3> kFilterNames = {"point", "bilinear", "trilinear"};
constexpr std::array<std::string_view, 2> kWrapNames = {"repeat", "clamp"};
constexpr std::array<std::string_view, 2> kCompressionNames = {"none", "bc1"};
// Matches the names above by position, so both lists must change together.
constexpr std::array<uint8_t, 2> kCompressionFormats = {TextureBlobHeader::kRgba32, TextureBlobHeader::kBc1};

// Words are split at spaces and commas, so "0.5 0.5" and "0.5,0.5" are the same pair. A wrong
// count makes the first round fail, with the same message as a word that is no number.
template <size_t kCount>
std::array<float, kCount> Numbers(std::string_view name, std::string_view value) {
  const std::vector<std::string_view> words = text::Split(value, " ,", text::EmptyParts::Drop);
  std::array<float, kCount> numbers{};
  for (size_t i = 0; i < kCount; ++i) {
    const auto number = words.size() == kCount ? text::ParseFloat(words[i]) : std::nullopt;
    if (!number || !std::isfinite(*number)) {
      throw std::runtime_error(fmt::format("{} takes {} number(s), not \"{}\"", name, kCount, value));
    }
    numbers[i] = *number;
  }
  return numbers;
}

float Positive(std::string_view name, std::string_view value) {
  const float number = Numbers<1>(name, value)[0];
  if (number <= 0) throw std::runtime_error(fmt::format("{} must be above 0", name));
  return number;
}

// The position in the list is the result and ends up in the header, so reordering a list changes
// what is packed.
uint8_t Choice(std::string_view value, std::span<const std::string_view> choices) {
  const auto found = std::ranges::find(choices, value);
  if (found == choices.end()) {
    throw std::runtime_error(fmt::format("\"{}\" is not one of {}", value, fmt::join(choices, ", ")));
  }
  return static_cast<uint8_t>(found - choices.begin());
}

void Apply(Picture& picture, const std::string& name, const std::string& value) {
  // Called only for its error: a misspelt setting from the source or the defaults would otherwise
  // match no line below and be dropped silently.
  Choice(name, kSettingNames);
  if (name == "scale") picture.scale = Positive(name, value);
  if (name == "ppu") picture.pixelsPerUnit = Positive(name, value);
  if (name == "pivot") picture.pivot = Numbers<2>(name, value);
  if (name == "border") picture.border = Numbers<4>(name, value);
  if (name == "filter") picture.header.filter = TextureBlobHeader::Filter{Choice(value, kFilterNames)};
  if (name == "wrap") picture.header.wrap = TextureBlobHeader::Wrap{Choice(value, kWrapNames)};
  if (name == "compress") picture.header.format = kCompressionFormats.at(Choice(value, kCompressionNames));
}

// Drawing programs leave "data-" attributes of their own, so unknown ones are no error here.
PictureSettings AttributeSettings(pugi::xml_node root) {
  PictureSettings settings;
  for (const std::string_view name : kSettingNames) {
    // Asks for the known names alone, so attributes with other names are never seen.
    const pugi::xml_attribute attribute = root.attribute(fmt::format("{}{}", kAttributePrefix, name).c_str());
    if (attribute) settings.emplace(name, attribute.value());
  }
  return settings;
}

std::array<float, 2> DesignSize(pugi::xml_node root) {
  // "64px" counts as 64. A missing attribute reads as an empty text, which holds no number and so
  // fails.
  const auto side = [root](const char* name) {
    return Positive(name, text::ReplaceAll(root.attribute(name).value(), "px", ""));
  };
  // Width and height go first, and the view box stands in only when there is no width: "0 0 32 16"
  // gives 32 by 16. With neither, the error complains about the width.
  if (root.attribute("width") || !root.attribute("viewBox")) return {side("width"), side("height")};
  const std::array<float, 4> box = Numbers<4>("viewBox", root.attribute("viewBox").value());
  return {box[2], box[3]};
}

uint16_t RenderedSide(float pixels) {
  // Checked before rounding, so 0.9 is refused though it would round to 1. The upper limit also
  // keeps the result within 16 bits.
  if (pixels < 1 || pixels > kMaxTextureSize) {
    throw std::runtime_error(
        fmt::format("a side is rendered at {} pixels; 1 to {} fit", pixels, kMaxTextureSize));
  }
  return static_cast<uint16_t>(std::lround(pixels));
}

}  // namespace

Picture Picture::Parse(const PictureSource& source, const PictureSettings& defaults) {
  pugi::xml_document document;
  if (!document.load_string(source.svg.text.c_str())) CheckSyntax(source.svg, ".xml");
  const pugi::xml_node root = document.child("svg");
  if (!root) throw ContentError(source.svg.origin, "the root element is not <svg>");

  // The root's offset in the text becomes a line, so the errors below point at the <svg> element
  // when the text is a whole file.
  return At(source.svg.OffsetOrigin(static_cast<size_t>(root.offset_debug())), [&] {
    // Keeps a pointer to the source's SVG, so the source must outlive the picture.
    Picture picture{&source.svg};
    // Later settings overwrite earlier ones: with a scale of 2 by default, 3 in the attribute and
    // 4 in the source, the picture gets 4.
    for (const PictureSettings& settings : {defaults, AttributeSettings(root), source.settings}) {
      for (const auto& [name, value] : settings) Apply(picture, name, value);
    }
    const auto [width, height] = DesignSize(root);
    const auto [left, bottom, right, top] = picture.border;
    // Compared in design pixels, before scaling. Borders of 10 and 10 still fit a width of 20,
    // leaving no middle.
    if (std::ranges::min(picture.border) < 0 || left + right > width || bottom + top > height) {
      throw std::runtime_error("the border does not fit into the picture");
    }
    // A design width of 20 at scale 2 is rendered 40 pixels wide.
    picture.header.width = RenderedSide(width * picture.scale);
    picture.header.height = RenderedSide(height * picture.scale);
    // Blocks cannot be shrunk where they are drawn, so a compressed texture brings its smaller levels.
    if (picture.IsCompressed() && picture.header.filter == TextureBlobHeader::Filter::Trilinear) {
      picture.header.mipCount =
          static_cast<uint8_t>(FullChainLength(picture.header.width, picture.header.height));
    }
    return picture;
  });
}

// The scale counts through the size it leads to. Pivot, border, filter, wrap and compression do
// not change the drawing, so changing them keeps the key.
std::string Picture::CacheKey() const {
  return fmt::format("svg {} {} {}", header.width, header.height, svg->text);
}

std::string Picture::Pixels(Cache& cache) const {
  // Names no input file: the SVG text goes in as the tool's input.
  const std::vector<std::string> command = {"rsvg-convert", "--width", std::to_string(header.width),
                                            "--height", std::to_string(header.height)};
  const Image image = At(svg->origin, [&] {
    // The cache deals in the tool's own output, and decoding comes after it, so a cached picture
    // is decoded anew each time.
    return Image::Decode(cache.Get(CacheKey(), [&] { return RunTool(command, svg->text); }));
  });
  // The header already states the asked size, and pixels of another size would not match it.
  if (image.Width() != header.width || image.Height() != header.height) {
    throw ContentError(svg->origin, "the picture came out at another size than was asked for");
  }
  // Copied, because the image ends with this function.
  return std::string(image.Bytes());
}

}  // namespace zambro::pack
