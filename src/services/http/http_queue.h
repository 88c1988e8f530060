// The queue of HTTP requests. It serves one at a time, in the order they were posted. Main thread only.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "platform/net/http_request.h"
#include "platform/routines/routine.h"

struct lua_State;

namespace zambro {

class HTTPWrapMgr {
 public:
  using Request = std::shared_ptr<net::HttpRequest>;
  using Handler = std::function<void(const Request& request, const std::any& refData)>;

  static HTTPWrapMgr& Get();
  // Starts serving, as a routine of the application.
  static void Create();
  // Aborts and drops all that is queued, without callbacks. Later requests are served as before.
  static void Destroy();

  // Returns its handle. The request is released once `funcFinish` has returned.
  static int32_t CreateHTTPRequest(std::string url, std::optional<std::string> post, std::any refData,
                                   Handler funcBegin, Handler funcFinish);
  // A request that is already under way still runs to its end, and is still reported.
  static void StopHTTPRequest(int32_t handle);

 private:
  struct HTTPBundle {
    std::string fileUri;
    std::optional<std::string> post;
    Request http;
    Handler funcBegin;
    Handler funcFinish;
    int32_t handle = 0;
    std::any refData;

    void Notify(const Handler& handler) const;
    void Release();
  };
  using Bundle = std::shared_ptr<HTTPBundle>;

  class HTTPBundlePool {
   public:
    Bundle Get();
    void Put(Bundle bundle);
    void Clear() { mFree.clear(); }

   private:
    static constexpr size_t max = 5;

    std::deque<Bundle> mFree;
  };

  Routine Serve();
  Routine Transfer(Bundle bundle);

  std::list<Bundle> mRequestHTTP;
  HTTPBundlePool mBundlePool;
  int32_t m_handle = 0;
};

class LuaToHttpRequest {
 public:
  // The class "HTTPRequest".
  static void Register(lua_State* L);
  // Adds its functions to the main script module's open scope.
  static void RegisterFunctions();
};

}  // namespace zambro
