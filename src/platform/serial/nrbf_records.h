// The numbers of the MS-NRBF format that its reader and its writer share.
#pragma once

#include <cstdint>

namespace zambro::nrbf {

enum class Record : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  LongNullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

// The offset forms also store a lower bound for each dimension.
enum class ArrayShape : uint8_t {
  Single,
  Jagged,
  Rectangular,
  SingleOffset,
  JaggedOffset,
  RectangularOffset
};

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// A text's length is stored seven bits to the byte, lowest first.
inline constexpr int kLengthBitsPerByte = 7;
inline constexpr uint8_t kLengthContinues = 0x80;

}  // namespace zambro::nrbf
