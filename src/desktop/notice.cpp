#include "desktop/notice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/app/game_resident.h"
#include "core/logging/log.h"
#include "platform/assets/asset_reader.h"
#include "platform/assets/object_template.h"
#include "platform/device/clock.h"
#include "platform/render/texture.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget_root.h"

namespace zambro {
namespace {

constexpr float kSlideSeconds = 0.2f;
// That of the shade's colour, which dims the game behind a video while its card shows.
constexpr float kShadeAlpha = 0xb8 / 255.f;
constexpr int kMargin = 36;
constexpr int kBannerHeight = 100;
constexpr int kProgressWidth = 520;
constexpr int kCornerTexels = 28;

// The colours of the game's twilight palette, so that the notices look like the rest of it. The card and the
// strip are solid, as what lies under them would show through behind their words.
constexpr std::string_view kTree = R"({
  "name": "DesktopNotices", "layer": "DesktopNotice", "position": [1000, 0, 500],
  "components": [{"type": "WidgetRoot", "mHeight": 1280, "mMinWidth": 720}],
  "children": [
    {"name": "Camera", "components": [{"type": "Camera", "mDepth": 1000, "mLayers": ["DesktopNotice"]}]},
    {"name": "Message", "components": [{"type": "Panel", "mDepth": 1000, "mAlpha": 0}], "children": [
      {"name": "Shade", "components": [{"type": "TextureWidget", "mTexture": "round", "mWidth": 4000,
        "mHeight": 4000, "mColor": "#1b1745b8", "mDepth": 0}]},
      {"name": "Card", "components": [{"type": "TextureWidget", "mTexture": "round", "mType": "Sliced",
        "mBorder": [28, 28, 28, 28], "mWidth": 640, "mHeight": 176, "mColor": "#34297aff", "mDepth": 2}],
       "children": [
        {"name": "Rim", "components": [{"type": "TextureWidget", "mTexture": "round", "mType": "Sliced",
          "mBorder": [28, 28, 28, 28], "mWidth": 652, "mHeight": 188, "mColor": "#a793f0a0", "mDepth": 1}]},
        {"name": "Title", "position": [0, 38], "components": [{"type": "Label",
          "mFontSize": 40, "mColor": "#ffc93c", "mShadowColor": "#1b174599", "mShadowOffset": [0, -3],
          "mDepth": 3}]},
        {"name": "Body", "position": [0, -28], "components": [{"type": "Label",
          "mFontSize": 28, "mSpacingY": 6, "mOverflow": "Shrink", "mMaxLines": 2, "mWidth": 580, "mHeight": 76,
          "mHasMarkup": false, "mColor": "#fff6e5", "mDepth": 3}]},
        {"name": "Track", "position": [-260, -72], "components": [{"type": "TextureWidget",
          "mTexture": "round", "mRectUV": [0.4, 0.4, 0.2, 0.2], "mPivot": "Left", "mWidth": 520,
          "mHeight": 8, "mColor": "#1b174580", "mDepth": 3}], "children": [
          {"name": "Progress", "components": [{"type": "TextureWidget", "mTexture": "round",
            "mRectUV": [0.4, 0.4, 0.2, 0.2], "mPivot": "Left", "mWidth": 8, "mHeight": 8,
            "mColor": "#ffc93c", "mDepth": 4}]}]}]}]},
    {"name": "Banner", "components": [{"type": "Panel", "mDepth": 999}], "children": [
      {"name": "Strip", "components": [{"type": "TextureWidget", "mTexture": "round", "mType": "Sliced",
        "mBorder": [28, 28, 28, 28], "mWidth": 680, "mHeight": 100, "mColor": "#fff6e5ff", "mDepth": 1}]},
      {"name": "Badge", "position": [-282, 0], "components": [{"type": "TextureWidget", "mTexture": "round",
        "mType": "Sliced", "mBorder": [20, 20, 20, 20], "mWidth": 72, "mHeight": 48, "mColor": "#ffc93c",
        "mDepth": 2}], "children": [
        {"name": "Text", "components": [{"type": "Label", "mFontSize": 26,
          "mColor": "#3a2b5f", "mText": "AD", "mDepth": 3}]}]},
      {"name": "Text", "position": [36, 0], "components": [{"type": "Label",
        "mFontSize": 28, "mOverflow": "Shrink", "mMaxLines": 1, "mWidth": 540, "mHeight": 44,
        "mColor": "#3a2b5f", "mText": "Your banner advert shows here", "mDepth": 2}]}]}]
})";

// White, with soft edges: slicing keeps the corners round at any size, and the widget's colour tints it.
AssetPtr<Texture> RoundedSquare() {
  constexpr int kSide = 2 * kCornerTexels + 8;
  Image image(kSide, kSide);
  const float middle = (kSide - 1) / 2.f;
  const float straight = middle - kCornerTexels;
  for (int row = 0; row < kSide; ++row) {
    for (int x = 0; x < kSide; ++x) {
      const float dx = std::max(std::abs(x - middle) - straight, 0.f);
      const float dy = std::max(std::abs(row - middle) - straight, 0.f);
      const float coverage = Clamp01(kCornerTexels + 0.5f - std::hypot(dx, dy));
      image.At(x, row) = {255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255.f))};
    }
  }
  return MakeAsset<Texture>(std::move(image));
}

