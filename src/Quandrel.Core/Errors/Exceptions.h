#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quandrel {

/// The root of every exception that the game and its libraries define.
class QdException : public std::runtime_error {
public:
    explicit QdException(const std::string& message, std::exception_ptr inner = nullptr)
        : runtime_error(message), inner(std::move(inner)) {}

    std::string Message() const { return what(); }
    const std::exception_ptr& InnerException() const { return inner; }

private:
    std::exception_ptr inner;
};

/// An operation that is invalid in the current state.
class QdInvalidOperationException : public QdException {
public:
    using QdException::QdException;
};

/// A service used before it is ready.
class QdNotReadyException : public QdException {
public:
    using QdException::QdException;
};

/// Data that should be present is absent.
class MissingDataException : public QdException {
public:
    using QdException::QdException;
};

/// A table of design data failed its validation.
class AssertionFailedException : public QdException {
public:
    explicit AssertionFailedException(const std::string& message) : QdException(message) {}
};

/// A value outside those the code knows; `Value` is its text.
class UnexpectedValueException : public QdException {
public:
    UnexpectedValueException(const std::string& message, std::string value) : QdException(message), value(std::move(value)) {}

    template <class T>
        requires std::is_enum_v<T> || std::is_integral_v<T>
    UnexpectedValueException(const std::string& message, T value)
        : UnexpectedValueException(message, std::to_string(static_cast<long long>(value))) {}

    const std::string& Value() const { return value; }

private:
    std::string value;
};

/// Several failures reported as one.
class AggregateException : public std::runtime_error {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner,
                                const std::string& message = "One or more errors occurred.")
        : runtime_error(message), inner(std::move(inner)) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const { return inner; }
    std::string AggregateInnerMessages(const std::string& delimeter = "\n") const;

private:
    std::vector<std::exception_ptr> inner;
};

/// Lets a function take either an exception or a pointer to one.
template <class E>
std::exception_ptr ToExceptionPtr(const E& exception) {
    if constexpr (std::is_convertible_v<E, std::exception_ptr>) {
        return exception;
    } else {
        static_assert(!std::is_same_v<E, std::exception>, "This would slice the exception: pass std::current_exception().");
        return std::make_exception_ptr(exception);
    }
}

/// The exception as an `E`, valid while the pointer is held; null when it is none.
template <class E>
const E* ExceptionAs(const std::exception_ptr& exception) {
    if (!exception) {
        return nullptr;
    }

    try {
        std::rethrow_exception(exception);
    } catch (const E& typed) {
        return &typed;
    } catch (...) {
        return nullptr;
    }
}

/// The exception's own message; empty for none.
std::string MessageOf(const std::exception_ptr& exception);

/// The exception's type and message, followed by those of its causes.
std::string FullTextOf(const std::exception_ptr& exception);

} // namespace Quandrel
