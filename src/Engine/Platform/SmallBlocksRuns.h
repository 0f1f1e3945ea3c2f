#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Quandrel::Engine {

/// Where the runs that small blocks are cut from lie, known by their address alone: a bit for each kilobyte of the
/// address space, set while that kilobyte is a run's, so that telling a block of the runs from one of the heap reads
/// only these marks, never the memory around the block. The marks of each 4 GB of addresses are pages of their own,
/// taken once a run first lies there, which cost memory only where runs have lain. Any thread may ask, with relaxed
/// loads: a block that it holds was marked before it was cut, and a run's marks are cleared before its room goes back
/// to the heap.
class SmallBlocksRuns {
public:
    /// The room that a mark covers. A run is marked for the whole kilobytes of its room only, so that the heap's
    /// records and blocks beside it are never taken for its own.
    static constexpr std::size_t GranuleBytes = std::size_t{1} << 10;

    /// Marks [from, to), both multiples of `GranuleBytes`, as a run's. False when there was no room for the marks.
    static bool Mark(std::uintptr_t from, std::uintptr_t to) noexcept;
    /// Clears the marks of [from, to), a run that goes back to the heap.
    static void Clear(std::uintptr_t from, std::uintptr_t to) noexcept;

    /// Whether the block lies in a run: a few instructions.
    static bool Holds(const void* block) noexcept {
        const auto at = reinterpret_cast<std::uintptr_t>(block);
        const std::uintptr_t leaf = at >> LeafShift;
        if (leaf >= Leaves) {
            return false;
        }
        const Marks* const marks = leaves[leaf].load(std::memory_order_relaxed);
        if (marks == nullptr) {
            return false;
        }
        const std::uintptr_t granule = (at >> GranuleShift) & (GranulesPerLeaf - 1);
        return ((marks->Words[granule / WordBits].load(std::memory_order_relaxed) >> (granule % WordBits)) & 1U) != 0;
    }

private:
    static constexpr unsigned GranuleShift = 10;
    static constexpr unsigned LeafShift = 32;
    /// The user's half of a 48-bit address space; a block above it is never a run's.
    static constexpr std::size_t Leaves = std::size_t{1} << (48 - LeafShift);
    static constexpr std::size_t GranulesPerLeaf = std::size_t{1} << (LeafShift - GranuleShift);
    static constexpr std::size_t WordBits = 64;

    struct Marks {
        std::array<std::atomic<std::uint64_t>, GranulesPerLeaf / WordBits> Words;
    };

    /// The leaf of `at`'s 4 GB, taken if it is not there yet; none when the system has no room for it.
    static Marks* LeafOf(std::uintptr_t at) noexcept;

    static constinit std::array<std::atomic<Marks*>, Leaves> leaves;
};

} // namespace Quandrel::Engine
