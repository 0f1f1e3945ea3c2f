#include "Client.Platforms.Desktop/SignIn/StandInIdToken.h"

#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Security/HmacSha256Helpers.h"
#include "Quandrel.Core/Security/RandomBytes.h"
#include "Quandrel.Core/Text/Ascii.h"
#include "Quandrel.Core/Text/FormatException.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Core/Time/Clock.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

namespace Quandrel::Games::Vtx::Desktop {

namespace fs = std::filesystem;

namespace {

constexpr auto KeyFile = "token-key";
constexpr std::size_t KeyLength = 32;
constexpr std::size_t SealLength = 64; // HMAC-SHA256 in hexadecimal digits

std::string SealOf(ByteView key, std::string_view userId, std::string_view expiry) {
    return ToHexString(HmacSha256Helpers::GetHash(key, ToUTF8Bytes(fmt::format("{}.{}", userId, expiry))));
}

bool IsSeal(std::string_view text) {
    return text.size() == SealLength &&
           std::ranges::all_of(text, [](char c) { return IsAsciiDigit(c) || (c >= 'a' && c <= 'f'); });
}

/// None unless the text is a key in Base64.
std::optional<Bytes> DecodeKey(std::string_view text) {
    try {
        Bytes key = FromBase64String(text);
        return key.size() == KeyLength ? std::optional(std::move(key)) : std::nullopt;
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

std::optional<Bytes> TryReadKey(const fs::path& file) {
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    if (std::optional<Bytes> key = DecodeKey(QdFile::ReadAllText(file))) {
        return key;
    }

    // Whoever else finds it damaged sets it aside first, or replaces it; either way a new one follows.
    std::error_code ignored;
    fs::rename(file, fs::path(file) += ".damaged", ignored);
    return std::nullopt;
}

/// Writes a new key under a name of its own and then links it in, so that of copies of the game that start together the
/// first one's key stands and nobody reads half a file.
void OfferKey(const fs::path& file) {
    const fs::path draft = fs::path(file) += "." + ToHexString(RandomBytes(8));
    QdFile::WriteAllText(draft, ToBase64String(RandomBytes(KeyLength)));

    const int linked = ::link(draft.c_str(), file.c_str());
    const std::error_code error(linked == 0 ? 0 : errno, std::generic_category());
    fs::remove(draft);
    if (error && error != std::errc::file_exists) {
        throw fs::filesystem_error("Unable to keep the token key", file, error);
    }
}

} // namespace

Bytes StandInIdToken::KeyOf(const fs::path& servicesDir) {
    const fs::path file = servicesDir / KeyFile;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (auto key = TryReadKey(file)) {
            return *std::move(key);
        }
        fs::create_directories(servicesDir);
        OfferKey(file);
    }
    throw fs::filesystem_error("Unable to read the token key", file, std::make_error_code(std::errc::io_error));
}

std::optional<StandInIdToken> StandInIdToken::TryRead(std::string_view text, ByteView key) {
    const std::vector<std::string> parts = Split(text, ".");
    if (parts.size() != 3 || !IsSeal(parts[2])) {
        return std::nullopt;
    }

    const auto ticks = TryParseLong(parts[1]);
    if (!ticks || *ticks < 0 || *ticks > DateTime::MaxValue.Ticks()) {
        return std::nullopt;
    }
    if (parts[2] != SealOf(key, parts[0], parts[1])) {
        return StandInIdToken{.UserId = {}, .Expires = DateTime::MinValue};
    }
    return StandInIdToken{parts[0], DateTime::FromTicks(*ticks, DateTimeKind::Utc)};
}

std::string StandInIdToken::Write(ByteView key) const {
    const std::string expiry = std::to_string(Expires.Ticks());
    return fmt::format("{}.{}.{}", UserId, expiry, SealOf(key, UserId, expiry));
}

bool StandInIdToken::IsExpired() const {
    return Expires <= UtcClock::Now();
}

} // namespace Quandrel::Games::Vtx::Desktop
