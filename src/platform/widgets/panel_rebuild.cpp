// The panels' draw calls. One walk of the scene finds each widget's panel and alpha, so nothing has to be
// told when objects change parents.
#include <algorithm>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/lifecycle.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/widget.h"

namespace zambro {
namespace {

// Leaves a queue free on either side of every draw call, for effects that are drawn next to a widget.
constexpr int kQueuesPerDrawCall = 2;

std::vector<Ref<Panel>> gPanels;  // Those that ran at the last rebuild, in the order they are drawn.
int32_t gRebuildCount = 0;

}  // namespace

void Panel::RebuildAll() {
  gPanels.clear();
  Gather(Lifecycle::World(), nullptr, 1.f);
  std::ranges::sort(gPanels, {},
                    [](Ref<Panel> panel) { return std::pair(panel->mDepth, panel->mTreeIndex); });

  int drawCalls = 0;
  for (const Ref<Panel> panel : gPanels) {
    if (panel->mHasNewcomer || panel->mGathered != panel->mMembers) panel->RebuildDrawCalls();
    panel->mDrawCallsBefore = drawCalls;
    drawCalls += static_cast<int>(panel->mDrawCalls.size());
  }
}

void Panel::Gather(const SceneObject& object, Panel* panel, float alpha) {
  if (const Ref<Panel> own = object.GetComponent<Panel>()) {
    own->BeginGathering(panel);
    panel = own.Get();
    alpha *= own->ShownAlpha();
  }
  if (panel != nullptr) {
    std::optional<float> firstAlpha;
    object.ForEachComponent<Widget>([&](Widget& widget) {
      if (widget.IsRunning()) panel->Offer(widget, alpha * widget.GetAlpha());
      if (!firstAlpha) firstAlpha = widget.GetAlpha();
    });
    alpha *= firstAlpha.value_or(1.f);
  }
  for (size_t i = 0; i < object.ChildCount(); ++i) {
    if (const SceneObject& child = object.Child(i); child.IsActiveInHierarchy()) Gather(child, panel, alpha);
  }
}

void Panel::BeginGathering(const Panel* parent) {
  mTreeIndex = gPanels.size();
  gPanels.emplace_back(this);
  mGathered.clear();

  mShownSortingLayer = parent != nullptr ? parent->mShownSortingLayer : sorting_layers::kDefault;
  if (mSortingLayer) mShownSortingLayer = sorting_layers::FromName(*mSortingLayer);
  mShownSortingOrder = mSortingOrder.value_or(parent != nullptr ? parent->mShownSortingOrder : 0);

  mClips.clear();
  if (parent != nullptr) mClips = parent->mClips;
  if (Clips()) mClips.push_back({GetTransform().LocalToWorld(), ClipRect(), ShownSoftness()});
}

void Panel::Offer(Widget& widget, float alpha) {
  bool isVisible = false;
  Guarded(widget.Name(), [&] { isVisible = widget.Refresh(alpha); });
  if (!isVisible) return;
  mGathered.push_back(
      {widget, widget.mDepth, {widget.mDrawnTexture.Weak(), widget.mDrawnShading}, mGathered.size()});
  // One that was switched off and on again has lost its place without changing the list.
  mHasNewcomer |= !widget.mDrawCallIndex;
}

void Panel::RebuildDrawCalls() {
  for (const Member& member : mMembers) {
    if (member.widget && member.widget->mPanel.Get() == this) member.widget->mDrawCallIndex.reset();
  }
  mMembers = mGathered;
  mHasNewcomer = false;

  // A stable sort would take a buffer from the heap at every rebuild.
  std::ranges::sort(mGathered, {},
                    [](const Member& member) { return std::pair(member.depth, member.treeIndex); });
  mDrawCalls.clear();
  for (const Member& member : mGathered) {
    if (mDrawCalls.empty() || mDrawCalls.back() != member.call) mDrawCalls.push_back(member.call);
    member.widget->mPanel = this;
    member.widget->mDrawCallIndex = static_cast<int>(mDrawCalls.size()) - 1;
  }
  gRebuildCount = WrappingAdd(gRebuildCount, 1);
}

void Panel::OnDisable() {
  mGathered.clear();
  RebuildDrawCalls();
}

int Panel::RenderQueueOf(int drawCallIndex) const {
  return kDefaultRenderQueue + (mDrawCallsBefore + drawCallIndex + 1) * kQueuesPerDrawCall;
}

int32_t Panel::RebuildCount() { return gRebuildCount; }

bool Panel::IsTextureDrawn(const Texture& texture) {
  const auto hasTexture = [&texture](const WidgetDrawCall& call) { return call.texture.Get() == &texture; };
  return std::ranges::any_of(
      gPanels, [&](Ref<Panel> panel) { return panel && std::ranges::any_of(panel->mDrawCalls, hasTexture); });
}

}  // namespace zambro
