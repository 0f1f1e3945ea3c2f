#pragma once

#include "Quandrel.Core/Errors/Error.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Quandrel {

template <class T = void>
class Result;

/// The outcome of an operation that can fail in an expected way: `Result<>::Success()`, or an `Error`.
template <>
class Result<void> {
public:
    Result(Quandrel::Error error) : error(std::move(error)) {}

    static Result Success() { return {}; }

    bool IsSuccess() const { return !error; }
    bool IsFailure() const { return error.has_value(); }
    explicit operator bool() const { return IsSuccess(); }

    /// Throws for a success.
    const Quandrel::Error& Error() const { return error.value(); }

    /// Null for a success.
    const Quandrel::Error* TryGetError() const { return error ? &*error : nullptr; }

    auto Match(auto&& onSuccess, auto&& onFailure) const { return error ? onFailure(*error) : onSuccess(); }

    void OnSuccess(auto&& action) const {
        if (IsSuccess()) {
            action();
        }
    }

    void OnFailure(auto&& action) const {
        if (error) {
            action(*error);
        }
    }

    std::string ToString() const {
        return error ? "Failure { IsFailure = True, IsSuccess = False, Error = " + error->ToString() + " }"
                     : "Success { IsFailure = False, IsSuccess = True }";
    }

    bool operator==(const Result&) const = default;

protected:
    Result() = default;

private:
    std::optional<Quandrel::Error> error;
};

/// A result that carries a value on success. It converts from the value and from an `Error`.
template <class T>
class Result : public Result<void> {
public:
    Result(T value) : value(std::move(value)) {}
    Result(Quandrel::Error error) : Result<void>(std::move(error)) {}

    static Result Success(T value) { return value; }

    /// Throws for a failure.
    const T& Value() const { return value.value(); }
    T& Value() { return value.value(); }

    /// Null for a failure.
    const T* TryGetValue() const { return value ? &*value : nullptr; }

    auto Match(auto&& onSuccess, auto&& onFailure) const { return value ? onSuccess(*value) : onFailure(Error()); }

    void OnSuccess(auto&& action) const {
        if (value) {
            action(*value);
        }
    }

    std::string ToString() const {
        return value ? "Success { IsFailure = False, IsSuccess = True, Value = " + ArgValue(*value).ToString() + " }"
                     : Result<void>::ToString();
    }

    bool operator==(const Result&) const = default;

private:
    std::optional<T> value;
};

template <class T>
Result<T> Success(T value) {
    return value;
}

inline Result<> Success() {
    return Result<>::Success();
}

template <class T = void>
Result<T> Failure(Error error) {
    return error;
}

} // namespace Quandrel