// The face of the game's big texts, which stays loaded for the whole run; else that of any text on the
// screen.
AssetPtr<Font> GameFont() {
  if (GameResident::WORDART_TTF_US) return GameResident::WORDART_TTF_US;
  AssetPtr<Font> found;
  Lifecycle::World().ForEachComponentInChildren<Label>([&found](Label& label) {
    if (!found) found = label.GetFont();
  });
  return found;
}

Ref<Notice> gNotice;

}  // namespace

Ref<Notice> Notice::Get() {
  if (gNotice) return gNotice;
  const AssetPtr<Texture> round = RoundedSquare();
  const AssetPtr<ObjectTemplate> tree = ParseTemplate(
      "DesktopNotices", kTree,
      [&round](const std::string& name) -> AssetPtr<Asset> { return name == "round" ? round : nullptr; });
  const Ref<SceneObject> root = tree->Instantiate();
  if (const AssetPtr<Font> font = GameFont()) {
    for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(Inactive::Include))
      label->SetFont(font);
  } else {
    FWDebugUtil::LogWarning("The desktop's notices have no font to write with");
  }
  gNotice = root->AddComponent<Notice>();
  return gNotice;
}

void Notice::OnCreate() {
  SceneObject& root = Owner();
  mRoot = root.GetComponent<WidgetRoot>();
  mMessage = root.Find("Message")->GetComponent<Panel>();
  mShade = root.Find("Message/Shade")->GetComponent<Widget>();
  mCard = root.Find("Message/Card")->GetComponent<Widget>();
  mProgress = root.Find("Message/Card/Track/Progress")->GetComponent<Widget>();
  mTitle = root.Find("Message/Card/Title")->GetComponent<Label>();
  mBody = root.Find("Message/Card/Body")->GetComponent<Label>();
  mBanner = root.Find("Banner")->GetComponent<Panel>();
  mBanner->Owner().SetActive(false);
}

void Notice::Show(std::string title, std::string body, float seconds, Look look) {
  FWDebugUtil::Log("Desktop notice: {0}: {1}", title, body);
  const Ref<Notice> notice = Get();
  notice->mPlaying.Stop();
  notice->mLook = look;
  notice->mTitle->SetText(title);
  notice->mBody->SetText(body);
  notice->mShade->Owner().SetActive(look == Look::Video);
  notice->mProgress->Owner().Parent()->SetActive(look == Look::Video);
  notice->mPlaying = notice->StartRoutine(notice->Play(std::max(seconds, kSlideSeconds)));
}

void Notice::ShowBanner(bool isShown) {
  if (!isShown && !gNotice) return;
  Get()->mBanner->Owner().SetActive(isShown);
}

std::pair<std::string, std::string> Notice::Showing() {
  if (!gNotice || !gNotice->mPlaying.IsRunning()) return {};
  return {gNotice->mTitle->Text(), gNotice->mBody->Text()};
}

bool Notice::IsBannerShown() { return gNotice && gNotice->mBanner->Owner().IsActiveSelf(); }

void Notice::OnLateFrame() { Place(); }

// Held at the edges of the screen, whatever its shape. The card comes in from beyond an edge, the top for a
// message and the bottom for the others, and leaves the same way, solid all the while: faded, it would let
// what lies under it show through its words.
void Notice::Place() {
  const float half = mRoot->ActiveHeight() / 2.f;
  const float cardHalf = mCard->Height() / 2.f;
  const float bannerY = -half + kMargin + kBannerHeight / 2.f;
  const float away = half + cardHalf + kMargin;
  float y = half - kMargin - cardHalf;
  float from = away;
  if (mLook == Look::Video) {
    y = 0.f;
    from = -away;
  }
  if (mLook == Look::Sheet) {
    y = -half + kMargin + cardHalf;
    if (mBanner->Owner().IsActiveSelf()) y += kBannerHeight + kMargin;
    from = -away;
  }
  // Quick at first, and slowing as it settles.
  const float eased = 1.f - (1.f - mShare) * (1.f - mShare) * (1.f - mShare);
  mCard->GetTransform().SetLocalPosition({0.f, from + (y - from) * eased, 0.f});
  mBanner->GetTransform().SetLocalPosition({0.f, bannerY, 0.f});
}

// Moves by itself rather than by tween, so that a notice that replaces another takes over where it stood.
Routine Notice::Play(float seconds) {
  const float length = seconds + 2.f * kSlideSeconds;
  const float start = clocks::UnscaledTime() - mShare * kSlideSeconds;
  mMessage->SetAlpha(1.f);
  for (float time = 0.f; time < length; time = clocks::UnscaledTime() - start) {
    mShare = std::min({time / kSlideSeconds, (length - time) / kSlideSeconds, 1.f});
    mShade->SetAlpha(kShadeAlpha * mShare);
    const float played = Clamp01((time - kSlideSeconds) / seconds);
    mProgress->SetWidth(std::max(1, static_cast<int>(played * kProgressWidth)));
    Place();
    co_yield NextFrame{};
  }
  mShare = 0.f;
  mMessage->SetAlpha(0.f);
}

}  // namespace zambro
