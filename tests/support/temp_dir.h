// A fresh folder that is removed, with all that is in it, when the test ends.
#pragma once

#include <string>
#include <string_view>

namespace zambro::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return mPath; }
  std::string operator/(std::string_view relativePath) const;

  // Makes the folders on the way, and returns the file's full path. The fault hook does not see it.
  std::string Write(std::string_view relativePath, std::string_view bytes) const;

 private:
  std::string mPath;
};

// A TempDir that is the persistent data folder while it lives.
class TempDataDir : public TempDir {
 public:
  TempDataDir();
  ~TempDataDir();

 private:
  std::string mPrevious;
};

}  // namespace zambro::test
