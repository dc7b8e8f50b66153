/*
 * Turns the bytes of a binary object stream into a Graph in one forward pass. The header names the
 * root; then each top-level record goes through object to node, which picks the reader for its
 * kind. Instances and arrays fill their values through append, which calls object again for
 * whatever is nested in place. Class descriptions are kept in layouts_ for later instances, and
 * references in references_ until the End record. One budget and one depth count, shared by the
 * whole pass, bound what the input can ask for.
 */
#include "platform/nrbf/Reader.h"

#include "platform/nrbf/ByteReader.h"

namespace tc::nrbf {

namespace {

/// A few bytes can declare billions of nulls, so memory is rationed in values: 16 bytes each.
constexpr std::size_t kMostValues = 2'000'000;
// Charged on top of the values themselves: an instance of three members that brings its own
// description costs 16 + 3 * 5 + 3 = 34.
constexpr std::size_t kValuesPerObject = 16;
constexpr std::size_t kValuesPerMember = 5;
constexpr int kMostDepth = 64;
constexpr std::int32_t kMostDimensions = 32;
/// An array's shape is single, jagged or rectangular; three more say the same with lower bounds.
constexpr std::uint8_t kShapesWithoutBounds = 3;

class Reader {
public:
    Reader(std::string_view bytes, const MemberTypes& knownTypes) : in_(bytes), knownTypes_(knownTypes) {}

    Graph graph() {
        header();
        for (Record record = nextRecord(); record != Record::End; record = nextRecord()) object(record);
        // Only now is every object known. An identifier that leads nowhere, the root's included,
        // makes nodeOf throw, so no graph with a loose reference is returned.
        graph_.nodeOf(graph_.root);
        for (const Reference reference : references_) graph_.nodeOf(reference);
        return std::move(graph_);
    }

private:
    void header() {
        if (in_.read<Record>() != Record::Header) throw FormatError{"the header is missing"};
        graph_.root = {in_.read<std::int32_t>()};
        in_.read<std::int32_t>();
        const auto major = in_.read<std::int32_t>();
        const auto minor = in_.read<std::int32_t>();
        if (major != 1 || minor != 0) throw FormatError{"the version is unknown"};
    }

    /// Libraries may be declared before any record.
    Record nextRecord() {
        auto record = in_.read<Record>();
        for (; record == Record::Library; record = in_.read<Record>()) {
            in_.read<std::int32_t>();
            const std::string_view name = in_.string();
            if (graph_.library.empty()) graph_.library = name;
        }
        return record;
    }

    void spend(std::size_t values) {
        if (values > budget_) throw FormatError{"the graph is too large"};
        budget_ -= values;
    }

    Reference object(Record record) {
        // Nested objects come back here through node and append; 64 levels pass and the 65th
        // throws. A throw skips the decrement below, but it also ends the pass.
        if (++depth_ > kMostDepth) throw FormatError{"the graph is too deep"};
        spend(kValuesPerObject);
        const auto id = in_.read<std::int32_t>();
        // node runs before the insertion, so nested objects enter the graph ahead of their holder,
        // and a reference back to the holder cannot be resolved yet.
        if (!graph_.nodes.emplace(id, node(record, id)).second) throw FormatError{"two objects share an identifier"};
        --depth_;
        return {id};
    }

    Node node(Record record, std::int32_t id) {
        switch (record) {
        case Record::String: return std::string{in_.string()};
        case Record::ClassWithId: return instance(earlierLayout(), id);
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes: return instance(layout(record), id);
        case Record::Array: return shapedArray();
        case Record::ObjectArray: return array({Kind::Object}, {in_.count()});
        case Record::StringArray: return array({Kind::String}, {in_.count()});
        case Record::PrimitiveArray: {
            const std::int32_t length = in_.count();
            return array({Kind::Primitive, in_.read<Primitive>()}, {length});
        }
        default: throw FormatError{"a record of type " + std::to_string(static_cast<int>(record)) + " is out of place"};
        }
    }

    std::shared_ptr<const ClassLayout> earlierLayout() {
        const auto found = layouts_.find(in_.read<std::int32_t>());
        if (found == layouts_.end()) throw FormatError{"a class is used before it is described"};
        return found->second;
    }

    std::shared_ptr<const ClassLayout> layout(Record record) {
        auto made = std::make_shared<ClassLayout>();
        made->system = record == Record::SystemClassWithMembers || record == Record::SystemClassWithMembersAndTypes;
        made->name = in_.string();
        for (std::int32_t left = in_.count(); left > 0; --left) {
            spend(kValuesPerMember);
            made->members.push_back({std::string{in_.string()}});
        }
        if (record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes) {
            // The stream gives the kinds of all members first and then the details of all, so one
            // loop cannot do both.
            for (Member& member : made->members) member.type.kind = in_.read<Kind>();
            for (Member& member : made->members) member.type = type(member.type.kind);
        } else if (knownTypes_) {
            for (Member& member : made->members) member.type = knownTypes_(made->name, member.name);
        }
        // The library's identifier is not kept, but it must be consumed, or the first value would
        // be read from the wrong place.
        if (!made->system) in_.read<std::int32_t>();
        return made;
    }

