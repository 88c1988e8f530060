#include "platform/device/clock.h"
#include "platform/device/folders.h"
#include "platform/device/preferences.h"
#include "platform/device/system.h"
#include "platform/engine.h"
#include "platform/render/screen.h"
#include "scripting/binding/accessors.h"
#include "scripting/engine/engine_classes.h"

namespace zambro {
namespace {

// Only classes have properties, so these stand for classes that have no instances.
struct Time {};
struct Screen {};
struct Application {};

void RegisterTime() {
  const auto scope = RgsClass<Time>("Engine.Time");
  PropertyX("time", Getter<clocks::GameTime>, nullptr);
  PropertyX("deltaTime", Getter<clocks::DeltaTime>, nullptr);
  PropertyX("fixedDeltaTime", [](lua_State*) { return Put(clocks::kFixedStepSeconds); }, nullptr);
  PropertyX("unscaledTime", Getter<clocks::UnscaledTime>, nullptr);
  PropertyX("unscaledDeltaTime", Getter<clocks::UnscaledDeltaTime>, nullptr);
  PropertyX("realtimeSinceStartup", Getter<clocks::RealTimeSinceStart>, nullptr);
  PropertyX("frameCount", Getter<clocks::FrameCount>, nullptr);
  PropertyX("timeScale", Getter<clocks::TimeScale>, Setter<clocks::SetTimeScale>);
}

void RegisterScreen() {
  const auto scope = RgsClass<Screen>("Engine.Screen");
  PropertyX("width", Getter<screen::Width>, nullptr);
  PropertyX("height", Getter<screen::Height>, nullptr);
  PropertyX("dpi", Getter<screen::Dpi>, nullptr);
}

int Quit(lua_State*) {
  engine::RequestQuit();
  return 0;
}

void RegisterApplication() {
  const auto scope = RgsClass<Application>("Engine.Application");
  FunctionX("Quit", Quit);
  PropertyX("version", Getter<device::AppVersion>, nullptr);
  PropertyX("identifier", Getter<device::AppIdentifier>, nullptr);
  PropertyX("systemLanguage", Getter<device::Language>, nullptr);
  PropertyX("internetReachability", Getter<device::NetworkReachability>, nullptr);
  PropertyX("persistentDataPath", Getter<folders::Persistent>, nullptr);
}

template <class T, T (*kRead)(std::string_view, T)>
int GetNumber(lua_State*) {
  return Put(kRead(Get<std::string_view>(1), Get<T>(2)));
}

int GetString(lua_State*) {
  return Put(preferences::GetString(Get<std::string_view>(1), Get<std::string_view>(2)));
}
int HasKey(lua_State*) { return Put(preferences::Has(Get<std::string_view>(1))); }

template <class T, void (*kWrite)(std::string_view, T)>
int SetPreference(lua_State*) {
  kWrite(Get<std::string_view>(1), Get<T>(2));
  return 0;
}

void RegisterPlayerPrefs() {
  const auto scope = RgsM("Engine.PlayerPrefs");
  FunctionX("GetInt", GetNumber<int32_t, preferences::GetInt>);
  FunctionX("GetFloat", GetNumber<float, preferences::GetFloat>);
  FunctionX("GetString", GetString);
  FunctionX("SetInt", SetPreference<int32_t, preferences::SetInt>);
  FunctionX("SetFloat", SetPreference<float, preferences::SetFloat>);
  FunctionX("SetString", SetPreference<std::string_view, preferences::SetString>);
  FunctionX("HasKey", HasKey);
  FunctionX("DeleteKey", Setter<preferences::Remove, 1>);
  FunctionX("Save", Getter<preferences::Save>);
}

}  // namespace

void RegisterDeviceClasses() {
  RegisterTime();
  RegisterScreen();
  RegisterApplication();
  RegisterPlayerPrefs();
}

}  // namespace zambro
