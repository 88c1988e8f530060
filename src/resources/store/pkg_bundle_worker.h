// Owns the loader threads and the active requests, and once a frame turns finished reads into objects and
// runs the store's pump.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/component.h"
#include "resources/store/request.h"

namespace zambro {

class BundleRequest;
class DataRequest;
class LoaderThreads;

class PkgBundleWorker final : public Component {
  ZAMBRO_TYPE(PkgBundleWorker, Component)

 public:
  static inline Ref<PkgBundleWorker> mInstance;

  PkgBundleWorker();
  ~PkgBundleWorker() override;

  // Once, after the store's own. When the program ends, the worker takes the store down with it.
  static void Init();

  // Lets the second thread read too.
  static void EnableWork2(bool enabled);
  // Does up to `c` of the queued reads right here, then commits finished reads as a frame would.
  static void Flush(int32_t c);
  // Ends every active request without a result, and starts the threads afresh.
  static void Reset();

  // For the store.

  static RequestPtr FindRequest(const Rodh3AssetInfo& entry);
  void PostDataRequest(DataRequest& req);
  void PostBundleRequest(BundleRequest& req);
  // Commits `obj` to the request's entry. Whatever that throws, the request is done and no longer active.
  void Complete(Request& req, const LoadedObject& obj);

  // Holds each request until it is committed.
  std::unordered_map<const Rodh3AssetInfo*, RequestPtr> activeRequests;
  // The active ones that the pump advances, in the order they were posted.
  std::vector<BundleRequest*> bundleRequests;

 private:
  void OnQuit() override { mIsQuitting = true; }
  void OnDestroy() override;

  Routine WorkUpdateProc();
  void DoUpdateMain();
  void Abandon();

  std::unique_ptr<LoaderThreads> mThreads;
  bool mIsQuitting = false;
};

}  // namespace zambro
