/*
 * Serves queued HTTP requests one after another. Serve is an endless routine that hands the head
 * of the queue to Transfer, which sends it, reports the beginning, polls it once a frame and
 * reports the end. The bundle stays in the queue meanwhile, so later requests line up behind it.
 * Finished bundles go to a small pool for reuse.
 */
#include "services/http/http_queue.h"

#include <ranges>
#include <utility>

#include "core/app/game_app.h"
#include "core/logging/log.h"
#include "platform/base/log.h"

namespace zambro {
namespace {

constexpr std::chrono::seconds kConnectTimeout{4};
constexpr std::chrono::seconds kRequestTimeout{8};
constexpr int kMostResends = 3;

HTTPWrapMgr::Request SendNew(const std::string& url, const std::optional<std::string>& post) {
  auto request = std::make_shared<net::HttpRequest>(net::HttpRequest::Options{
      .url = url, .post = post, .connectTimeout = kConnectTimeout, .timeout = kRequestTimeout});
  request->Send();
  return request;
}

// True once the request has ended for good. Its tag counts the re-sends.
bool Advance(net::HttpRequest& request) {
  request.Poll();
  // A request that keeps failing goes out four times: the first send and three re-sends. Ends
  // other than Error are not retried.
  if (request.GetState() == net::HttpRequest::State::Error && request.tag < kMostResends) {
    ++request.tag;
    request.Send();
    FWDebugUtil::Log("HTTPRequest.Send retry {0}", request.tag);
  }
  return request.IsDone();
}

}  // namespace

// The handler gets a copy of the pointer, since it may empty the queue.
void HTTPWrapMgr::HTTPBundle::Notify(const Handler& handler) const {
  if (http && handler) Guarded("an HTTP request's callback", [&] { handler(Request(http), refData); });
}

void HTTPWrapMgr::HTTPBundle::Release() {
  // The pointer is cleared before Dispose, so a second Release does nothing.
  if (http) std::exchange(http, nullptr)->Dispose();
}

HTTPWrapMgr::Bundle HTTPWrapMgr::HTTPBundlePool::Get() {
  if (mFree.empty()) return std::make_shared<HTTPBundle>();
  Bundle bundle = std::move(mFree.front());
  mFree.pop_front();
  return bundle;
}

// Emptying the bundle frees its handlers and reference data at once instead of keeping them in the
// pool. The caller must have taken it off the queue, since the next Get may hand it out again.
// Beyond five, bundles are simply dropped.
void HTTPWrapMgr::HTTPBundlePool::Put(Bundle bundle) {
  *bundle = {};
  if (mFree.size() < max) mFree.push_back(std::move(bundle));
}

HTTPWrapMgr& HTTPWrapMgr::Get() {
  static HTTPWrapMgr instance;
  return instance;
}

void HTTPWrapMgr::Create() { GameApp::mInstance->StartRoutine(Get().Serve()); }

void HTTPWrapMgr::Destroy() {
  FWDebugUtil::Log("[HTTPWrapMgr] destroy...");
  HTTPWrapMgr& self = Get();
  self.mBundlePool.Clear();
  // Only a bundle whose transfer has begun holds a request. For the others Release does nothing.
  for (const Bundle& bundle : std::views::reverse(self.mRequestHTTP)) bundle->Release();
  self.mRequestHTTP.clear();
}

int32_t HTTPWrapMgr::CreateHTTPRequest(std::string url, std::optional<std::string> post, std::any refData,
                                       Handler funcBegin, Handler funcFinish) {
  HTTPWrapMgr& self = Get();
  HTTPBundle& bundle = *self.mRequestHTTP.emplace_back(self.mBundlePool.Get());
  // Replaces the whole bundle, so `http`, which is not named here, becomes null. Handles count up
  // from 0.
  bundle = {.fileUri = std::move(url),
            .post = std::move(post),
            .funcBegin = std::move(funcBegin),
            .funcFinish = std::move(funcFinish),
            .handle = self.m_handle++,
            .refData = std::move(refData)};
  return bundle.handle;
}

void HTTPWrapMgr::StopHTTPRequest(int32_t handle) {
  // This drops only the queue's pointer. Transfer holds its own, which is why a request under way
  // carries on.
  Get().mRequestHTTP.remove_if([handle](const Bundle& bundle) { return bundle->handle == handle; });
}

Routine HTTPWrapMgr::Serve() {
  while (true) {
    if (!mRequestHTTP.empty()) co_yield Transfer(mRequestHTTP.front());
    // Waits a frame even when the queue is empty, otherwise the loop would never hand control
    // back.
    co_yield NextFrame{};
  }
}

Routine HTTPWrapMgr::Transfer(Bundle bundle) {
  // The local pointer keeps the request alive for the polling below, even if Destroy clears the
  // bundle's own meanwhile.
  const Request request = bundle->http = SendNew(bundle->fileUri, bundle->post);
  bundle->Notify(bundle->funcBegin);
  while (!Advance(*request)) co_yield NextFrame{};

  // Taken off before the callback, so a handler that posts or stops requests no longer finds this
  // one in the queue. It does nothing if StopHTTPRequest or Destroy has removed the bundle
  // already.
  mRequestHTTP.remove(bundle);
  // If Destroy has released the bundle, its `http` is null and the handler is not called.
  bundle->Notify(bundle->funcFinish);
  bundle->Release();
  mBundlePool.Put(std::move(bundle));
}

}  // namespace zambro