    Type type(Kind kind) {
        if (kind > Kind::PrimitiveArray) throw FormatError{"a type is unknown"};
        Type read{kind};
        if (kind == Kind::Primitive || kind == Kind::PrimitiveArray) read.primitive = in_.read<Primitive>();
        if (kind == Kind::SystemClass || kind == Kind::Class) read.className = in_.string();
        if (kind == Kind::Class) in_.read<std::int32_t>();
        return read;
    }

    Instance instance(const std::shared_ptr<const ClassLayout>& described, std::int32_t id) {
        // Recorded before the values are read, since a member may hold an instance of the same
        // class that refers to this description.
        layouts_.emplace(id, described);
        const std::vector<Member>& members = described->members;
        Instance made{described, room(members.size())};
        // Goes by the values held and not by a counter, because one record may fill several
        // members: after one value and a run of three nulls, the next type is that of members[4].
        while (made.values.size() < members.size())
            append(made.values, members[made.values.size()].type, members.size());
        return made;
    }

    Array shapedArray() {
        const auto shape = in_.read<std::uint8_t>();
        const std::int32_t rank = in_.count();
        if (shape >= 2 * kShapesWithoutBounds || rank < 1 || rank > kMostDimensions) {
            throw FormatError{"an array has an impossible shape"};
        }
        std::vector<std::int32_t> lengths(rank);
        for (std::int32_t& length : lengths) length = in_.count();
        // Shapes 3 to 5 carry a lower bound for each dimension, which is dropped: shape 5 with two
        // dimensions has two lengths and then two bounds.
        for (int i = 0; i < rank && shape >= kShapesWithoutBounds; ++i) in_.read<std::int32_t>();
        return array(type(in_.read<Kind>()), std::move(lengths));
    }

    Array array(Type itemType, std::vector<std::int32_t> lengths) {
        std::size_t total = 1;
        // Held at one above the whole budget, so that many large lengths cannot overflow the
        // product: 2000 by 2000 becomes 2,000,001, which room refuses. A length of zero still
        // brings it to zero.
        for (const std::int32_t length : lengths) total = std::min(total * length, kMostValues + 1);
        Array made{std::move(itemType), std::move(lengths), room(total)};
        while (made.items.size() < total) append(made.items, made.itemType, total);
        return made;
    }

    std::vector<Value> room(std::size_t total) {
        // Paid for before memory is reserved, so a short stream that declares a huge length fails
        // without the allocation.
        spend(total);
        std::vector<Value> values;
        values.reserve(total);
        return values;
    }

    /// Appends one value, or a run of nulls, to a list that is to hold `total`.
    void append(std::vector<Value>& values, const Type& declared, std::size_t total) {
        if (declared.kind == Kind::Primitive) {
            values.push_back(in_.primitive(declared.primitive));
            return;
        }
        switch (const Record record = nextRecord()) {
        case Record::Null: values.emplace_back(); break;
        case Record::TypedPrimitive: values.push_back(in_.primitive(in_.read<Primitive>())); break;
        case Record::Reference:
            values.emplace_back(references_.emplace_back(Reference{in_.read<std::int32_t>()}));
            break;
        case Record::ShortNullRun:
        case Record::NullRun: {
            const std::size_t run = record == Record::NullRun ? in_.count() : in_.read<std::uint8_t>();
            // The callers stop once the list is full, so the subtraction cannot wrap. With 10
            // wanted and 7 read, a run of 3 fits and one of 4 throws.
            if (run > total - values.size()) throw FormatError{"a run of nulls is longer than its list"};
            values.resize(values.size() + run);
            break;
        }
        // An object written in place goes into the graph, and the list gets a reference to it.
        // Records that describe no object are refused by node.
        default: values.emplace_back(object(record));
        }
    }

    ByteReader in_;
    const MemberTypes& knownTypes_;
    Graph graph_;
    std::map<std::int32_t, std::shared_ptr<const ClassLayout>> layouts_;
    /// They may point ahead, so they are checked at the end.
    std::vector<Reference> references_;
    std::size_t budget_ = kMostValues;
    int depth_ = 0;
};

} // namespace

Graph read(std::string_view bytes, const MemberTypes& knownTypes) { return Reader{bytes, knownTypes}.graph(); }

} // namespace tc::nrbf
