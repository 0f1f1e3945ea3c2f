#pragma once

#include "Application/Storage/ProfileStorage.h"
#include "Infrastructure/Storage/Dtos/ProfileSections.h"
#include "Quandrel.Core/Json/Json.h"

#include <utility>

namespace Quandrel::Games::Vtx::Infrastructure {

/// A stored profile record of any version. It never changes, so the writer thread can share it.
class UserProfileDto : public IVersionedUserProfileDto {
public:
    /// The profile file keeps whole seconds; the cloud copy keeps fractions too.
    enum class Dates { WholeSeconds, Exact };

    QdVersion AppVersion() const final { return Sections().AppVersion; }

    virtual const Dtos::ProfileSections& Sections() const = 0;
    virtual Json ToJson(Dates dates) const = 0;
};

/// The record that this build writes.
class UserProfileDto_v16 final : public UserProfileDto {
public:
    static constexpr int Version = 16;

    explicit UserProfileDto_v16(Dtos::ProfileSections sections = {}) : sections(std::move(sections)) {}

    static Ref<UserProfileDto_v16> FromJson(const Json& json);

    int ProfileVersion() const override { return Version; }
    const Dtos::ProfileSections& Sections() const override { return sections; }
    Json ToJson(Dates dates) const override;

private:
    Dtos::ProfileSections sections;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
