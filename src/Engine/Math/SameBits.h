#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Quandrel::Engine {

/// Whether two values hold the same bits, which is quicker than comparing them by value and as good wherever the same bits
/// lead to the same result: a matrix that places vertices, a rectangle that clips them, a colour that paints them. Word by
/// word, without a branch or a call, as some are asked in every frame for every graphic drawn.
template <typename T>
bool SameBits(const T& one, const T& other) {
    using Word = std::conditional_t<sizeof(T) % sizeof(std::uint64_t) == 0, std::uint64_t, std::uint32_t>;
    static_assert(sizeof(T) % sizeof(Word) == 0, "a value of whole words");
    using Words = std::array<Word, sizeof(T) / sizeof(Word)>;
    // Copied as bytes, which the compiler does in registers: not every such value is trivially copyable.
    Words first;
    Words second;
    std::memcpy(first.data(), &one, sizeof(Words));
    std::memcpy(second.data(), &other, sizeof(Words));
    Word differ = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        differ |= first[i] ^ second[i];
    }
    return differ == 0;
}

} // namespace Quandrel::Engine
