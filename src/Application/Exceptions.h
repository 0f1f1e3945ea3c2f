#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

namespace Quandrel::Games::Vtx {

/// Root of the application layer's own exceptions.
class QdApplicationException : public QdException {
public:
    using QdException::QdException;
};

} // namespace Quandrel::Games::Vtx
