#pragma once

#include <functional>
#include <utility>

namespace Quandrel {

/// A value that is worked out anew on every read.
template <class T>
class ActiveValue {
public:
    explicit ActiveValue(std::function<T()> getValue) : getValue(std::move(getValue)) {}

    T Value() const { return getValue(); }
    operator T() const { return getValue(); }

private:
    std::function<T()> getValue;
};

} // namespace Quandrel
