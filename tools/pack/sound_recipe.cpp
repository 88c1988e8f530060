/*
 * Builds a sound from a recipe's lines in one pass: each line either sets the loop length, adds
 * master effects or mixes a layer into a shared buffer of mono float samples. Sox runs once for
 * each distinct layer to synthesize it, and once more at the end to encode the mix. The loop and
 * the master effects are applied only in that last step, so their lines may stand anywhere in the
 * recipe.
 */
#include "pack/sound_recipe.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "pack/external_tool.h"
#include "pack/inner_loops.h"
#include "pack/word_lines.h"

namespace zambro::pack {
namespace {

using Words = std::vector<std::string>;

constexpr int kSampleRate = 44100;
constexpr double kMaxSeconds = 600;
constexpr const char* kVorbisQuality = "3";

// "-R" fixes the seeds of noise, dither and the Ogg stream's serial number.
Words SoxCommand(const Words& files, std::span<const std::string> effects) {
  // Sox applies format options to the file that follows them, so the rate and channel count
  // describe the first of the files. Raw samples on standard input have no header to say so
  // themselves.
  Words command = {"sox", "-R", "-V1", "-r", std::to_string(kSampleRate), "-c", "1"};
  command.insert(command.end(), files.begin(), files.end());
  command.insert(command.end(), effects.begin(), effects.end());
  return command;
}

size_t SampleAt(const std::string& seconds) {
  double value = -1;
  const char* end = seconds.data() + seconds.size();
  // The whole word must be a number, so "2s" fails. An empty or overflowing word leaves value at
  // -1, which the range check rejects, and the negated form rejects NaN too.
  if (std::from_chars(seconds.data(), end, value).ptr != end || !(value >= 0 && value <= kMaxSeconds)) {
    throw std::runtime_error("not a time in seconds: " + seconds);
  }
  // Rounds to the nearest sample: "0.5" gives 22050.
  return static_cast<size_t>(std::lround(value * kSampleRate));
}

class Mix {
 public:
  void AddLine(const WordLine& line) {
    const std::span<const std::string> words = line.words;
    if (words[0] == "master") {
      mMaster.insert(mMaster.end(), words.begin() + 1, words.end());
      mMasterOrigin = line.origin;
    } else if (words[0] == "loop" && words.size() == 2) {
      mLoopLength = SampleAt(words[1]);
    } else if (words[0] == "at" && words.size() > 2) {
      AddLayer(SampleAt(words[1]), words.subspan(2));
    } else {
      // A "loop" or "at" line with the wrong number of words also lands here, and Render refuses
      // it because it doesn't start with "synth".
      AddLayer(0, words);
    }
  }

  std::string Encode(const Origin& recipe) {
    if (mSamples.empty()) throw ContentError(recipe, "the recipe makes no sound");
    // Has to come before the peak is limited, because overlapping the tail raises sums. A length
    // of zero means no loop, and would keep WrapAround from ever advancing.
    if (mLoopLength > 0) WrapAround();
    LimitPeak(mSamples);
    const std::string_view bytes(reinterpret_cast<const char*>(mSamples.data()),
                                 mSamples.size() * sizeof(float));
    return At(mMaster.empty() ? recipe : mMasterOrigin, [&] {
      return RunTool(
          SoxCommand({"-t", "f32", "-", "-t", "ogg", "-C", kVorbisQuality, "--comment", "", "-"}, mMaster),
          bytes);
    });
  }

 private:
  void AddLayer(size_t start, std::span<const std::string> effects) {
    const std::vector<float>& layer = Render(Words(effects.begin(), effects.end()));
    // Grow first, then take the span: resizing may move the samples.
    if (mSamples.size() < start + layer.size()) mSamples.resize(start + layer.size());
    AddSamples(layer, std::span(mSamples).subspan(start));
  }

  // A tune plays the same few notes many times.
  const std::vector<float>& Render(const Words& effects) {
    if (const auto known = mLayers.find(effects); known != mLayers.end()) return known->second;
    // Without a length, sox would go on for ever.
    if (effects[0] != "synth" || effects.size() < 2 || SampleAt(effects[1]) == 0) {
      throw std::runtime_error("a layer starts with \"synth\" and its length in seconds");
    }
    const std::string bytes = RunTool(SoxCommand({"-n", "-t", "f32", "-"}, effects));
    // Stored only after sox has succeeded. The returned reference stays valid as more layers come
    // in, because a map doesn't move its elements.
    std::vector<float>& layer = mLayers[effects] = std::vector<float>(bytes.size() / sizeof(float));
    if (!layer.empty()) std::memcpy(layer.data(), bytes.data(), layer.size() * sizeof(float));
    return layer;
  }

  // What rings on past the end sounds at the start, so that the loop has no seam.
  void WrapAround() {
    // With a loop of 100 samples and a mix of 250, samples 100 to 199 and then 200 to 249 are
    // added onto the start.
    for (size_t start = mLoopLength; start < mSamples.size(); start += mLoopLength) {
      AddSamples(std::span(mSamples).subspan(start, std::min(mLoopLength, mSamples.size() - start)),
                 mSamples);
    }
    // Also pads a mix shorter than the loop with silence.
    mSamples.resize(mLoopLength);
  }

  std::vector<float> mSamples;
  std::map<Words, std::vector<float>> mLayers;
  size_t mLoopLength = 0;
  Words mMaster;
  Origin mMasterOrigin;
};

}  // namespace

std::string RenderSound(const SourceText& recipe) {
  Mix mix;
  for (const WordLine& line : SplitWordLines(recipe)) At(line.origin, [&] { mix.AddLine(line); });
  return mix.Encode(recipe.origin);
}

}  // namespace zambro::pack
