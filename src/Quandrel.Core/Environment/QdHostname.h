#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

#include <string>

namespace Quandrel {

class UnresolvableHostnameException : public QdException {
public:
    explicit UnresolvableHostnameException(const std::string& hostname, std::exception_ptr inner = nullptr);

    std::string Hostname;
    static constexpr std::string_view AddressFamily = "InterNetwork";
};

namespace QdHostname {

/// The first IPv4 address of a host, as text. An address literal of either family is returned as it is.
std::string ResolveForIPv4(const std::string& hostname);

} // namespace QdHostname

} // namespace Quandrel
