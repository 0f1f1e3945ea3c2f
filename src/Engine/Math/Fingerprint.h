#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace Quandrel::Engine {

/// A 64-bit hash of plain values without padding, taken bit for bit, quick enough for every vertex of a frame. Equal values give
/// equal fingerprints; values that differ in any bit almost never do.
class Fingerprint {
public:
    template <typename T>
        requires std::is_standard_layout_v<T>
    Fingerprint& Add(const T& value) {
        return AddBytes(std::as_bytes(std::span(&value, 1)));
    }

    template <typename T>
        requires std::is_standard_layout_v<T>
    Fingerprint& AddAll(std::span<const T> values) {
        Add(values.size());
        return AddBytes(std::as_bytes(values));
    }

    Fingerprint& AddBytes(std::span<const std::byte> bytes) {
        // Four lanes, so that the multiplications of neighbouring words overlap.
        std::size_t at = 0;
        for (; at + 4 * sizeof(std::uint64_t) <= bytes.size(); at += 4 * sizeof(std::uint64_t)) {
            for (std::size_t lane = 0; lane < 4; ++lane) {
                lanes[lane] = Mix(lanes[lane], WordAt(bytes, at + lane * sizeof(std::uint64_t)));
            }
        }
        for (; at < bytes.size(); at += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + at, std::min(sizeof(word), bytes.size() - at));
            lanes[0] = Mix(lanes[0], word);
        }
        lanes[1] = Mix(lanes[1], bytes.size());
        return *this;
    }

    std::uint64_t Value() const {
        std::uint64_t value = 0;
        for (const std::uint64_t lane : lanes) {
            value = Mix(value, lane);
        }
        return value;
    }

private:
    static constexpr std::uint64_t Odd = 0x9e3779b97f4a7c15;

    static std::uint64_t WordAt(std::span<const std::byte> bytes, std::size_t at) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof(word));
        return word;
    }

    static std::uint64_t Mix(std::uint64_t state, std::uint64_t word) {
        const std::uint64_t mixed = (state ^ word) * Odd;
        return mixed ^ std::rotr(mixed, 29);
    }

    std::uint64_t lanes[4] = {1, 2, 3, 4};
};

} // namespace Quandrel::Engine
