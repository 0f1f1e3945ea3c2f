#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

#include <string>

namespace Quandrel::Games {

/// A method called by name has a parameter for which no value was given.
class MissingParameterException : public QdException {
public:
    MissingParameterException(const std::string& methodName, const std::string& paramName, const std::string& paramType)
        : QdException("Unable to find a suitable " + paramType + " value for parameter: '" + paramName + "' on method: '" +
                      methodName + "'") {}
};

/// A method called by name was given a value that is not of its parameter's type.
class ParameterTypeException : public QdException {
public:
    ParameterTypeException(const std::string& paramName, const std::string& paramValue, const std::string& paramType,
                           std::exception_ptr inner)
        : QdException("Unable to convert value '" + paramValue + "' for " + paramType + " parameter: '" + paramName,
                      std::move(inner)) {}
};

} // namespace Quandrel::Games
