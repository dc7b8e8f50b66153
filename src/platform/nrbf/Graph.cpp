/*
 * Finds an instance's member by name and the object behind a value, and numbers the objects of a
 * graph being built.
 */
#include "platform/nrbf/Graph.h"

namespace tc::nrbf {

Value Instance::operator[](std::string_view member) const {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (layout->members.at(i).name == member) return values[i];
    }
    return {};
}

Reference Graph::add(Node node) {
    // The map is ordered, so its last key is the highest: with objects 1 and 7 the next is 8.
    const std::int32_t id = nodes.empty() ? 1 : nodes.rbegin()->first + 1;
    nodes.emplace(id, std::move(node));
    return {id};
}

const Node& Graph::nodeOf(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    if (!reference) throw FormatError{"a value stands where an object belongs"};
    const auto node = nodes.find(reference->id);
    if (node == nodes.end()) throw FormatError{"there is no object " + std::to_string(reference->id)};
    return node->second;
}

} // namespace tc::nrbf
