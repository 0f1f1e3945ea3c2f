#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Quandrel::Fuzzing {

/// Hands one input, as text, to the target of the whole run: it is made with the first input and lives until the end.
template <class Target>
int TakeText(const std::uint8_t* data, std::size_t size) {
    static Target target;
    target.Take({reinterpret_cast<const char*>(data), size});
    return 0;
}

} // namespace Quandrel::Fuzzing
