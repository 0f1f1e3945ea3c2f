#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

#include <string>
#include <string_view>

namespace Quandrel::Games::Vtx {

/// Root of the design data's own exceptions.
class QdDomainStaticException : public QdException {
public:
    using QdException::QdException;
};

/// No store product has the id that was asked for.
class MissingProductException : public QdDomainStaticException {
public:
    explicit MissingProductException(std::string_view productId)
        : QdDomainStaticException("Unable to find InAppProduct with ID: '" + std::string(productId) + "'") {}
};

} // namespace Quandrel::Games::Vtx
