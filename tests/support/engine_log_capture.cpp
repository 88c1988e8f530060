/*
 * Puts its own sink in place of the engine log's current one, sorts lines into info and problems,
 * and puts the former sink back at the end.
 */
#include "support/engine_log_capture.h"

#include <utility>

namespace zambro::test {

EngineLogCapture::EngineLogCapture() {
  // The sink holds `this`, so the object must stay where it was built.
  mPrevious = engine_log::SetSink([this](Severity severity, std::string_view text) {
    (severity == Severity::Info ? mInfo : mProblems).emplace_back(text);
  });
}

EngineLogCapture::~EngineLogCapture() { engine_log::SetSink(std::move(mPrevious)); }

std::vector<std::string> EngineLogCapture::TakeProblems() { return std::exchange(mProblems, {}); }

std::vector<std::string> EngineLogCapture::TakeInfo() { return std::exchange(mInfo, {}); }

}  // namespace zambro::test
