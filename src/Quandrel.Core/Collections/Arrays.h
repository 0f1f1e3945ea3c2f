/*
 * Grows, joins, cuts and overwrites vectors. InsertAt holds the bounds checks and the copying that
 * ReplaceAt and the two-array Combine build on, and TrimLeft leans on TrimRight, which leans on
 * Take. A bad insert or replace position throws std::invalid_argument, while trimming too much or
 * updating out of bounds throws QdInvalidOperationException.
 */
#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Text/Format.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// Arrays made from other arrays. Only Update changes its input.
namespace Quandrel::ArrayExtensions {

/// A null reference is not added.
template <class T>
std::vector<T> Add(std::vector<T> source, std::type_identity_t<T> element) {
    // Compiled in just for types that a nullptr converts to and that can be tested as a bool, such
    // as pointers; an int of 0 is still added.
    if constexpr (std::is_convertible_v<std::nullptr_t, T> && std::is_constructible_v<bool, T>) {
        if (!element) {
            return source;
        }
    }
    source.push_back(std::move(element));
    return source;
}

// An index equal to the length appends: {1, 2} with {9} at 2 gives {1, 2, 9}.
template <class T>
std::vector<T> InsertAt(std::vector<T> target, int index, const std::vector<T>& source) {
    if (index < 0) {
        throw std::invalid_argument("index must be positive.");
    }
    if (index > std::ssize(target)) {
        throw std::invalid_argument(
            Format("{0} ({1}) must not be greater than the target array length ({2}).", "index", index, target.size()));
    }
    // The target is this function's own copy, so the source stays intact even when the caller
    // passes one vector as both.
    target.insert(target.begin() + index, source.begin(), source.end());
    return target;
}

/// Puts all of the source in the place of one element; an empty source replaces nothing.
template <class T>
std::vector<T> ReplaceAt(const std::vector<T>& target, int index, const std::vector<T>& source) {
    std::vector<T> result = InsertAt(target, index, source);
    if (source.empty()) {
        return result;
    }
    // InsertAt accepts this index as an append, but no element stands there to be replaced.
    if (index == std::ssize(target)) {
        throw std::invalid_argument("There is no element to replace at the end of the target array.");
    }
    // The insertion has pushed the old element right by the source's length: {1, 2, 3} with {8, 9}
    // at 1 is now {1, 8, 9, 2, 3}, and erasing at 1 + 2 leaves {1, 8, 9, 3}.
    result.erase(result.begin() + index + std::ssize(source));
    return result;
}

template <class T>
std::vector<T> Combine(const std::vector<T>& first, const std::vector<T>& second) {
    return InsertAt(second, 0, first);
}

template <class T>
std::vector<T> Combine(const std::vector<std::vector<T>>& arrays) {
    std::vector<T> all;
    for (const std::vector<T>& array : arrays) {
        all.insert(all.end(), array.begin(), array.end());
    }
    return all;
}

// A length beyond the source yields the whole source, without an error.
template <class T>
std::vector<T> Take(const std::vector<T>& source, std::size_t length) {
    return {source.begin(), source.begin() + static_cast<std::ptrdiff_t>(std::min(length, source.size()))};
}

template <class T>
std::vector<T> TrimRight(const std::vector<T>& source, std::size_t trim) {
    // The sizes are unsigned, so without this check the subtraction below would wrap to a huge
    // length and Take would return everything.
    if (trim > source.size()) {
        throw QdInvalidOperationException(
            Format("Trimming more elements ({0}) than in the source array ({1}.", trim, source.size()));
    }
    return Take(source, source.size() - trim);
}

template <class T>
std::vector<T> TrimLeft(const std::vector<T>& source, std::size_t trim) {
    // Only the length of the trimmed copy matters here: trimming 1 from {1, 2, 3, 4} leaves 3, so
    // the last three, {2, 3, 4}, are kept. Trimming too much throws in TrimRight.
    return {source.end() - std::ssize(TrimRight(source, trim)), source.end()};
}

// Writes in place and returns the same vector; it never grows the destination.
template <class T>
std::vector<T>& Update(std::vector<T>& destination, std::size_t index, const std::vector<T>& source) {
    if (index >= destination.size()) {
        throw QdInvalidOperationException("Update index beyond bounds of destination array.");
    }
    // The index is below the size by now, so this subtraction cannot wrap. With 5 elements and
    // index 3, at most 2 fit.
    if (source.size() > destination.size() - index) {
        throw QdInvalidOperationException("Length of array update exceeds length of destination array.");
    }
    std::ranges::copy(source, destination.begin() + static_cast<std::ptrdiff_t>(index));
    return destination;
}

} // namespace Quandrel::ArrayExtensions
