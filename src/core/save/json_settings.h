// Settings objects: single instances that keep themselves in a file of the configuration folder.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/serial/json.h"

namespace zambro {

class UJsonBaseC {
 public:
  // While one is open nothing is read or written; the last one to end saves.
  class [[nodiscard]] Guard {
   public:
    explicit Guard(UJsonBaseC& object) : mObjBase(object) { ++mObjBase.mGuardCount; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() {
      --mObjBase.mGuardCount;
      mObjBase.Flush();
    }

   private:
    UJsonBaseC& mObjBase;
  };

  virtual ~UJsonBaseC() = default;

  // Failures of both are logged and go no further.
  void Read();
  void Flush();
  Guard guard() { return Guard(*this); }

  static std::string mConfigDir();
  std::string mConfigUri() const { return mConfigDir() + mName + ".db"; }
  std::string mConfigTmpUri() const { return mConfigDir() + mName + "Tmp.db"; }

 protected:
  explicit UJsonBaseC(std::string_view name) : mName(name) {}

  // The plain form: the saved members as one JSON object.
  virtual void Load();
  virtual void Save();

  // Members that the object lacks keep their values.
  virtual void ReadMembers(const Json& /*object*/) {}
  virtual void WriteMembers(Json& /*object*/) const {}

 private:
  // Throws unless `object` is a JSON object that holds at least one of the saved members.
  void RequireOwnMembers(const Json& object) const;

  std::string mName;
  int32_t mGuardCount = 0;
};

// `T` names its file in `kName`.
template <class T>
class UJsonBase : public UJsonBaseC {
 public:
  // Does not read the file.
  static T& GetInstance() {
    static T instance;
    return instance;
  }
  static T& SingleInstance() { return GetInstance(); }

 protected:
  UJsonBase() : UJsonBaseC(T::kName) {}
};

}  // namespace zambro
