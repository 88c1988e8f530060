/*
 * Turns an object graph into a byte stream, starting at the root and working through a queue.
 * WriteObject picks the record for an object, and WriteValue handles what the object holds. A
 * reference either writes its target on the spot or leaves a reference record and queues the
 * target. The sets and maps in Writer remember which objects, libraries and classes the stream
 * already has, so that later uses can refer to them by id. The output is moved out at the end, so
 * a Writer serves for one stream.
 */
#include <algorithm>
#include <cstddef>
#include <limits>
#include <queue>
#include <set>
#include <utility>

#include "platform/package/fields.h"
#include "platform/serial/nrbf.h"
#include "platform/serial/nrbf_records.h"

namespace zambro::nrbf {
namespace {

constexpr int32_t kNoHeaderId = -1;

// Texts and values stand where they are first used. Other objects are referred to, and follow their owner.
class Writer {
 public:
  explicit Writer(const Graph& graph) : mGraph(graph) {}

  std::string WriteStream() {
    Put(Record::Header, mGraph.rootId, kNoHeaderId, kMajorVersion, kMinorVersion);
    // The root counts as seen from the start; otherwise an object pointing back to it would queue
    // it a second time.
    mSeen.insert(mGraph.rootId);
    for (mWaiting.push(mGraph.rootId); !mWaiting.empty(); mWaiting.pop()) WriteObject(mWaiting.front());
    Put(Record::End);
    return std::move(mOutput);
  }

 private:
  template <class... Fields>
  void Put(const Fields&... fields) {
    (AppendField(mOutput, fields), ...);
  }

  void PutText(std::string_view text) {
    size_t length = text.size();
    // A length of 300 becomes the bytes AC 02: the low seven bits, 2C, with the continuation bit
    // set, then 300 >> 7 = 2. The cast drops the higher bits, which later rounds write.
    for (; length >= kLengthContinues; length >>= kLengthBitsPerByte) {
      Put(static_cast<uint8_t>(length | kLengthContinues));
    }
    Put(static_cast<uint8_t>(length));
    mOutput += text;
  }

  void PutPrimitive(const Primitive& value) {
    if (value.type == PrimitiveType::Decimal) {
      // A decimal is stored as text and needs its length in front; the other primitives are copied
      // as they are.
      PutText(value.bytes);
    } else {
      mOutput += value.bytes;
    }
  }

  // Libraries draw their ids from the same series as objects.
  void NameLibraryOf(const Type& type) {
    if (type.kind != TypeKind::Class || mLibraryIds.contains(type.library)) return;
    // Counting on from the highest object id keeps the two apart: if that is 40, the libraries get
    // 41, 42 and so on. The size must be read before the new entry goes in.
    const int32_t id = mGraph.objects.rbegin()->first + 1 + static_cast<int32_t>(mLibraryIds.size());
    mLibraryIds.emplace(type.library, id);
    Put(Record::Library, id);
    PutText(type.library);
  }

  void PutTypeDetails(const Type& type) {
    if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) Put(type.primitive);
    if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) PutText(type.name);
    // Throws unless NameLibraryOf has already seen this type.
    if (type.kind == TypeKind::Class) Put(mLibraryIds.at(type.library));
  }

  void WriteObject(int32_t id) {
    std::visit([&](const auto& object) { WriteRecord(id, object); }, mGraph.objects.at(id));
  }

  void WriteRecord(int32_t id, const std::string& text) {
    Put(Record::String, id);
    PutText(text);
  }

  void WriteRecord(int32_t id, const Instance& instance) {
    const Class& ofClass = *instance.ofClass;
    // Classes are compared by content, not by address, so equal descriptions held in separate
    // objects are still written once.
    const auto earlier = std::ranges::find_if(mClasses, [&](auto entry) { return *entry.second == ofClass; });
    if (earlier == mClasses.end()) {
      DescribeClass(id, ofClass);
    } else {
      Put(Record::ClassWithId, id, earlier->first);
    }
    for (size_t i = 0; i < ofClass.members.size(); ++i) {
      WriteValue(ofClass.members[i].type, instance.values.at(i));
    }
  }

