/*
 * Writes a Graph as a binary object stream, starting at the root and taking objects from a queue
 * in the order they are first referred to. putNode writes an object's record and passes its
 * members or items to putValue, which gives each newly met target a stream identifier and either
 * queues it or, for a string, writes it in place. The graph's own identifiers do not reach the
 * stream; ids_ translates them. A Writer is good for one call of bytes, which moves the output
 * out.
 */
#include "platform/nrbf/Writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <queue>

namespace tc::nrbf {

namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

enum class Shape : std::uint8_t { Single, Jagged, Rectangular };

class Writer {
public:
    explicit Writer(const Graph& graph) : graph_(graph) {}

    std::string bytes() {
        put(Record::Header, kRootId, kNoHeaders, std::int32_t{1}, std::int32_t{0});
        put(Record::Library, kLibraryId);
        putString(graph_.library);

        ids_[graph_.root.id] = kRootId;
        for (waiting_.push(graph_.root); !waiting_.empty(); waiting_.pop()) {
            const Reference next = waiting_.front();
            std::visit([&](const auto& node) { putNode(node, ids_.at(next.id)); }, graph_.nodeOf(next));
        }
        put(Record::End);
        return std::move(out_);
    }

private:
    // Appends each argument at the width of its type, so a caller must pass exactly the type the
    // format wants: an int in place of a std::uint8_t would add four bytes. They go out in the
    // machine's byte order, which has to be little-endian like the format's.
    template <class... T> void put(T... values) {
        (out_.append(std::bit_cast<std::array<char, sizeof(T)>>(values).data(), sizeof(T)), ...);
    }

    void putString(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits to a byte, lowest first, with the top bit set while more follow: a length of
        // 300 gives 0xAC and 0x02.
        for (; length >= 0x80; length >>= 7U) put(static_cast<std::uint8_t>(length | 0x80U));
        put(static_cast<std::uint8_t>(length));
        out_ += text;
    }

    void putDetails(const Type& type) {
        if (type.kind == Kind::Primitive || type.kind == Kind::PrimitiveArray) put(type.primitive);
        if (type.kind == Kind::SystemClass || type.kind == Kind::Class) putString(type.className);
        if (type.kind == Kind::Class) put(kLibraryId);
    }

    void putLayout(const ClassLayout& layout, std::int32_t id) {
        // The first object of a class brings the description, and later ones name that object.
        // Only class names are compared, so layouts of one name must agree in their members.
        const auto [described, isNew] = layouts_.emplace(layout.name, id);
        if (!isNew) {
            put(Record::ClassWithId, id, described->second);
            return;
        }
        put(layout.system ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes, id);
        putString(layout.name);
        put(static_cast<std::int32_t>(layout.members.size()));
        for (const Member& member : layout.members) putString(member.name);
        for (const Member& member : layout.members) put(member.type.kind);
        for (const Member& member : layout.members) putDetails(member.type);
        if (!layout.system) put(kLibraryId);
    }

    void putNode(const Instance& instance, std::int32_t id) {
        putLayout(*instance.layout, id);
        for (std::size_t i = 0; i < instance.values.size(); ++i) {
            putValue(instance.values[i], instance.layout->members.at(i).type);
        }
    }

    void putNode(const Array& array, std::int32_t id) {
        const auto rank = static_cast<std::int32_t>(array.lengths.size());
        if (rank == 1 && array.itemType.kind == Kind::Primitive) {
            put(Record::PrimitiveArray, id, array.lengths.front(), array.itemType.primitive);
        } else {
            put(Record::Array, id, rank == 1 ? Shape::Single : Shape::Rectangular, rank);
            for (const std::int32_t length : array.lengths) put(length);
            put(array.itemType.kind);
            putDetails(array.itemType);
        }
        for (auto item = array.items.begin(); item != array.items.end();) {
            const auto nulls = std::find_if_not(item, array.items.end(), isNull) - item;
            // A lone null takes one byte, a run of up to 255 takes two and a longer one five, so
            // 300 nulls become a single NullRun.
            if (nulls > 0xFF) {
                put(Record::NullRun, static_cast<std::int32_t>(nulls));
            } else if (nulls > 1) {
                put(Record::ShortNullRun, static_cast<std::uint8_t>(nulls));
            } else {
                putValue(*item, array.itemType);
            }
            // With no null or just one, a single item was written.
            item += std::max<std::ptrdiff_t>(nulls, 1);
        }
    }

    void putNode(const std::string& text, std::int32_t id) {
        put(Record::String, id);
        putString(text);
    }

    void putValue(const Value& value, const Type& declared) {
        if (declared.kind == Kind::Primitive) return putPrimitive(value, declared.primitive);
        if (isNull(value)) return put(Record::Null);

        // nodeOf throws if the value is no reference, so the std::get below cannot fail.
        const auto* text = std::get_if<std::string>(&graph_.nodeOf(value));
        const auto target = std::get<Reference>(value);
        // The size is read before the insertion: with only the root known it is 1, so the next
        // object gets 2 + 1 = 3, clear of the root's and the library's numbers. A known target
        // keeps its number.
        const auto [entry, isNew] = ids_.emplace(target.id, kLibraryId + static_cast<std::int32_t>(ids_.size()));
        // A string stands where it is first used; every other object takes its turn.
        if (isNew && text) return putNode(*text, entry->second);
        // Queued at the first meeting only, so that a shared object is written once and cycles
        // come to an end.
        if (isNew) waiting_.push(target);
        put(Record::Reference, entry->second);
    }

    void putPrimitive(const Value& value, Primitive type) {
        switch (type) {
        case Primitive::Boolean: return put(static_cast<std::uint8_t>(std::get<bool>(value)));
        case Primitive::Int32: return put(static_cast<std::int32_t>(std::get<std::int64_t>(value)));
        case Primitive::Single: return put(static_cast<float>(std::get<double>(value)));
        default: throw FormatError{"a primitive of this type cannot be written"};
        }
    }

    const Graph& graph_;
    std::string out_;
    /// From the graph's identifiers to the stream's.
    std::map<std::int32_t, std::int32_t> ids_;
    /// By class name: the object that came with its description.
    std::map<std::string, std::int32_t> layouts_;
    std::queue<Reference> waiting_;
};

} // namespace

std::string write(const Graph& graph) { return Writer{graph}.bytes(); }

} // namespace tc::nrbf
