#pragma once

/// The names of the header fields that the game and its servers exchange.
namespace Quandrel::Games::Vtx::Contracts::QdHttpHeaders {

inline constexpr auto API_KEY = "qd-api-key";
inline constexpr auto DEVICE_DATETIME = "qd-device-datetime";
inline constexpr auto DEVICE_ID = "qd-device-id";
inline constexpr auto DEVICE_NAME = "qd-device-name";
inline constexpr auto DEVICE_UTC_OFFSET = "qd-device-utc-offset";
inline constexpr auto REQUEST_COUNT = "qd-request-count"; ///< The backup functions' request number
inline constexpr auto REQUEST_NUMBER = "qd-request-number";
inline constexpr auto REQUEST_REPLAYED = "qd-request-replayed";
inline constexpr auto SERVICE_VERSION = "qd-service-version";

} // namespace Quandrel::Games::Vtx::Contracts::QdHttpHeaders