  void DescribeClass(int32_t id, const Class& ofClass) {
    mClasses.emplace(id, &ofClass);
    // A library is a record of its own and cannot stand inside another, so all those the class and
    // its members need are written before the class record begins.
    NameLibraryOf(ofClass.type);
    for (const Member& member : ofClass.members) NameLibraryOf(member.type);

    const bool hasLibrary = ofClass.type.kind == TypeKind::Class;
    Put(hasLibrary ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes, id);
    PutText(ofClass.type.name);
    Put(static_cast<int32_t>(ofClass.members.size()));
    // The description goes column by column: all names, then all kinds, then the details of those
    // kinds that have them.
    for (const Member& member : ofClass.members) PutText(member.name);
    for (const Member& member : ofClass.members) Put(member.type.kind);
    for (const Member& member : ofClass.members) PutTypeDetails(member.type);
    if (hasLibrary) Put(mLibraryIds.at(ofClass.type.library));
  }

  void WriteRecord(int32_t id, const Array& array) {
    DescribeArray(id, array);
    int32_t nulls = 0;
    for (const Value& item : array.items) {
      if (std::holds_alternative<Null>(item)) {
        ++nulls;
      } else {
        // Nulls are held back until a value or the end of the array follows. The items A, null,
        // null, B give A, one run of 2, then B; exchange resets the count for the next run.
        WriteNulls(std::exchange(nulls, 0));
        WriteValue(array.itemType, item);
      }
    }
    WriteNulls(nulls);
  }

  void DescribeArray(int32_t id, const Array& array) {
    const Type& type = array.itemType;
    const auto rank = static_cast<int32_t>(array.lengths.size());
    // One-dimensional arrays of primitives, objects or strings have short records of their own.
    // The rest use the general record, which spells out shape, lengths and item type.
    if (rank == 1 && type.kind == TypeKind::Primitive) {
      Put(Record::PrimitiveArray, id, array.lengths[0], type.primitive);
    } else if (rank == 1 && (type.kind == TypeKind::Object || type.kind == TypeKind::String)) {
      Put(type.kind == TypeKind::Object ? Record::ObjectArray : Record::StringArray, id, array.lengths[0]);
    } else {
      // This comparison relies on the order of TypeKind: whatever stands at ObjectArray or after
      // it is taken for an array of arrays.
      const ArrayShape oneRank = type.kind >= TypeKind::ObjectArray ? ArrayShape::Jagged : ArrayShape::Single;
      NameLibraryOf(type);
      Put(Record::Array, id, rank == 1 ? oneRank : ArrayShape::Rectangular, rank);
      for (const int32_t length : array.lengths) Put(length);
      Put(type.kind);
      PutTypeDetails(type);
    }
  }

  void WriteNulls(int32_t count) {
    // A short run keeps its count in one byte, so 255 nulls still fit and 256 need the long form.
    // A count of zero writes nothing.
    if (count > std::numeric_limits<uint8_t>::max()) {
      Put(Record::LongNullRun, count);
    } else if (count > 1) {
      Put(Record::ShortNullRun, static_cast<uint8_t>(count));
    } else if (count == 1) {
      Put(Record::Null);
    }
  }

  void WriteValue(const Type& type, const Value& value) {
    if (const auto* primitive = std::get_if<Primitive>(&value)) {
      // A slot declared as primitive has its type in the class or array description, so the bare
      // bytes suffice. In any other slot the value must bring its type along.
      if (type.kind != TypeKind::Primitive) Put(Record::TypedPrimitive, primitive->type);
      PutPrimitive(*primitive);
    } else if (const auto* reference = std::get_if<Reference>(&value)) {
      WriteReference(reference->id);
    } else {
      Put(Record::Null);
    }
  }

  void WriteReference(int32_t id) {
    // The id is marked before the object is written, so a value that leads back to itself ends in
    // a reference record instead of endless recursion.
    const bool isNew = mSeen.insert(id).second;
    // Negative ids mark the values that are written in place. Testing for them first means the
    // lookup for a text is made only for the other ids.
    if (isNew && (id < 0 || std::holds_alternative<std::string>(mGraph.objects.at(id)))) {
      WriteObject(id);
      return;
    }
    Put(Record::Reference, id);
    // Queued rather than written at once, since the owner's remaining members must follow without
    // a break.
    if (isNew) mWaiting.push(id);
  }

  const Graph& mGraph;
  std::string mOutput;
  std::set<int32_t> mSeen;
  std::queue<int32_t> mWaiting;
  // Doubles as the record of which libraries the stream has already named.
  std::map<std::string, int32_t> mLibraryIds;
  // By the id of the object that described them.
  std::map<int32_t, const Class*> mClasses;
};

}  // namespace

std::string Write(const Graph& graph) { return Writer(graph).WriteStream(); }

}  // namespace zambro::nrbf
