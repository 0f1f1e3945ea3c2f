#pragma once

namespace Quandrel {

/// One lambda per alternative, for `std::visit`.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};

} // namespace Quandrel
