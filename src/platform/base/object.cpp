/*
 * Gives each object a slot and a new id, by which weak handles tell whether it still exists.
 * Expiring clears the slot and frees it for a later object, whose different id keeps old handles
 * false.
 */
#include "platform/base/object.h"

#include <deque>
#include <vector>

namespace zambro {
namespace {

struct SlotTable {
  // A deque, since handles keep pointers to slots and growing it at the end moves none.
  std::deque<detail::ObjectSlot> mSlots;
  std::vector<detail::ObjectSlot*> mFree;
  int32_t mLastId = 0;
};

// Never destroyed: handles in statics are still tested while the process ends.
SlotTable& Table() {
  static auto* table = new SlotTable;
  return *table;
}

detail::ObjectSlot* TakeSlot() {
  SlotTable& table = Table();
  if (table.mFree.empty()) return &table.mSlots.emplace_back();
  detail::ObjectSlot* slot = table.mFree.back();
  table.mFree.pop_back();
  return slot;
}

}  // namespace

void detail::ThrowMissingObject() { throw MissingObjectError(); }

Object::Object() : mSlot(TakeSlot()), mId(++Table().mLastId) { *mSlot = {this, mId}; }

Object::~Object() { Expire(); }

void Object::Expire() {
  // After an early expiry the destructor comes here again, and must not free the slot twice.
  if (mSlot == nullptr) return;
  *mSlot = {};
  Table().mFree.push_back(mSlot);
  mSlot = nullptr;
}

const TypeInfo& Object::StaticType() {
  static const TypeInfo kType{"Object"};
  return kType;
}

size_t Object::LiveCount() { return Table().mSlots.size() - Table().mFree.size(); }

}  // namespace zambro
