// Small operations on lists and enumerations. Chance comes from the game's generator, so that a run replays.
#pragma once

#include "engine/core/Random.h"

#include <initializer_list>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>

namespace tc::Extensions2 {

template <class List> using ItemOf = typename List::value_type;

template <class List> bool IsEmpty(const List& list) { return std::empty(list); }

/// One index for each dimension of a nested list.
template <class List, class... Deeper> bool IndexInRange(const List& list, int index, Deeper... deeper) {
    // Checked before the list is indexed, so a deeper list is reached only through a valid index.
    // For (grid, 1, 4), 1 is checked against the rows and then 4 against row 1, so rows may differ
    // in length.
    if (index < 0 || index >= std::ssize(list)) return false;
    if constexpr (sizeof...(deeper) > 0) return IndexInRange(list[index], deeper...);
    return true;
}

template <class List> std::optional<ItemOf<List>> MiddleItem(const List& list) {
    // With an even size this is the later of the two middle items: size 4 gives index 2, as size 5
    // does.
    return list.empty() ? std::nullopt : std::optional{list[list.size() / 2]};
}

/// Does nothing unless both indices are in range.
template <class List> void Move(List& list, int fromIndex, int toIndex) {
    if (!IndexInRange(list, fromIndex) || !IndexInRange(list, toIndex)) return;
    ItemOf<List> item = std::move(list[fromIndex]);
    // Erasing first makes toIndex the item's final place. Moving 0 to 2 in a, b, c, d leaves b, c,
    // d, and inserting at 2 gives b, c, a, d.
    list.erase(list.begin() + fromIndex);
    list.insert(list.begin() + toIndex, std::move(item));
}

// An index out of range throws, unlike in Move.
template <class List> void Swap(List& list, int i, int j) { std::swap(list.at(i), list.at(j)); }

template <class List> void Shuffle(List& list) {
    // Walks down from the end and swaps each place with one at or before it. The bound is k + 1 so
    // that an item can also stay where it is.
    for (int k = static_cast<int>(list.size()) - 1; k > 0; --k) Swap(list, rng().range(0, k + 1), k);
}

template <class List> int RandomIndex(const List& list) { return rng().range(0, static_cast<int>(list.size())); }

template <class List> std::optional<ItemOf<List>> RandomItem(const List& list) {
    return list.empty() ? std::nullopt : std::optional{rng().pick(list)};
}

/// From a list that is not empty.
template <class List> ItemOf<List> PullRandomItem(List& list) {
    const int index = RandomIndex(list);
    // Moved out before the erase, which would destroy it.
    ItemOf<List> item = std::move(list.at(index));
    list.erase(list.begin() + index);
    return item;
}

/// An enumeration that counts from 0 and ends in `Count`.
template <class Enum>
concept Counted = std::is_enum_v<Enum> && requires { Enum::Count; };

// Count must come last and is not an item itself: A, B, Count gives 2.
template <Counted Enum> constexpr int ItemCount(Enum /*value*/ = {}) { return static_cast<int>(Enum::Count); }
// The number is cast straight to the enumeration, so a gap in its values could yield one that has
// no name.
template <Counted Enum> Enum RandomItem() { return static_cast<Enum>(rng().range(0, ItemCount<Enum>())); }

template <class Enum> constexpr Enum SetFlag(Enum variable, Enum flag) {
    // Goes through an integer because scoped enumerations have no bit operators. Setting binary
    // 010 in 101 gives 111.
    return static_cast<Enum>(static_cast<std::uint64_t>(variable) | static_cast<std::uint64_t>(flag));
}

template <class Enum> constexpr Enum ClearFlag(Enum variable, Enum flag) {
    // Clearing binary 010 in 111 gives 101; a flag that is not set changes nothing.
    return static_cast<Enum>(static_cast<std::uint64_t>(variable) & ~static_cast<std::uint64_t>(flag));
}

template <class Enum> constexpr Enum SetFlags(Enum variable, std::initializer_list<Enum> flags) {
    for (const Enum flag : flags) variable = SetFlag(variable, flag);
    return variable;
}

template <class Enum> constexpr Enum ClearFlags(Enum variable, std::initializer_list<Enum> flags) {
    for (const Enum flag : flags) variable = ClearFlag(variable, flag);
    return variable;
}

} // namespace tc::Extensions2
