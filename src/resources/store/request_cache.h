// One pool for each class of request. For the store only.
#pragma once

#include <memory>

#include "core/collections/cache_list.h"
#include "resources/store/request.h"

namespace zambro {

// Never destroyed: a static handle may release its request at the program's very end.
template <class T>
CacheList<T>& RequestCache() {
  static auto* pool = new CacheList<T>;
  return *pool;
}

// From here on its references own it, so it must get one at once.
template <class T>
T& GetRequest(Rodh3AssetInfo& entry) {
  T* request = RequestCache<T>().Get().release();
  request->mAssetInfo = &entry;
  return *request;
}

template <class T>
void PutRequest(T& request) {
  RequestCache<T>().Put(std::unique_ptr<T>(&request));
}

}  // namespace zambro
