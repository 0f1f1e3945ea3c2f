/*
 * Keeps weighted items in insertion order with a running total of their weights. Add, Remove and
 * Clear update the total together with the list, and GetRandom relies on it to scale its draw.
 * Iteration is read-only, so weights cannot change behind the total's back.
 */
#pragma once

#include "Quandrel.Core/Random/QdRandom.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <vector>

namespace Quandrel {

// The item type must be default-constructible, and comparable with == for the lookups by item.
template <class T>
struct WeightedEntry {
    float Weight = 0;
    T Item{};
};

/// Items that are drawn in proportion to their weights. An empty list draws a default-made item.
template <class T>
class WeightedList {
public:
    using Entry = WeightedEntry<T>;

    WeightedList() = default;
    WeightedList(std::initializer_list<Entry> entries) { AddRange(entries); }
    explicit WeightedList(std::span<const Entry> entries) { AddRange(entries); }

    int Count() const { return static_cast<int>(list.size()); }
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    void Add(Entry entry) {
        // Done before the entry is moved from.
        totalWeight += entry.Weight;
        list.push_back(std::move(entry));
    }

    void AddRange(std::span<const Entry> entries) {
        for (const Entry& entry : entries) {
            Add(entry);
        }
    }

    void Clear() {
        list.clear();
        totalWeight = 0;
    }

    const Entry& GetEntry(const T& item) const {
        // Among equal items, the first one added is found.
        const auto found = std::ranges::find(list, item, &Entry::Item);
        if (found == list.end()) {
            throw std::out_of_range("Could not find item in the list.");
        }
        return *found;
    }

    bool Remove(const T& item) {
        const auto found = std::ranges::find(list, item, &Entry::Item);
        if (found == list.end()) {
            return false;
        }

        // Removing the last entry resets the total to exactly 0, and the max stops rounding errors
        // from taking it below. This must come before erase, which invalidates the iterator.
        totalWeight = list.size() == 1 ? 0 : std::max(0.0f, totalWeight - found->Weight);
        list.erase(found);
        return true;
    }

    T GetRandom() const {
        // With one item or none, no random number is used up and the weight plays no part.
        if (list.size() <= 1) {
            return list.empty() ? T{} : list.front().Item;
        }

        const float draw = QdRandom::Range(0.0f, totalWeight);
        float sum = 0;
        for (const Entry& entry : list) {
            sum += entry.Weight;
            // With weights 1 and 3, a draw of 0.5 picks the first item and 2 the second. The
            // strict comparison passes over a leading zero weight even when the draw is 0.
            if (draw < sum) {
                return entry.Item;
            }
        }
        // Reached when rounding leaves the draw no smaller than the summed weights.
        return list.back().Item;
    }

    T TakeRandom() {
        T item = GetRandom();
        // On an empty list this finds nothing, and the default-made item is returned.
        Remove(item);
        return item;
    }

private:
    std::vector<Entry> list;
    float totalWeight = 0;
};

} // namespace Quandrel
