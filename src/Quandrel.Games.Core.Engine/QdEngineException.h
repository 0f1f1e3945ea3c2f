#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

namespace Quandrel::Games {

/// The root of the engine layer's exceptions.
class QdEngineException : public QdException {
public:
    using QdException::QdException;
};

} // namespace Quandrel::Games
