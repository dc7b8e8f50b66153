// An object graph in the binary format of [MS-NRBF], which the save files use.
// Objects refer to each other by identifier, so sharing and cycles cost nothing to hold.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tc::nrbf {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values of these enumerations are the format's.

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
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
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class Kind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The declared type of a member, or of an array's items.
struct Type {
    Kind kind = Kind::Object;
    /// For a primitive, or an array of them.
    Primitive primitive = Primitive::Int32;
    /// For a class.
    std::string className = {};
};

struct Member {
    std::string name;
    Type type;
};

struct ClassLayout {
    std::string name;
    /// Of the runtime's own library, and not of the graph's.
    bool system = false;
    std::vector<Member> members;
};

struct Reference {
    std::int32_t id = 0;
};

/// Null, or a primitive, or an object. Characters, dates and spans of time are held as their integers.
using Value = std::variant<std::monostate, bool, std::int64_t, double, Reference>;

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    /// One for each member.
    std::vector<Value> values;

    /// Null for a member that the class does not have.
    Value operator[](std::string_view member) const;
};

struct Array {
    Type itemType;
    /// One for each dimension.
    std::vector<std::int32_t> lengths;
    /// Row by row.
    std::vector<Value> items;
};

using Node = std::variant<Instance, Array, std::string>;

struct Graph {
    std::map<std::int32_t, Node> nodes;
    Reference root;
    /// The library of its classes; the first, should a stream name several.
    std::string library;

    /// To a graph that is being built.
    Reference add(Node node);

    /// The instance, array or string that a value refers to. Anything else is a `FormatError`.
    template <class T> const T& get(const Value& value) const {
        const T* found = std::get_if<T>(&nodeOf(value));
        if (!found) throw FormatError{"an object is of the wrong kind"};
        return *found;
    }
    const Node& nodeOf(const Value& value) const;
};

inline bool isNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }

} // namespace tc::nrbf
