/*
 * Logs a dropped row under its dynamic type, which typeid reads through the base reference.
 */
#include "tables/rows/row_view.h"

#include "core/logging/log.h"

namespace zambro {

void MBTable::LogWrongClass(const MBLine& item, const std::bad_cast& error) {
  FWDebugUtil::LogError("表格[{0}] id:{1}\n error:{2}", typeid(item).name(), item.id, error.what());
}

}  // namespace zambro
