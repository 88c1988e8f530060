/*
 * Reads one stream in a single forward pass and returns its object graph. Records are taken in
 * turn until the end record; an object found inside another's values is read by recursion and
 * stored in the same graph. Libraries and classes are remembered by id as they appear, because
 * later records name them only by that id. Lengths are checked before bytes are taken, and counts
 * of values before the values are made, so a false count ends in an Error and not in a huge
 * allocation.
 */
#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "platform/package/fields.h"
#include "platform/serial/nrbf.h"
#include "platform/serial/nrbf_records.h"
#include "platform/text/format.h"
#include "platform/text/unicode.h"

namespace zambro::nrbf {
namespace {

// Nested objects are read by recursion, so this bounds the use of the stack.
constexpr int kMaxDepth = 32;
constexpr int32_t kMaxRank = 32;
constexpr int kMaxLengthBytes = 5;
// Each value takes a byte of the stream or more, except in a run of nulls such as a list's spare capacity.
constexpr size_t kSpareValues = 4096;
// Every use of a library copies its name.
constexpr size_t kMaxLibraryName = 1024;

void Require(bool condition, const char* complaint) {
  if (!condition) throw Error(complaint);
}

// Good for one stream: ReadStream moves the graph out.
class Reader {
 public:
  // A stream of 100 bytes may hold 4196 values in all.
  explicit Reader(std::string_view stream) : mInput(stream), mValuesLeft(stream.size() + kSpareValues) {}

  Graph ReadStream() {
    ReadHeader();
    for (Record record = NextRecord(); record != Record::End; record = NextRecord()) ReadObject(record, 0);
    Require(mInput.Rest().empty(), "there are bytes after the end of the stream");
    // The root's id is in this list too, so a graph without its root is refused.
    for (const int32_t id : mReferences) Require(mGraph.objects.contains(id), "a reference leads nowhere");
    return std::move(mGraph);
  }

 private:
  // Fields.

  std::string_view Take(size_t count) {
    // All bytes are taken through here, so this one check covers every read.
    Require(count <= mInput.Rest().size(), "the stream is cut off");
    return mInput.Take(count);
  }

  // T may be an enumeration, and any stored number then comes through. Callers must check it or
  // handle unknown values.
  template <class T>
  T Field() {
    return FieldReader(Take(sizeof(T))).Read<T>();
  }

  // No upper limit is needed here: each counted name takes at least one byte, and array items are
  // charged to mValuesLeft.
  int32_t Count() {
    const auto count = Field<int32_t>();
    Require(count >= 0, "a count is negative");
    return count;
  }

  // Low bits come first, seven to a byte, and the high bit says that another byte follows. The
  // bytes AC 02 give 44 + (2 << 7) = 300.
  size_t TextLength() {
    size_t length = 0;
    for (int i = 0; i < kMaxLengthBytes; ++i) {
      const auto byte = Field<uint8_t>();
      length |= static_cast<size_t>(byte % kLengthContinues) << (i * kLengthBitsPerByte);
      if (byte < kLengthContinues) return length;
    }
    throw Error("a text's length does not end");
  }

  std::string Text() {
    const std::string_view bytes = Take(TextLength());
    Require(text::IsValidUtf8(bytes), "a text is not UTF-8");
    return std::string(bytes);
  }

  std::string Character() {
    const auto lead = Field<uint8_t>();
    std::string bytes(1, static_cast<char>(lead));
    // The leading one bits of a UTF-8 lead byte give the character's length: E2 has three, so two
    // more bytes follow. ASCII has none, and max turns the -1 into 0. Malformed leads are left to
    // the check below.
    bytes += Take(static_cast<size_t>(std::max(std::countl_one(lead) - 1, 0)));
    Require(text::IsValidUtf8(bytes), "a character is not UTF-8");
    return bytes;
  }

  Primitive ReadPrimitive(PrimitiveType type) {
    const auto sized = [&](size_t size) { return Primitive{type, std::string(Take(size))}; };
    using enum PrimitiveType;
    switch (type) {
      case Boolean:
      case Byte:
      case SByte: return sized(sizeof(int8_t));
      case Int16:
      case UInt16: return sized(sizeof(int16_t));
      case Int32:
      case UInt32:
      case Single: return sized(sizeof(int32_t));
      case Int64:
      case UInt64:
      case Double:
      case TimeSpan:
      case DateTime: return sized(sizeof(int64_t));
      case Char: return {type, Character()};
      case Decimal: return {type, Text()};
    }
    // The type comes straight from the stream and may match no case, such as 4, which lies between
    // Char and Decimal.
    throw Error("a primitive type is unknown");
  }

