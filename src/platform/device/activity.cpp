/*
 * Passes calls for the activity to one replaceable handler, and gives an empty result while there
 * is none.
 */
#include "platform/device/activity.h"

#include <utility>

namespace zambro::activity {
namespace {

Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

}  // namespace

Handler SetHandler(Handler handler) { return std::exchange(CurrentHandler(), std::move(handler)); }

Value Call(std::string_view method, const Arguments& arguments) {
  // A copy, so that a handler may call SetHandler without destroying the function that is still
  // running.
  const Handler handler = CurrentHandler();
  return handler ? handler(method, arguments) : Value();
}

std::string CallForText(std::string_view method, const Arguments& arguments) {
  const Value result = Call(method, arguments);
  const auto* text = std::get_if<std::string>(&result);
  return text != nullptr ? *text : std::string();
}

}  // namespace zambro::activity
