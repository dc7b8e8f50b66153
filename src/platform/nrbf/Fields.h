// Between the members of a graph's classes and the game's numbers and lists.
// A list is the runtime's generic one: an item array, perhaps with spare room, a size and a version.
#pragma once

#include "platform/nrbf/Graph.h"

#include <array>
#include <span>

namespace tc::nrbf {

/// Each `take` leaves its field as it is for a null, and throws a `FormatError` for a value that does not fit.
class FieldReader {
public:
    explicit FieldReader(const Graph& graph) : graph_(graph) {}

    const Instance& instance(const Value& value, std::string_view className) const;

    static void take(const Value& value, bool& field);
    static void take(const Value& value, int& field);
    static void take(const Value& value, float& field);

    template <class T> void take(const Value& value, std::vector<T>& field) {
        if (isNull(value)) return;
        field.clear();
        for (const Value& item : itemsOf(value)) take(item, field.emplace_back());
    }

    template <class T, std::size_t Size> void take(const Value& value, std::array<T, Size>& field) {
        if (isNull(value)) return;
        const auto items = itemsOf(value);
        for (std::size_t i = 0; i < std::min(Size, items.size()); ++i) take(items[i], field.at(i));
    }

private:
    /// Of a list or of a plain array.
    std::span<const Value> itemsOf(const Value& value);

    const Graph& graph_;
    /// Many lists may share one array, so what is copied out is rationed too.
    std::size_t itemsLeft_ = 100'000;
};

/// Adds one instance of a class to a graph, member by member.
class InstanceWriter {
public:
    InstanceWriter(Graph& graph, std::string className, bool system = false);

    void put(std::string name, bool value);
    void put(std::string name, int value);
    void put(std::string name, float value);
    void put(std::string name, std::span<const bool> values);
    void put(std::string name, const std::vector<int>& list);
    void put(std::string name, const std::vector<std::vector<int>>& lists);
    void put(std::string name, Type type, Value value);

    Reference finish();

private:
    Graph& graph_;
    ClassLayout layout_;
    std::vector<Value> values_;
};

/// The type of a generic list's member, for streams that leave it out.
Type listMemberType(std::string_view member);

} // namespace tc::nrbf
