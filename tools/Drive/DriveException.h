#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

#include <fmt/format.h>

#include <utility>

namespace Quandrel::Games::Vtx::Drive {

/// A command that could not do what it says.
class DriveException : public QdException {
public:
    template <class... Args>
    explicit DriveException(fmt::format_string<Args...> message, Args&&... args)
        : QdException(fmt::format(message, std::forward<Args>(args)...)) {}
};

} // namespace Quandrel::Games::Vtx::Drive
