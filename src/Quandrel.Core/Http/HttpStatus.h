#pragma once

/// The status codes that the game and its servers give a meaning.
namespace Quandrel::HttpStatus {

inline constexpr int Ok = 200;
inline constexpr int BadRequest = 400;
inline constexpr int Unauthorized = 401;
inline constexpr int Forbidden = 403;
inline constexpr int NotFound = 404;
inline constexpr int NotAcceptable = 406;
inline constexpr int Conflict = 409;
inline constexpr int UnprocessableEntity = 422;
inline constexpr int UpgradeRequired = 426;
inline constexpr int TooManyRequests = 429;
inline constexpr int InternalServerError = 500;
inline constexpr int ServiceUnavailable = 503;
inline constexpr int InsufficientStorage = 507;

constexpr bool IsClientError(int status) {
    return status / 100 == 4;
}

} // namespace Quandrel::HttpStatus
