#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"

#include <utility>

namespace Quandrel::Games::Vtx {
class UserProfile;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Infrastructure {

/// Remembers the profile that a restore has replaced or the player has deleted. It stays live until the game has restarted,
/// and saving or backing it up meanwhile would bring it back.
class SupersededProfile final : public Object {
public:
    void Set(Ref<UserProfile> replaced) { profile = std::move(replaced); }
    bool Is(const Ref<UserProfile>& candidate) const { return profile == candidate; }

private:
    Ref<UserProfile> profile;
};

} // namespace Quandrel::Games::Vtx::Infrastructure
