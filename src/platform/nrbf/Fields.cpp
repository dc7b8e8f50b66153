/*
 * Moves values between C++ fields and the records of a serialised object graph. `FieldReader`
 * checks each value's kind before it stores it, and unpacks lists within an allowance shared by
 * its calls. `InstanceWriter` gathers members through its `put` overloads, and `finish` adds the
 * record to the graph. Nested arrays and lists are added while their member is being put, so they
 * enter the graph before the record that refers to them.
 */
#include "platform/nrbf/Fields.h"

#include <fmt/core.h>

#include <utility>

namespace tc::nrbf {

namespace {

constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The item class is named together with its library inside double brackets. The result can itself
// be an item class, which is how a list of lists gets its name.
Type listOf(std::string_view itemClass) {
    return {.kind = Kind::SystemClass, .className = fmt::format("{}[[{}, {}]]", kListClass, itemClass, kSystemLibrary)};
}

Type listOfInts() { return listOf("System.Int32"); }

Reference addArray(Graph& graph, Type itemType, std::vector<Value> items) {
    const auto length = static_cast<std::int32_t>(items.size());
    return graph.add(Array{std::move(itemType), {length}, std::move(items)});
}

Reference addList(Graph& graph, const Type& list, Type arrayType, Type itemType, std::vector<Value> items) {
    // Taken before `items` is moved away below. The array is exactly as long as the list, so
    // `_size` equals its length.
    const auto size = static_cast<int>(items.size());
    InstanceWriter writer{graph, list.className, /*system=*/true};
    writer.put("_items", std::move(arrayType), addArray(graph, std::move(itemType), std::move(items)));
    writer.put("_size", size);
    writer.put("_version", size);
    return writer.finish();
}

Reference addInts(Graph& graph, const std::vector<int>& list) {
    return addList(graph, listOfInts(), {Kind::PrimitiveArray, Primitive::Int32}, {Kind::Primitive, Primitive::Int32},
                   {list.begin(), list.end()});
}

} // namespace

const Instance& FieldReader::instance(const Value& value, std::string_view className) const {
    const auto& found = graph_.get<Instance>(value);
    if (found.layout->name != className) throw FormatError{fmt::format("a record is not a {}", className)};
    return found;
}

void FieldReader::take(const Value& value, bool& field) {
    // A null leaves the field as it was, so a default set by the caller survives. The other
    // overloads do the same.
    if (isNull(value)) return;
    if (!std::holds_alternative<bool>(value)) throw FormatError{"a value is not a boolean"};
    field = std::get<bool>(value);
}

void FieldReader::take(const Value& value, int& field) {
    if (isNull(value)) return;
    const auto* number = std::get_if<std::int64_t>(&value);
    // 2147483648 fits the stored 64-bit number but not an `int`, and is refused rather than
    // wrapped.
    if (!number || !std::in_range<int>(*number)) throw FormatError{"a value is not a 32-bit integer"};
    field = static_cast<int>(*number);
}

void FieldReader::take(const Value& value, float& field) {
    if (const auto* real = std::get_if<double>(&value)) {
        field = static_cast<float>(*real);
    } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        // Whole numbers are accepted too, so a member stored as an integer can be read into a
        // float.
        field = static_cast<float>(*whole);
    } else if (!isNull(value)) {
        throw FormatError{"a value is not a number"};
    }
}

// Accepts a list record or a bare array. A list's array may be longer than the list: with four
// items and a `_size` of 2, the first two are returned. A null `_items` counts as empty, and a
// null `_size` as 0. The span points into the graph and copies nothing.
std::span<const Value> FieldReader::itemsOf(const Value& value) {
    std::span<const Value> items;
    std::size_t cost = 0;
    if (const auto* list = std::get_if<Instance>(&graph_.nodeOf(value))) {
        if (!list->layout->name.starts_with(kListClass)) throw FormatError{"a record is not a list"};
        if (const Value array = (*list)["_items"]; !isNull(array)) items = graph_.get<Array>(array).items;
        int size = 0;
        take((*list)["_size"], size);
        if (size < 0 || std::cmp_greater(size, items.size())) throw FormatError{"a list's size does not fit its items"};
        items = items.first(size);
        // A list also pays for its own fields, so many empty lists still use up the allowance. One
        // with three fields and two items costs 5. The allowance is not given back, so a list read
        // twice is paid for twice.
        cost = list->values.size();
    } else {
        items = graph_.get<Array>(value).items;
    }
    cost += items.size();
    if (cost > itemsLeft_) throw FormatError{"the lists are too long"};
    itemsLeft_ -= cost;
    return items;
}

InstanceWriter::InstanceWriter(Graph& graph, std::string className, bool system)
    : graph_(graph), layout_{std::move(className), system} {}

void InstanceWriter::put(std::string name, bool value) {
    put(std::move(name), {Kind::Primitive, Primitive::Boolean}, value);
}

void InstanceWriter::put(std::string name, int value) {
    // The value is widened to the 64-bit form in which integers are held here, while the type
    // still records 32 bits. The float overload widens to `double` likewise.
    put(std::move(name), {Kind::Primitive, Primitive::Int32}, std::int64_t{value});
}

void InstanceWriter::put(std::string name, float value) {
    put(std::move(name), {Kind::Primitive, Primitive::Single}, double{value});
}

// Written as a bare array, unlike the vectors of `int` below, which become list records.
void InstanceWriter::put(std::string name, std::span<const bool> values) {
    put(std::move(name), {Kind::PrimitiveArray, Primitive::Boolean},
        addArray(graph_, {Kind::Primitive, Primitive::Boolean}, {values.begin(), values.end()}));
}

void InstanceWriter::put(std::string name, const std::vector<int>& list) {
    put(std::move(name), listOfInts(), addInts(graph_, list));
}

void InstanceWriter::put(std::string name, const std::vector<std::vector<int>>& lists) {
    std::vector<Value> items;
    // Each inner list becomes a record of its own, and the outer array holds references to them.
    for (const std::vector<int>& list : lists) items.emplace_back(addInts(graph_, list));
    const Type inner = listOfInts();
    const Type outer = listOf(inner.className);
    const Type array{.kind = Kind::SystemClass, .className = inner.className + "[]"};
    put(std::move(name), outer, addList(graph_, outer, array, inner, std::move(items)));
}

void InstanceWriter::put(std::string name, Type type, Value value) {
    // Names and values grow together: the member at an index describes the value at the same
    // index.
    layout_.members.push_back({std::move(name), std::move(type)});
    values_.push_back(value);
}

// Moves the layout and the values out of the writer, so it is called once, after the last `put`.
Reference InstanceWriter::finish() {
    return graph_.add(Instance{std::make_shared<ClassLayout>(std::move(layout_)), std::move(values_)});
}

// Any other member, `_items` included, gets a default `Type`.
Type listMemberType(std::string_view member) {
    return member == "_size" || member == "_version" ? Type{Kind::Primitive, Primitive::Int32} : Type{};
}

} // namespace tc::nrbf
