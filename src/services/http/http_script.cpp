/*
 * Gives Lua scripts the HTTP queue and the requests it serves. NetWWWRequest stores the script's
 * two callbacks as the request's reference data, and CallScript picks one of them by slot when the
 * queue reports the beginning or the end. The callback receives the request as an "HTTPRequest"
 * object, through which it reads the error or the body. It has to do so before the finishing
 * callback returns, because the queue then releases the request.
 */
#include <array>
#include <stdexcept>

#include "platform/text/format.h"
#include "platform/text/unicode.h"
#include "scripting/script_api.h"
#include "services/http/http_queue.h"

namespace zambro {
namespace {

using Request = HTTPWrapMgr::Request;
// A script's callbacks for the beginning and the end.
using RefWeaks = std::array<LuaFunction, 2>;

constexpr int kNotModified = 304;

template <size_t kSlot>
void CallScript(const Request& request, const std::any& refData) {
  // The pointer form of any_cast gives null for data of another type, so such a request is passed
  // over instead of throwing.
  if (const auto* functions = std::any_cast<RefWeaks>(&refData)) VCall((*functions)[kSlot], request);
}

constexpr auto OnHTTPBegin = CallScript<0>;
constexpr auto OnHTTPComplete = CallScript<1>;

int TOLUA_NetWWWRequest(lua_State*) {
  auto url = Get<std::string>(1);
  // An address without either scheme, such as "host/path", is taken as plain HTTP.
  if (!url.starts_with("http://") && !url.starts_with("https://")) url.insert(0, "http://");
  const auto body = Get<std::string>(2);
  const RefWeaks functions{Get<LuaFunction>(3), Get<LuaFunction>(4)};
  // An empty body counts as none, so a script cannot post an empty text.
  return Put(HTTPWrapMgr::CreateHTTPRequest(url, body.empty() ? std::nullopt : std::optional(body), functions,
                                            OnHTTPBegin, OnHTTPComplete));
}

// Takes the request from argument 1; `member` serves only the error text. RaiseError must not
// return, since no value follows it.
Request Self(std::string_view member) {
  if (IsType<Request>(1)) return Get<Request>(1);
  RaiseError(Format(IsTable(1) ? "unknown member name {0}" : "attempt to index {0} on a nil value", member));
}

// The reference is valid only while the request lives. The callers use it within the same
// expression as the pointer that Self returned.
const std::string& BodyOf(const Request& request) {
  if (!request->Response()) throw std::runtime_error("the request has no response");
  return request->Response()->body;
}

// The result's type depends on the outcome: nil for success, a number for any other status, and a
// text when there is no response. That text is "No Exception" if no failure is recorded either.
int TOLUA_GetError(lua_State*) {
  const Request request = Self("error");
  if (const auto& response = request->Response()) {
    // The integer division accepts 200 to 299, as 299 / 100 is 2. A 404 gives 4, so the script
    // gets the number 404.
    const bool isSuccess = response->status / 100 == 2 || response->status == kNotModified;
    return isSuccess ? PutNil() : Put(response->status);
  }
  // A transfer has no stack trace to follow the line feed.
  return Put(request->Failure().empty() ? "No Exception" : request->Failure() + "\n");
}

int TOLUA_GetBytes(lua_State*) { return Put(std::make_shared<HostArray>(BodyOf(Self("bytes")))); }

int TOLUA_GetDataAsText(lua_State*) { return Put(text::DecodeUtf8(BodyOf(Self("dataAsText")))); }

int TOLUA_Dispose(lua_State*) {
  Self("Dispose")->Dispose();
  return 0;
}

}  // namespace

void LuaToHttpRequest::Register(lua_State*) {
  const auto scope = RgsClass<net::HttpRequest>("HTTPRequest");
  ClassType<net::HttpRequest>();
  PropertyX("error", TOLUA_GetError, nullptr);
  PropertyX("bytes", TOLUA_GetBytes, nullptr);
  PropertyX("dataAsText", TOLUA_GetDataAsText, nullptr);
  FunctionX("Dispose", TOLUA_Dispose);
}

void LuaToHttpRequest::RegisterFunctions() {
  FunctionX("NetWWWRequest", TOLUA_NetWWWRequest);
  FunctionX("NetStopWWWRequest", Setter<HTTPWrapMgr::StopHTTPRequest, 1>);
}

}  // namespace zambro
