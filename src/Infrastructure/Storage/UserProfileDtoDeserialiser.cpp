/*
 * Parses the text, then picks the record type by the version number found in it. Unusable text is
 * logged and becomes null, while a version from a newer build is thrown, so that callers can tell
 * damage from a profile that needs an update.
 */
#include "Infrastructure/Storage/UserProfileDtoDeserialiser.h"

#include "Infrastructure/Storage/Dtos/Versions/LegacyUserProfileDto.h"
#include "Quandrel.Core/Logging/QdLog.h"

namespace Quandrel::Games::Vtx::Infrastructure::UserProfileDtoDeserialiser {

namespace {

Ref<UserProfileDto> ReadRecord(Json json, IQdLogger& logger) {
    if (json.IsNull()) {
        logger.Error("UserProfile DTO was deserialised to null.");
        return nullptr;
    }
    if (!json.IsObject()) {
        // Does not reach the caller: Deserialise catches it, logs it and returns null.
        throw JsonException("A profile must be a JSON object.");
    }

    const Json* versionMember = json.Find("ProfileVersion");
    if (versionMember == nullptr) {
        logger.Error("UserProfile DTO has no ProfileVersion.");
        return nullptr;
    }

    const int version = versionMember->AsInt();
    logger.Info(Format("DTO ProfileVersion: {0}", version));
    if (version < 1) {
        logger.Error("Default or corrupt ProfileVersion.", {Arg::Int("profile_version", version)});
        return nullptr;
    }
    if (version > UserProfileDto_v16::Version) {
        // This is no JsonException, so it passes the catch in Deserialise.
        throw UnsupportedUserProfileVersion(version, UserProfileDto_v16::Version);
    }
    if (version < UserProfileDto_v16::Version) {
        // With a current version of N, 1 to N-1 end here with their JSON kept for migration, N is
        // read directly below, N+1 has thrown above, and 0 has returned null.
        return Make<LegacyUserProfileDto>(version, std::move(json));
    }
    return UserProfileDto_v16::FromJson(json);
}

} // namespace

Ref<UserProfileDto> Deserialise(std::string_view text, Ref<IQdLogger> logger) {
    if (text.empty()) {
        return nullptr;
    }
    if (!logger) {
        logger = QdLog::Null();
    }

    try {
        return ReadRecord(Json::Parse(text), *logger);
    } catch (const JsonException&) {
        logger->Error("Unable to deserialise UserProfile.", std::current_exception());
        return nullptr;
    }
}

} // namespace Quandrel::Games::Vtx::Infrastructure::UserProfileDtoDeserialiser
