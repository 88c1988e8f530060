// A headless engine with a real package store, over content that the test gives it:
//
//   AddRaw("mb/json/index_list", "[]");
//   AddTemplate("ui/toast", R"({"children": [{"name": "Text"}]})");
//   StartStore();
//
// A warning or error that the game logs and the test does not take fails the test.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "resources/store/request.h"
#include "support/container_builder.h"
#include "support/engine_test.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace zambro::test {

class StoreTest : public EngineTest {
 protected:
  StoreTest();
  ~StoreTest() override;

  // Into the shipped package. A template's JSON may as well describe a data asset.
  void AddRaw(std::string name, std::string bytes) { mPackage.Raw(std::move(name), std::move(bytes)); }
  void AddTexture(std::string name, int width = 2, int height = 2) {
    mPackage.Texture(std::move(name), width, height);
  }
  void AddTemplate(std::string name, std::string json = "{}", LoadType loadType = LoadType::None) {
    mPackage.Description(std::move(name), std::move(json), static_cast<uint8_t>(loadType));
  }

  // Writes the shipped content, for a test that starts the store in its own way.
  void WriteContent();
  // Writes it, and starts the store and its loader threads.
  void StartStore();
  // The same, with the asset caches and the object pools.
  void StartStoreAndPools();

  // Runs frames, giving the loader threads their time, until the condition holds. Fails if it never does.
  static void RunUntil(const std::function<bool()>& condition);
  static void Await(const RequestPtr& request);
  // Asks for a sweep of unused assets and runs until it is over.
  static void Sweep();

  std::vector<std::string> TakeProblems() { return mLog.TakeProblems(); }

  LogCapture mLog;
  TempDir mContentDir;
  TempDataDir mDataDir;

  // Shipped as "main.rodh3", as "main.bytes" and as the built-in resources.
  PackageBuilder mPackage;
  BundleBuilder mBundle;
  BundleBuilder mBuiltIn;
};

}  // namespace zambro::test
