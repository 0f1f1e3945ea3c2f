/*
 * Copies ranges into vectors while mapping, filtering or shuffling them, and finds, picks or
 * removes single elements. The array makers leave their source as it was and return a new vector.
 * Mapping and ForEach call through InvokeIndexed, so their callbacks may take an index or not.
 * Searches answer with an optional that holds a copy or, in TryRemove, the element moved out.
 */
#pragma once

#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace Quandrel {

/// Mapping, searching and random picks over any range.
inline namespace IEnumerableExtensions {

// The bare value type, without reference or const, so that it can be stored in a vector: a const
// std::vector<std::string>& gives std::string.
template <class Range>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<Range&>()))>;

/// Calls a function, or follows a member pointer, with an element, and with its index if it takes one.
template <class Function, class Element>
decltype(auto) InvokeIndexed(Function& function, Element&& element, int index) {
    // The form without an index is tried first, so a callable that accepts both is called with the
    // element alone.
    if constexpr (std::is_invocable_v<Function&, Element>) {
        return std::invoke(function, std::forward<Element>(element));
    } else {
        return std::invoke(function, std::forward<Element>(element), index);
    }
}

template <class Range>
auto ToArray(Range&& range) {
    std::vector<ElementOf<Range>> elements;
    std::ranges::copy(range, std::back_inserter(elements));
    return elements;
}

template <class Range, class Map>
auto ToArrayOf(Range&& range, Map map) {
    // A map that returns a reference has its result stored as a value, so the array does not
    // depend on the source staying alive for it.
    std::vector<std::remove_cvref_t<decltype(InvokeIndexed(map, *std::begin(range), 0))>> mapped;
    // Reserves only where the size is known without walking the range.
    if constexpr (std::ranges::sized_range<Range>) {
        mapped.reserve(std::ranges::size(range));
    }
    for (auto&& element : range) {
        // The size before the push is the element's index: 0 for the first, 1 for the second.
        mapped.push_back(InvokeIndexed(map, element, static_cast<int>(mapped.size())));
    }
    return mapped;
}

template <class Range, class Predicate>
auto ToArrayWhere(Range&& range, Predicate predicate) {
    std::vector<ElementOf<Range>> elements;
    std::ranges::copy_if(range, std::back_inserter(elements), predicate);
    return elements;
}

// Drops whatever converts to false: null pointers and empty optionals, but also zeros in a range
// of numbers.
template <class Range>
auto ToArrayWithoutNulls(Range&& range) {
    return ToArrayWhere(range, [](const auto& element) { return static_cast<bool>(element); });
}

template <class Range>
auto ToShuffledArray(Range&& range) {
    auto elements = ToArray(range);
    QdRandom::Shuffle(elements);
    return elements;
}

// Maps before it shuffles, so an index passed to the map is the position in the source, not in the
// result.
template <class Range, class Map>
auto ToShuffledArrayOf(Range&& range, Map map) {
    return ToShuffledArray(ToArrayOf(range, map));
}

/// Runs over a copy, which it returns, so the action may change the range.
template <class Range, class Action>
auto ForEach(Range&& range, Action action) {
    auto elements = ToArray(range);
    // The action gets elements of the copy by reference, so what it changes in them shows in the
    // returned array and not in the range.
    for (int index = 0; auto&& element : elements) {
        InvokeIndexed(action, element, index++);
    }
    return elements;
}

template <class Range>
bool IsNullOrEmpty(const Range& range) {
    return std::begin(range) == std::end(range);
}

// An optional without a range counts as empty; it is tested first because dereferencing it would
// be undefined.
template <class Range>
bool IsNullOrEmpty(const std::optional<Range>& range) {
    return !range || IsNullOrEmpty(*range);
}

/// A default-made element when the range is empty.
template <class Range>
ElementOf<Range> PickRandom(Range&& range) {
    const auto count = static_cast<int>(std::ranges::distance(range));
    // The empty case comes first, as there would be no element to dereference.
    return count == 0 ? ElementOf<Range>{} : *std::ranges::next(std::begin(range), QdRandom::Range(0, count));
}

template <class Range, class Predicate>
std::optional<ElementOf<Range>> TryGetFirst(Range&& range, Predicate predicate) {
    const auto found = std::ranges::find_if(range, predicate);
    return found != std::end(range) ? std::optional(*found) : std::nullopt;
}

// Searches from the back, so the range must be walkable in reverse. For even numbers in {1, 2, 3,
// 4} it finds 4, where TryGetFirst finds 2.
template <class Range, class Predicate>
std::optional<ElementOf<Range>> TryGetLast(Range&& range, Predicate predicate) {
    const auto found = std::ranges::find_if(std::rbegin(range), std::rend(range), predicate);
    return found != std::rend(range) ? std::optional(*found) : std::nullopt;
}

} // namespace IEnumerableExtensions

inline namespace ListExtensions {

// Shortens only: a list of 5 cut to 3 loses its last two, and a target of 5 or more leaves it
// unchanged.
template <class T>
void TrimEnd(std::vector<T>& list, int targetLength) {
    if (targetLength < 0) {
        throw std::out_of_range("Length cannot be negative.");
    }
    if (targetLength < std::ssize(list)) {
        list.erase(list.begin() + targetLength, list.end());
    }
}

/// Takes out the first element that satisfies the predicate.
template <class T, class Predicate>
std::optional<T> TryRemove(std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    if (found == list.end()) {
        return std::nullopt;
    }

    // Moved out before the erase, which would overwrite or destroy the element; the rest keep
    // their order.
    std::optional<T> removed = std::move(*found);
    list.erase(found);
    return removed;
}

} // namespace ListExtensions

} // namespace Quandrel
