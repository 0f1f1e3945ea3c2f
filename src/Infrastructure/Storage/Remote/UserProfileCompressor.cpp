/*
 * Converts a profile record to the text that is sent to the cloud and back. Both directions log a
 * failure and rethrow it, so the caller decides what a failed conversion means.
 */
#include "Infrastructure/Storage/Remote/UserProfileCompressor.h"

#include "Infrastructure/Storage/UserProfileDtoDeserialiser.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Text/StringCompressor.h"

namespace Quandrel::Games::Vtx::Infrastructure::Remote::UserProfileCompressor {

std::string ToBase64(const UserProfileDto& dto) {
    try {
        return ToBase64String(StringCompressor::Compress(dto.ToJson(UserProfileDto::Dates::Exact).Dump()));
    } catch (const std::exception&) {
        QdLog::Error("Unable to compress UserProfileDto.", std::current_exception());
        throw;
    }
}

Ref<UserProfileDto> FromBase64(std::string_view encoded) {
    try {
        // The deserialiser answers empty text, malformed JSON or a missing version with null,
        // which becomes an exception below. A version newer than this build already arrives as
        // one, and keeps its type through the rethrow.
        if (auto dto = UserProfileDtoDeserialiser::Deserialise(StringCompressor::Decompress(FromBase64String(encoded)))) {
            return dto;
        }
        throw MissingDataException("The cloud copy is not a profile.");
    } catch (const std::exception&) {
        QdLog::Error("Unable to decompress UserProfileDto.",
                     {Arg::Long("encoded_length", std::ssize(encoded)), Arg::Exception(std::current_exception())});
        throw;
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure::Remote::UserProfileCompressor
