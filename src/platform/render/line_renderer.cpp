/*
 * Builds a band of quads around the points each time it is drawn. OnDraw measures the whole length
 * first, then walks the points again, using the share travelled to blend width and colour and to
 * place the texture. SidewaysAt gives the direction and stretch of the band's edge at each point.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/serial/fields.h"

namespace zambro {
namespace {

// Keeps the corner of a sharp bend within twice the line's width.
constexpr float kLeastBendCosine = 0.5f;

Vec2 UnitOrZero(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 0.f ? vector / length : Vec2(0.f);
}

}  // namespace

// From the point to the line's left side, for a line two units wide.
Vec3 LineRenderer::SidewaysAt(size_t index) const {
  // An end point has one neighbour, and a repeated point no direction; the zero vector then leaves
  // the other segment to decide.
  const Vec2 before = index > 0 ? UnitOrZero(mPoints[index] - mPoints[index - 1]) : Vec2(0.f);
  const Vec2 after = index + 1 < mPoints.size() ? UnitOrZero(mPoints[index + 1] - mPoints[index]) : Vec2(0.f);
  const Vec2 along = UnitOrZero(before + after);
  // At a right-angled bend the cosine is 0.707, so the corner moves out 1.414 times and the band
  // keeps its width. A line that turns straight back has no direction here, and narrows to
  // nothing.
  const float cosine = std::max({glm::dot(along, before), glm::dot(along, after), kLeastBendCosine});
  return Vec3(-along.y, along.x, 0.f) / cosine;
}

void LineRenderer::OnDraw(DrawList& list, DrawStyle style) {
  float length = 0.f;
  for (size_t i = 1; i < mPoints.size(); ++i) length += glm::distance(mPoints[i - 1], mPoints[i]);
  // Covers no points, a single point and points that all coincide, and keeps the division by
  // length below from being by zero.
  if (length <= 0.f) return;

  mQuads.clear();
  float travelled = 0.f;
  for (size_t i = 0; i < mPoints.size(); ++i) {
    if (i > 0) travelled += glm::distance(mPoints[i - 1], mPoints[i]);
    const float share = travelled / length;
    const Vec3 sideways = SidewaysAt(i) * (Lerp(mStartWidth, mEndWidth, share) * 0.5f);
    const Color color = Lerp(mStartColor, mEndColor, share);
    const Vertex left{mPoints[i] + sideways, {share, 1.f}, color};
    const Vertex right{mPoints[i] - sideways, {share, 0.f}, color};
    // An inner point closes one quad and opens the next, so three points give 8 vertices. The
    // swapped order makes each quad run around its outline instead of crossing itself.
    if (i > 0) mQuads.insert(mQuads.end(), {left, right});
    if (i + 1 < mPoints.size()) mQuads.insert(mQuads.end(), {right, left});
  }
  list.AddQuads(style, mUseWorldSpace ? Mat4(1.f) : GetTransform().LocalToWorld(), mQuads);
}

// mQuads is left out because OnDraw rebuilds it from these fields.
void LineRenderer::VisitFields(FieldVisitor& field) {
  Base::VisitFields(field);
  field("mPoints", mPoints);
  field("mUseWorldSpace", mUseWorldSpace);
  field("mStartWidth", mStartWidth);
  field("mEndWidth", mEndWidth);
  field("mStartColor", mStartColor);
  field("mEndColor", mEndColor);
}

}  // namespace zambro
