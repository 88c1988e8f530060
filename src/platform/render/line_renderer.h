// Draws a band through a list of points. The material's texture runs once along it.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/renderer.h"

namespace zambro {

class LineRenderer final : public Renderer {
  ZAMBRO_TYPE(LineRenderer, Renderer)

 public:
  void SetPointCount(size_t count) { mPoints.resize(count, Vec3(0.f)); }
  // These throw when there is no such point.
  Vec3 Point(size_t index) const { return mPoints.at(index); }
  void SetPoint(size_t index, Vec3 point) { mPoints.at(index) = point; }

  void SetUseWorldSpace(bool useWorldSpace) { mUseWorldSpace = useWorldSpace; }
  // In the units of the points.
  void SetWidths(float start, float end) {
    mStartWidth = start;
    mEndWidth = end;
  }

  void VisitFields(FieldVisitor& field) override;

 private:
  void OnDraw(DrawList& list, DrawStyle style) override;
  Vec3 SidewaysAt(size_t index) const;

  std::vector<Vec3> mPoints;
  bool mUseWorldSpace = false;
  float mStartWidth = 1.f;
  float mEndWidth = 1.f;
  Color mStartColor;
  Color mEndColor;
  std::vector<Vertex> mQuads;
};

}  // namespace zambro
