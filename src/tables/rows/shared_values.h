// The read-only texts and arrays that rows hold. Equal cells of one load share their storage.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zambro {

// Stands in for a string wherever one is read.
class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::string_view text) : mText(std::make_shared<const std::string>(text)) {}

  const std::string& Get() const {
    // A default-constructed text has no storage. The static empty string gives Get something to
    // refer to that outlives the call.
    static const std::string kEmpty;
    return mText ? *mText : kEmpty;
  }
  operator const std::string&() const { return Get(); }
  operator std::string_view() const { return Get(); }

  friend const std::string& ToString(const SharedText& text) { return text.Get(); }
  // Compares contents, not storage, so a default-constructed text equals one built from an empty
  // string.
  friend bool operator==(const SharedText& a, const SharedText& b) { return a.Get() == b.Get(); }
  friend bool operator==(const SharedText& a, std::string_view b) { return a.Get() == b; }
  friend std::string operator+(std::string a, const SharedText& b) { return std::move(a) + b.Get(); }

 private:
  std::shared_ptr<const std::string> mText;
};

// Copies share one const vector, so copying a row adds a reference instead of copying elements. A
// pointer from begin() holds as long as one of those copies lives.
template <class T>
class SharedArray {
 public:
  using value_type = T;
  using const_iterator = const T*;

  SharedArray() = default;
  explicit SharedArray(std::vector<T> items)
      : mItems(std::make_shared<const std::vector<T>>(std::move(items))) {}

  size_t size() const { return mItems ? mItems->size() : 0; }
  bool empty() const { return size() == 0; }
  const T* begin() const { return mItems ? mItems->data() : nullptr; }
  // Without storage both ends are null, so a range loop runs zero times.
  const T* end() const { return begin() + size(); }
  // There is no bounds check: the index must be below size().
  const T& operator[](size_t index) const { return begin()[index]; }

 private:
  std::shared_ptr<const std::vector<T>> mItems;
};

}  // namespace zambro
