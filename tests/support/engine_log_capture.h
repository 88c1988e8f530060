// Collects the engine's log for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace zambro::test {

class EngineLogCapture {
 public:
  EngineLogCapture();
  ~EngineLogCapture();
  EngineLogCapture(const EngineLogCapture&) = delete;
  EngineLogCapture& operator=(const EngineLogCapture&) = delete;

  // The warnings and errors since the last call.
  std::vector<std::string> TakeProblems();
  // The other lines since the last call.
  std::vector<std::string> TakeInfo();

 private:
  engine_log::Sink mPrevious;
  std::vector<std::string> mProblems;
  std::vector<std::string> mInfo;
};

}  // namespace zambro::test
