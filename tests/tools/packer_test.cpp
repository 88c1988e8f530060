/*
 * Packs small sources written to a temporary folder and reads the result back with the game's own
 * container and asset classes. Source puts a file under content, Pack runs the packer with
 * mOptions, and then Listing shows the raw entries of one package, or Load an asset of the
 * built-in bundle. Unless a test replaces the manifest, everything goes to builtin.bytes. Tests
 * may change sources or mOptions and pack again, with the cache folder kept between those packs.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>

#include "pack/origin.h"
#include "platform/assets/object_template.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/folders.h"
#include "platform/package/application_package.h"
#include "platform/package/builtin_resources.h"
#include "platform/package/container.h"
#include "platform/package/texture_blob.h"
#include "platform/render/sprite.h"
#include "platform/widgets/widget_atlas.h"
#include "support/container_builder.h"
#include "support/engine_test.h"
#include "support/temp_dir.h"

namespace zambro::test {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Ten by six, with only its upper half filled.
std::string Svg(std::string_view colour, std::string_view attributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6" {}>)"
                     R"(<rect width="10" height="3" fill="{}"/></svg>)",
                     attributes, colour);
}

class PackerTest : public EngineTest {
 protected:
  PackerTest() {
    folders::SetContent(mFolder / "out");
    Source("manifest.txt", "builtin.bytes *");
  }
  ~PackerTest() override {
    builtin_resources::Close();
    folders::SetContent("");
  }

  void Source(const std::string& path, std::string_view text) { mFolder.Write("content/" + path, text); }

  pack::PackResult Pack() {
    // An earlier Load may have left the old bundle open, and the next one must read what is packed
    // now.
    builtin_resources::Close();
    return pack::Pack(mOptions);
  }

  // The text for a pack that succeeds matches none of the expected messages, so a missing error
  // fails the test.
  std::string ErrorOfPack() {
    try {
      Pack();
      return "(no error)";
    } catch (const pack::ContentError& error) {
      return error.what();
    }
  }

  template <class T>
  static AssetPtr<T> Load(std::string_view name) {
    return AssetCast<T>(builtin_resources::Load(name));
  }

  std::vector<std::pair<std::string, int>> Listing(const std::string& file) {
    const Container container(mOptions.output / file);
    std::vector<std::pair<std::string, int>> listing;
    for (const ContainerEntry& entry : container.Entries()) listing.emplace_back(entry.name, entry.type);
    return listing;
  }

  TempDir mFolder;
  // Sources, output, cache and key, in that order. It is built from mFolder and so must be
  // declared after it.
  pack::PackOptions mOptions{{mFolder / "content"}, mFolder / "out", mFolder / "cache", SigningKey()};
};

// The most specific folder wins, whatever the order: ui/deep leaves both * and UI, and UI matches
// ui but not uix. ui.bytes takes just the icon and the plain template; the text ui/index and the
// template with a PrefabRef go to the * package instead. README.md and names.lua end up in no
// package.
TEST_F(PackerTest, SendsEachAssetWhereTheStoreCanReadIt) {
  Source("manifest.txt",
         "game.rodh3 *  # the rest\nui.bytes UI\nvers-config.rodh3 update\ndeep.rodh3 ui/deep\n");
  Source("README.md", "");
  Source("helpers/names.lua", "return {plain = './plain'}");
  Source("update/clicfg.json", "{}");
  Source("uix.svg", Svg("red"));
  Source("ui/icon.svg", Svg("red"));
  Source("ui/deep/icon.svg", Svg("red"));
  Source("ui/index.txt", "text");
  // A name with ./ is taken from the folder of the pack script, so ./plain is ui/plain even though
  // names.lua, which holds it, lies in helpers. paint has no ./ and lands at the top.
  Source("ui/all.pack.lua", R"(
    pack.template(require("names").plain, {})
    pack.template("./referring", {components = {{type = "PrefabRef"}}})
    pack.asset("paint", {type = "MaterialRef"}))");
  Pack();

  EXPECT_THAT(Listing("game.rodh3"), ElementsAre(Pair("paint", 0x41), Pair("ui/index", 0x00),
                                                 Pair("ui/referring", 0x51), Pair("uix", 0x02)));
  EXPECT_THAT(Listing("ui.bytes"),
              ElementsAre(Pair("Assets/Data/ui/icon.png", 1), Pair("Assets/Data/ui/plain.prefab", 4)));
  EXPECT_THAT(Listing("deep.rodh3"), ElementsAre(Pair("ui/deep/icon", 0x02)));
  EXPECT_THAT(Listing("vers-config.rodh3"), ElementsAre(Pair("update/clicfg", 0x00)));
  // The two indexes are in the built-in bundle though the manifest does not name it, and
  // vers-config.rodh3 is listed in neither.
  EXPECT_EQ(Load<TextAsset>("ab_idx")->Bytes(), "ui.bytes");
  EXPECT_EQ(Load<TextAsset>("rodh3_idx")->Bytes(), "game.rodh3\ndeep.rodh3");
  EXPECT_TRUE(application_package::VerifyDownload(mOptions.output, mOptions.output / "game.rodh3"));
}

// Without a scale of its own a sprite in an atlas is rendered at 2, so the border 1 2 3 1 becomes
// 2 4 6 2. Blue, made by the script from the text of red, asks for 3.
TEST_F(PackerTest, AnAtlasJoinsFilesAndGeneratedSpritesWithTheirEdgesBled) {
  Source("ui.atlas/red.svg", Svg("red", R"(data-border="1 2 3 1" data-pivot="0 1")"));
  Source("more.pack.lua",
         "pack.sprite('ui', 'blue', (pack.read('ui.atlas/red.svg'):gsub('red', 'blue')), {scale = 3})");
  Pack();

  const AssetPtr<Atlas> atlas = Load<Atlas>("ui.atlas");
  const SpriteShape& red = atlas->FindSprite("red")->Shape();
  EXPECT_EQ(red.border, Vec4(2, 4, 6, 2));
  EXPECT_EQ(red.pivot, Vec2(0, 1));

  const Image& image = atlas->GetTexture()->GetImage();
  // Both are sliced, and their middles alike across, so only their borders and 4 pixels between are kept.
  for (const auto& [name, colour, scale, width] :
       {std::tuple("red", kRed, 2, 2 + 4 + 6), std::tuple("blue", kBlue, 3, 3 + 4 + 9)}) {
    const AssetPtr<Sprite> sprite = atlas->FindSprite(name);
    // Pixels over scale: red keeps 12 of its 20 columns, so its bounds are 6 wide. Its 12 rows all
    // stay, because the colour ends among the middle ones and they differ.
    EXPECT_FLOAT_EQ(sprite->Bounds().width, static_cast<float>(width) / static_cast<float>(scale));
    const Rect rect = sprite->Shape().rect;
    EXPECT_FLOAT_EQ(rect.height, 6.f * scale);
    const int left = ToInt(rect.x);
    const int top = image.Height() - ToInt(rect.y + rect.height);
    // Two pixels outside the corner still have the colour, which keeps filtering from mixing in
    // the empty gap. Inside, the fill ends after 3 units: at scale 2, row 5 is filled and row 6 is
    // clear.
    EXPECT_EQ(image.At(left - 2, top - 2), colour);
    EXPECT_EQ(image.At(left, top + 3 * scale - 1), colour);
    EXPECT_EQ(image.At(left, top + 3 * scale).a, 0);
  }
}

// Stretched, a few of a middle's like columns or rows draw what all of them drew; a middle that changes keeps
// all.
TEST_F(PackerTest, ASlicedSpriteKeepsOnlyAFewOfItsMiddlesLikeColumnsAndRows) {
  // The corner radius of 8 lies within the border of 10, so the middle columns are alike. The last
  // part needs the svg delimiter, because url(#g) is followed by a quote, which would end a plain
  // raw string.
  const std::string shape = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" {}>)"
                            R"(<linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#123"/>)"
                            R"(<stop offset="1" stop-color="#cdf"/></linearGradient>)"
                            R"svg(<rect width="40" height="30" rx="8" fill="url(#g)"/></svg>)svg";
  Source("ui.atlas/flat.svg", fmt::format(fmt::runtime(shape), R"(data-border="10 10 10 10")"));
  Source("ui.atlas/plain.svg", fmt::format(fmt::runtime(shape), ""));
  Pack();

  const AssetPtr<Atlas> atlas = Load<Atlas>("ui.atlas");
  const Image& image = atlas->GetTexture()->GetImage();
  const SpriteShape& flat = atlas->FindSprite("flat")->Shape();
  // Across, the gradient is alike, so 4 of its 40 middle columns stay; down, it changes, so its rows all
  // stay.
  EXPECT_FLOAT_EQ(flat.rect.width, 20 + 4 + 20);
  EXPECT_FLOAT_EQ(flat.rect.height, 60);
  EXPECT_EQ(flat.border, Vec4(20, 20, 20, 20));
  EXPECT_FLOAT_EQ(atlas->FindSprite("plain")->Shape().rect.width, 80);

  // The corners are as rendered: the same pixels as the plain sprite's at both ends of a row.
  const SpriteShape& plain = atlas->FindSprite("plain")->Shape();
  const auto pixel = [&](const SpriteShape& sprite, int x, int y) {
    return image.At(ToInt(sprite.rect.x) + x, image.Height() - ToInt(sprite.rect.y + sprite.rect.height) + y);
  };
  // Column 20 is the first past the left border. Flat has 44 columns and plain 80, so 43 - x and
  // 79 - x name the same column counted from the right.
  for (const int y : {0, 3, 30, 59}) {
    for (const int x : {0, 5, 19, 20}) EXPECT_EQ(pixel(flat, x, y), pixel(plain, x, y)) << x << ", " << y;
    for (const int x : {0, 5, 19})
      EXPECT_EQ(pixel(flat, 43 - x, y), pixel(plain, 79 - x, y)) << x << ", " << y;
  }
}

// The widget atlas has the folder's name without .atlas, and its picture that name with .png;
// eager must draw with that same texture. In lazy, scale = 1 gives the width 10 instead of 20.
TEST_F(PackerTest, AnAtlasServesWidgetsDirectlyOrLazily) {
  Source("eager.atlas/red.svg", Svg("red"));
  Source("lazy.atlas/red.svg", Svg("red"));
  Source("lazy.pack.lua", "pack.atlas('lazy', {lazy = true, scale = 1})");
  Pack();

  EXPECT_EQ(Load<WidgetAtlas>("eager")->GetMaterial()->MainTexture(), Load<Texture>("eager.png"));
  EXPECT_TRUE(Load<WidgetAtlas>("lazy")->IsLazy());
  EXPECT_FLOAT_EQ(Load<WidgetAtlas>("lazy")->FindSprite("red")->rect.width, 10);
}

TEST_F(PackerTest, MakesTemplatesTexturesAndSounds) {
  Source("ui/panel.pack.lua", R"(
    local children = {}
    for i = 1, 3 do children[i] = {name = "Slot" .. i, position = {i * 1.5, 0}} end
    pack.sound("tune", "synth 0.3 sine 440\nat 0.4 synth 0.3 sine 440\nloop 0.5")
    return {children = children})");
  Source("sky.svg", Svg("blue", R"(data-scale="4" data-wrap="repeat")"));
  Source("click.sox", "synth 0.1 pinknoise\nat 0.15 synth 0.1 sine 880  # the ring\nmaster pad 0 0.25");
  Pack();

  EXPECT_FLOAT_EQ(Load<ObjectTemplate>("ui/panel")->Root().Find("Slot3")->GetTransform().LocalPosition().x,
                  4.5f);
  EXPECT_EQ(Load<Texture>("sky")->Size(), Vec2(40, 24));
  EXPECT_EQ(Load<Texture>("sky")->Wrap(), TextureWrap::Repeat);
  EXPECT_NEAR(Load<AudioClip>("click")->Length(), 0.5f, 0.001f);
  EXPECT_NEAR(Load<AudioClip>("tune")->Length(), 0.5f, 0.001f);
}

// Noise and math.random must give the same results on each run, or the comparison at the end would
// fail.
TEST_F(PackerTest, RendersOnlyWhatChangedAndAlwaysGivesTheSameBytes) {
  Source("ui.atlas/a.svg", Svg("red"));
  Source("ui.atlas/b.svg", Svg("blue"));
  Source("hiss.sox", "synth 0.1 whitenoise");
  Source("dice.pack.lua", "pack.json('dice', {roll = math.random(1000000)})");
  Pack();
  EXPECT_EQ(Pack().cacheMisses, 0);

  Source("ui.atlas/b.svg", Svg("green"));
  EXPECT_EQ(Pack().cacheMisses, 2);  // The sprite and its atlas.
  const std::string fromCache = files::Read(mFolder / "out/builtin.bytes");
  // Empties the path in the options, not the folder, so the last pack makes everything anew.
  mOptions.cache.clear();
  Pack();
  EXPECT_TRUE(files::Read(mFolder / "out/builtin.bytes") == fromCache);
}

// Every pixel its own colour, which four to a block cannot keep.
std::string Noise() {
  std::string rects;
  // The multiplier is odd, so its products with 0 to 255 still differ after the cut to 24 bits.
  for (int i = 0; i < 256; ++i) {
    rects += fmt::format(R"(<rect x="{}" y="{}" width="1" height="1" fill="#{:06x}"/>)", i % 16, i / 16,
                         (i * 2654435761U) & 0xFFFFFFU);
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">{}</svg>)", rects);
}

TEST_F(PackerTest, AnOpaqueTextureIsStoredInBlocksWhereAskedAndWithItsLevelsWhereTrilinear) {
  const std::string opaque = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="12" {}>)"
                             R"(<rect width="16" height="12" fill="blue"/></svg>)";
  Source("flat.svg", fmt::format(fmt::runtime(opaque), R"(data-compress="bc1")"));
  Source("smooth.svg", fmt::format(fmt::runtime(opaque), R"(data-compress="bc1" data-filter="trilinear")"));
  Source("shaded.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" data-compress="bc1">)"
         R"(<linearGradient id="g"><stop offset="0" stop-color="#123"/><stop offset="1" )"
         R"svg(stop-color="#cdf"/></linearGradient><rect width="64" height="64" fill="url(#g)"/></svg>)svg");
  // BC1 takes 8 bytes for a block of 4 by 4. flat has 4 by 3 blocks, 96 bytes, against 16 * 12 * 4
  // = 768. smooth has levels of 16 by 12, 8 by 6, 4 by 3, 2 by 1 and 1 by 1, so 12 + 4 + 1 + 1 + 1
  // = 19 blocks make 152 bytes.
  const std::vector<std::string> reports = {
      "flat: BC1, 16 by 12, 1 level, 768 B in RGBA, 96 B in BC1, exact",
      "shaded: BC1, 64 by 64, 1 level, 16.0 KiB in RGBA, 2.0 KiB in BC1, ",
      "smooth: BC1, 16 by 12, 5 levels, 1020 B in RGBA, 152 B in BC1, exact",
  };
  const auto expectReports = [&](const pack::PackResult& result) {
    ASSERT_EQ(result.reports.size(), reports.size());
    for (size_t i = 0; i < reports.size(); ++i) EXPECT_THAT(result.reports[i], HasSubstr(reports[i]));
    EXPECT_THAT(result.reports[1], ContainsRegex(R"(, [4-9][0-9]\.[0-9] dB at worst \(level 0\)$)"));
  };
  expectReports(Pack());
  expectReports(Pack());  // From the cache, where the packer finds the blobs already made.

  const Container container(mOptions.output / "builtin.bytes");
  const auto header = [&](std::string_view name) {
    for (const ContainerEntry& entry : container.Entries()) {
      if (entry.name.find(name) != std::string::npos) return ReadTextureBlobHeader(container.Read(entry));
    }
    return TextureBlobHeader{};
  };
  EXPECT_EQ(header("flat").format, TextureBlobHeader::kBc1);
  EXPECT_EQ(header("flat").mipCount, 1);
  EXPECT_EQ(header("smooth").mipCount, 5) << "16 by 12 down to 1 by 1";
  EXPECT_EQ(Load<Texture>("smooth")->GetImage().At(15, 11), kBlue);
}

// Names match without regard to case, so Greeting.txt replaces greeting.txt. Atlases are joined
// sprite by sprite: a comes from the fixtures, 10 wide at scale 1 rather than 20, and b is added.
TEST_F(PackerTest, ALaterFolderReplacesAndAddsToAnEarlierOne) {
  Source("greeting.txt", "sample");
  Source("ui.atlas/a.svg", Svg("red"));
  mFolder.Write("fixtures/Greeting.txt", "fixture");
  mFolder.Write("fixtures/ui.atlas/a.svg", Svg("red", R"(data-scale="1")"));
  mFolder.Write("fixtures/ui.atlas/b.svg", Svg("blue"));
  mOptions.roots.emplace_back(mFolder / "fixtures");
  Pack();

  EXPECT_EQ(Load<TextAsset>("greeting")->Bytes(), "fixture");
  EXPECT_EQ(Load<Atlas>("ui.atlas")->Sprites().size(), 2U);
  EXPECT_FLOAT_EQ(Load<Atlas>("ui.atlas")->FindSprite("a")->Shape().rect.width, 10);
}

TEST_F(PackerTest, ErrorsNameFileAndLine) {
  // The line break before Svg moves the border error to a.svg:2, 10 units at scale 500 make 5000,
  // and insert(4) puts the attribute right after the tag's name. The manifest case must stay last,
  // because its file is removed afterwards and the cases before it need the manifest.
  const struct {
    std::string file, text, expected;
  } cases[] = {
      {"a.lua", "local x\nx = = 1", "a.lua:2: unexpected symbol"},
      {"a.json", "{\n\"a\": 1,\n]", "a.json:3: "},
      {"a.xml", "<a>\n<b></c>\n</a>", "a.xml:2: "},
      {"a.svg", "<svg>\n\n<g></svg>", "a.svg:3: "},
      {"a.svg", "\n" + Svg("red", R"(data-border="1 2")"), "a.svg:2: border takes 4"},
      {"a.atlas/b.svg", Svg("red", R"(data-scale="500")"), "b.svg:1: a side is rendered at 5000"},
      {"a.svg", Svg("red", R"(data-compress="bc7")"), "a.svg:1: \"bc7\" is not one of none, bc1"},
      {"a.svg", Svg("red", R"(data-compress="bc1")"), "a.svg:1: the texture a: in BC1 blocks, level 0"},
      {"a.svg", Noise().insert(4, R"( data-compress="bc1")"), "a.svg:1: the texture a: in BC1 blocks"},
      {"a.atlas/b.svg", Svg("red", R"(data-compress="bc1")"), "b.svg:1: the sprite b cannot be compressed"},
      {"a.sox", "# comment\nsynth 0.1 sine 440 nonsense", "a.sox:2: sox failed"},
      {"a.sox", "synth sine 440", "a.sox:1: not a time"},
      {"a.pack.lua", "\nlocal x = nil + 1", "a.pack.lua:2: attempt to perform arithmetic"},
      {"a.pack.lua", "\n\npack.template('t', {children = {{}, nil, {}}})",
       "a.pack.lua:3: children: element 2 is nil"},
      {"a.pack.lua", "local t = {}\nt.t = t\npack.json('t', t)", "a.pack.lua:3: a table contains itself"},
      {"a.pack.lua", "pack.raw('x', '')\npack.raw('X', '')", "a.pack.lua:2: \"X\" is made at"},
      {"a.pack.lua", "\npack.raw('ab_idx', '')", "a.pack.lua:2: \"ab_idx\" is made at"},
      {"a.pack.lua", "\npack.texture('x', '<svg width=\"1\" height=\"1\"/>', {sclae = 1})",
       "a.pack.lua:2: \"sclae\""},
      {"a.pack.lua", "\npack.font('x', 'no-such-font.ttf')", "a.pack.lua:2: the font"},
      {"manifest.txt", "\n../game.rodh3 *", "manifest.txt:2: expected"},
  };
  for (const auto& [file, text, expected] : cases) {
    Source(file, text);
    EXPECT_THAT(ErrorOfPack(), HasSubstr(expected));
    // Left in place, a broken file could make the following cases fail with its error.
    files::Remove(mFolder / ("content/" + file));
  }
  // The loop has removed the manifest by now, so stray.txt finds no package.
  Source("stray.txt", "");
  EXPECT_THAT(ErrorOfPack(), HasSubstr("stray.txt:1: the manifest has no package"));
  // No pack in this test succeeds, and a failed one must not leave an output folder.
  EXPECT_FALSE(files::FolderExists(mOptions.output));
}

}  // namespace
}  // namespace zambro::test