  // Types.

  std::string LibraryName() {
    const auto library = mLibraries.find(Field<int32_t>());
    Require(library != mLibraries.end(), "a library is used before it is named");
    return library->second;
  }

  // Reads what follows a kind, not the kind itself, since some records imply it and others store
  // it apart.
  Type ReadType(TypeKind kind) {
    Require(kind <= TypeKind::PrimitiveArray, "a kind of type is unknown");
    Type type{.kind = kind};
    if (kind == TypeKind::Primitive || kind == TypeKind::PrimitiveArray) {
      type.primitive = Field<PrimitiveType>();
    }
    if (kind == TypeKind::SystemClass || kind == TypeKind::Class) type.name = Text();
    if (kind == TypeKind::Class) type.library = LibraryName();
    return type;
  }

  // The stream holds all the names, then all the kinds, then the details of each kind, and the
  // library's id last. The loops must stay separate and in this order.
  std::shared_ptr<const Class> ReadClass(TypeKind kind) {
    Class result{.type = {.kind = kind, .name = Text()}};
    for (int32_t left = Count(); left > 0; --left) result.members.push_back({.name = Text()});
    for (Member& member : result.members) member.type.kind = Field<TypeKind>();
    for (Member& member : result.members) member.type = ReadType(member.type.kind);
    if (kind == TypeKind::Class) result.type.library = LibraryName();
    return std::make_shared<const Class>(std::move(result));
  }

  // The id is that of an earlier object, whose class the new one shares.
  std::shared_ptr<const Class> EarlierClass() {
    const auto found = mClasses.find(Field<int32_t>());
    Require(found != mClasses.end(), "a class is used before it is described");
    return found->second;
  }

  // Records.

  void ReadHeader() {
    Require(Field<Record>() == Record::Header, "the stream has no header");
    mGraph.rootId = Field<int32_t>();
    mReferences.push_back(mGraph.rootId);
    Field<int32_t>();  // Only remote calls have a use for the header's own id.
    // The && fixes the order of the two reads, major version first.
    Require(Field<int32_t>() == kMajorVersion && Field<int32_t>() == kMinorVersion, "the version is unknown");
  }

  // Libraries may stand before any record.
  Record NextRecord() {
    for (;;) {
      const auto record = Field<Record>();
      if (record != Record::Library) return record;
      const auto id = Field<int32_t>();
      std::string name = Text();
      Require(name.size() <= kMaxLibraryName, "a library's name is too long");
      Require(mLibraries.emplace(id, std::move(name)).second, "two libraries have one id");
    }
  }

  // An object is stored after its body, so the objects nested in it enter the graph first.
  // References back to it still work, as they are checked only at the end.
  Reference ReadObject(Record record, int depth) {
    Require(depth <= kMaxDepth, "the objects are nested too deeply");
    const auto id = Field<int32_t>();
    Object object = ReadBody(record, id, depth);
    Require(mGraph.objects.emplace(id, std::move(object)).second, "two objects have one id");
    return {id};
  }

  Object ReadBody(Record record, int32_t id, int depth) {
    switch (record) {
      case Record::String: return Text();
      case Record::ClassWithId: return ReadInstance(id, EarlierClass(), depth);
      case Record::SystemClassWithMembersAndTypes:
        return ReadInstance(id, ReadClass(TypeKind::SystemClass), depth);
      case Record::ClassWithMembersAndTypes: return ReadInstance(id, ReadClass(TypeKind::Class), depth);
      case Record::Array: return ReadItems(ReadArrayShape(), depth);
      case Record::PrimitiveArray: return ReadItems(ReadSimpleArrayShape(TypeKind::Primitive), depth);
      case Record::ObjectArray: return ReadItems(ReadSimpleArrayShape(TypeKind::Object), depth);
      case Record::StringArray: return ReadItems(ReadSimpleArrayShape(TypeKind::String), depth);
      // A null or a reference outside an object also ends here; only ReadValue accepts those.
      default: throw Error(Format("a record of type {0} has no place here", record));
    }
  }

  Instance ReadInstance(int32_t id, const std::shared_ptr<const Class>& ofClass, int depth) {
    // This comes before the values, because a member may hold an object that names this class by
    // this id, like the next node of a linked list.
    mClasses.emplace(id, ofClass);
    const auto typeAt = [&](size_t index) -> const Type& { return ofClass->members[index].type; };
    return {ofClass, ReadValues(ofClass->members.size(), typeAt, depth)};
  }

