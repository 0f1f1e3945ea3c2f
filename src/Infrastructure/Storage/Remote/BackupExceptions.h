/*
 * Gives the failures of a backup call types of their own, so that callers can choose what to do by
 * catching a base class. QdSendException and the type under it come from reading the reply's
 * envelope; QdHttpRequestException and the types under it come from the HTTP status that
 * RetryingHandler sees. Catch clauses are tried in order, so a handler for a derived type has to
 * stand before one for its base.
 */
#pragma once

#include "Quandrel.Core/Errors/Exceptions.h"

#include <optional>
#include <string>
#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure::Remote {

/// The reply is not a usable envelope, or says that the request failed.
class QdSendException : public QdException {
public:
    QdSendException(int statusCode, const std::string& message) : QdException(message), StatusCode(statusCode) {}

    int StatusCode;
};

// Thrown when the envelope's status is fail. Data is the envelope's data as text, or empty if
// there was none.
class QdSendFailException : public QdSendException {
public:
    QdSendFailException(int statusCode, const std::string& message, std::optional<std::string> data)
        : QdSendException(statusCode, message), Data(std::move(data)) {}

    std::optional<std::string> Data;
};

class QdHttpRequestException : public QdException {
public:
    QdHttpRequestException(std::string requestUri, int statusCode, const std::string& message)
        : QdException(message), RequestUri(std::move(requestUri)), StatusCode(statusCode) {}

    std::string RequestUri;
    int StatusCode;
};

/// The server did not accept the account's token.
class QdSecurityException : public QdHttpRequestException {
public:
    using QdHttpRequestException::QdHttpRequestException;
};

class QdIdTokenExpiredException : public QdSecurityException {
public:
    QdIdTokenExpiredException(std::string requestUri, int statusCode)
        : QdSecurityException(std::move(requestUri), statusCode,
                              "The server rejected the request saying the ID token has expired.") {}
};

class QdInvalidSecurityTokenException : public QdSecurityException {
public:
    QdInvalidSecurityTokenException(std::string requestUri, int statusCode)
        : QdSecurityException(std::move(requestUri), statusCode,
                              "The server rejected the request saying the ID token was invalid.") {}
};

// Derives straight from QdException, so handlers for QdSecurityException pass it by and a backup
// that meets it stays pending.
class QdRequestOutOfSequenceException : public QdException {
public:
    explicit QdRequestOutOfSequenceException(std::string requestUri)
        : QdException("HTTP request was received out of sequence and rejected by the server."),
          RequestUri(std::move(requestUri)) {}

    std::string RequestUri;
};

class UserProfileAlreadyExistsException : public QdException {
public:
    UserProfileAlreadyExistsException() : QdException("The UserProfile already exists from a different device.") {}
};

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote
