/*
 * Declares the command line's options on a CLI11 app and carries out what was asked. AddTo ties
 * each option to a field of the same Options object, CLI11 fills those fields while it parses, and
 * Apply then hands them to the folders, the screen and the clocks. So the order is AddTo, parse,
 * Apply, and the object has to stay where it is until the parse is over. An option that is left
 * out keeps its field's default, and Apply then leaves that setting alone.
 */
#include "desktop/options.h"

#include <charconv>
#include <map>

#include <CLI/CLI.hpp>

#include "platform/device/clock.h"
#include "platform/device/folders.h"
#include "platform/render/screen.h"

namespace zambro {
namespace {

constexpr int kLargestScreenSide = 8192;
// The screens are laid out for a phone held upright, and fitted to anything from a tall phone to a tablet's
// 3 by 4; on a wider screen the page buttons would cover the lobby's play button.
constexpr int kWidestShapeAcross = 3;
constexpr int kWidestShapeUp = 4;

// The whole text must be a number from 1 to 8192. Zero is the starting value because from_chars
// leaves it untouched for an empty text or a number too large for an int, though it stops at the
// end in both cases; the test for more than zero then turns them down.
std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const bool isNumber = std::from_chars(text.data(), end, side).ptr == end;
  return isNumber && side > 0 && side <= kLargestScreenSide ? std::optional(side) : std::nullopt;
}

// Splits at the first cross, so "720x1280" gives 720 and 1280, while "720x1280x2" fails because
// "1280x2" is no number.
std::optional<glm::ivec2> ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = ParseSide(text.substr(0, cross));
  const std::optional<int> height = ParseSide(text.substr(cross + 1));
  return width && height ? std::optional(glm::ivec2(*width, *height)) : std::nullopt;
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
  commandLine.add_option("--content", content, "The packed content (default: beside the program)")
      ->type_name("DIR");
  commandLine.add_option("--data", data, "Where saves are kept (default: the user's data folder)")
      ->type_name("DIR");
  using enum GameApp::GameChoose;
  // The callback below runs during the parse, after this function has returned, so it holds a copy
  // of the map. IsMember admits only the map's keys, which is why at() finds the name.
  const std::map<std::string, GameApp::GameChoose> modes{
      {"develop", Develop}, {"updater", Updater}, {"browse", Browse}};
  commandLine
      .add_option_function<std::string>(
          "--mode", [this, modes](const std::string& name) { mode = modes.at(name); },
          "develop: boot at once (the default); updater: update first; browse: start nothing")
      ->type_name("MODE")
      ->check(CLI::IsMember(modes));
  commandLine.add_option("--size", size, "The screen that the game lays itself out for (default: 720x1280)")
      ->type_name("WxH")
      ->check([](const std::string& text) -> std::string {
        const std::optional<glm::ivec2> pixels = ParseSize(text);
        if (!pixels) return "expected a size such as 720x1280";
        // Compares the shapes by cross-multiplying, without rounding: 1536x2048 gives 6144 on both
        // sides and passes, 1537x2048 gives 6148 against 6144 and is refused.
        if (static_cast<int64_t>(pixels->x) * kWidestShapeUp >
            static_cast<int64_t>(pixels->y) * kWidestShapeAcross)
          return "the game is played upright: a screen may be at most 3 wide for 4 tall, such as 1536x2048";
        return "";
      });
  commandLine.add_option("--seed", seed, "Makes chance repeat")->type_name("N");
  commandLine.add_flag("--log", log, "Print the game's log; errors are always printed");
}

void Options::Apply() const {
  if (!content.empty()) folders::SetContent(content);
  if (!data.empty()) folders::SetPersistent(data);
  // An empty size has no cross, so it parses to nothing and the screen keeps its size.
  if (const std::optional<glm::ivec2> pixels = ParseSize(size)) screen::SetSize(pixels->x, pixels->y);
  // Tests whether a seed was given, not its value, so a seed of 0 counts.
  if (seed) clocks::SetSeed(*seed);
}

}  // namespace zambro