  Array ReadSimpleArrayShape(TypeKind itemKind) {
    // The length stands before the item type. Only primitive items store a type at all; for the
    // other two kinds ReadType takes no bytes.
    const int32_t length = Count();
    return {.itemType = ReadType(itemKind), .lengths = {length}};
  }

  Array ReadArrayShape() {
    const auto shape = Field<ArrayShape>();
    Require(shape <= ArrayShape::RectangularOffset, "a shape of array is unknown");
    const bool isRectangular = shape == ArrayShape::Rectangular || shape == ArrayShape::RectangularOffset;
    const int32_t rank = Count();
    Require(rank >= 1 && rank <= (isRectangular ? kMaxRank : 1), "an array's rank does not fit its shape");

    Array array;
    for (int32_t i = 0; i < rank; ++i) array.lengths.push_back(Count());
    // The shapes with offsets are the last in the enumeration, so one comparison finds them. Their
    // start indices must be read even though only 0 is accepted, as the item type follows them.
    for (int32_t i = 0; i < rank && shape >= ArrayShape::SingleOffset; ++i) {
      Require(Field<int32_t>() == 0, "an array does not start at index 0");
    }
    array.itemType = ReadType(Field<TypeKind>());
    return array;
  }

  Array ReadItems(Array array, int depth) {
    size_t count = 1;
    for (const int32_t length : array.lengths) {
      count *= static_cast<size_t>(length);
      // Checked after each factor, so that with a 64-bit size_t the product cannot wrap to a small
      // number. With 5120 values left, 70000 by 70000 fails at the first length.
      Require(count <= mValuesLeft, "an array is longer than the stream can hold");
    }
    const auto typeAt = [&](size_t) -> const Type& { return array.itemType; };
    array.items = ReadValues(count, typeAt, depth);
    return array;
  }

  // Values.

  // Where the type is a primitive one the value stands bare; anywhere else a record says what comes.
  template <class TypeAt>
  std::vector<Value> ReadValues(size_t count, const TypeAt& typeAt, int depth) {
    Require(count <= mValuesLeft, "there are more values than the stream can hold");
    // Charged before reading and never given back, so nested objects draw on what their owners
    // leave.
    mValuesLeft -= count;
    std::vector<Value> values;
    size_t nullsLeft = 0;
    for (size_t index = 0; index < count; ++index) {
      const Type& type = typeAt(index);
      if (type.kind == TypeKind::Primitive) {
        Require(nullsLeft == 0, "a run of nulls covers a number");
        values.emplace_back(ReadPrimitive(type.primitive));
      } else if (nullsLeft > 0) {
        --nullsLeft;
        // An empty emplace_back makes a Null, the variant's first alternative.
        values.emplace_back();
      } else {
        values.push_back(ReadValue(nullsLeft, depth));
      }
    }
    Require(nullsLeft == 0, "a run of nulls passes the end of its object");
    return values;
  }

  // A run of nulls gives its first, and the count of the others in `nullsLeft`.
  Value ReadValue(size_t& nullsLeft, int depth) {
    switch (const Record record = NextRecord()) {
      case Record::Null: return Null{};
      case Record::ShortNullRun:
      case Record::LongNullRun: {
        const int32_t length = record == Record::ShortNullRun ? Field<uint8_t>() : Count();
        Require(length > 0, "a run of nulls is empty");
        // A run of 5 returns one null here and leaves 4 for ReadValues to fill in.
        nullsLeft = static_cast<size_t>(length - 1);
        return Null{};
      }
      case Record::TypedPrimitive: return ReadPrimitive(Field<PrimitiveType>());
      // emplace_back returns the stored id, so it is noted for the final check and returned in one
      // step.
      case Record::Reference: return Reference{mReferences.emplace_back(Field<int32_t>())};
      default: return ReadObject(record, depth + 1);
    }
  }

  FieldReader mInput;
  size_t mValuesLeft;
  Graph mGraph;
  std::map<int32_t, std::string> mLibraries;
  // By the id of an object of that class.
  std::map<int32_t, std::shared_ptr<const Class>> mClasses;
  // They may point forwards, so they are checked at the end.
  std::vector<int32_t> mReferences;
};

}  // namespace

Graph Read(std::string_view stream) { return Reader(stream).ReadStream(); }

}  // namespace zambro::nrbf
