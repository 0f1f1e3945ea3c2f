/*
 * Turns a host name into IPv4 text: address literals pass straight through, other names go to the
 * system resolver, and failures to resolve surface as one exception type.
 */
#include "Quandrel.Core/Environment/QdHostname.h"

#include "Quandrel.Core/Text/Format.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>
#include <memory>

namespace Quandrel {

UnresolvableHostnameException::UnresolvableHostnameException(const std::string& hostname, std::exception_ptr inner)
    : QdException(Format("Unable to resolve hostname '{0}' for address family '{1}'.", hostname, AddressFamily),
                  std::move(inner)),
      Hostname(hostname) {}

std::string QdHostname::ResolveForIPv4(const std::string& hostname) {
    // An `in6_addr` has 16 bytes, room for the 4 of an IPv4 address as well, so one buffer serves
    // both tests; the parsed bytes are not used.
    if (in6_addr parsed{};
        inet_pton(AF_INET, hostname.c_str(), &parsed) == 1 || inet_pton(AF_INET6, hostname.c_str(), &parsed) == 1) {
        return hostname;
    }

    addrinfo* found = nullptr;
    if (const int status = getaddrinfo(hostname.c_str(), nullptr, nullptr, &found); status != 0) {
        throw UnresolvableHostnameException(hostname, std::make_exception_ptr(std::runtime_error(gai_strerror(status))));
    }

    // Frees the whole list on the return as well as on the throw below.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, freeaddrinfo);
    // No family was asked for, so the list may mix IPv6 and IPv4 entries. With IPv6 entries alone
    // the loop runs out and the throw carries no inner exception.
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        if (address->ai_family == AF_INET) {
            std::array<char, INET_ADDRSTRLEN> text{};
            return inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address->ai_addr)->sin_addr, text.data(),
                             text.size());
        }
    }
    throw UnresolvableHostnameException(hostname);
}

} // namespace Quandrel
