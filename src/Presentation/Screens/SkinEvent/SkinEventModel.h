#pragma once

#include "Application/UseCases/SkinEvents.h"
#include "Presentation/Controls/Trays/ProfileTray.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/EventProgress.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

/// A skin event as it stands when its popup opens.
struct SkinEventModel : EventProgress {
    /// The event's skin for one character.
    struct Character : CharacterSkin {
        Vtx::SkinId SkinId{};

        bool IsLocked() const { return Status == CharacterSkinStatus::Locked; }
        bool IsOwned() const { return Status == CharacterSkinStatus::Owned; }
    };

    std::vector<Character> Characters; ///< In the order in which they unlock.
    DateTime EndTime;
    SkinEventId EventId{};
    Ref<Vtx::ProfileTray> ProfileTray; ///< Where the event's avatar flies to; may be null.
    bool ShouldRewardAvatar = false;
    Vtx::SkinId SkinId{};
    AppSkinEventStatus Status{};
};

class SkinEventModelBuilder final : public ModelBuilder {
public:
    /// Throws when no event is running.
    SkinEventModel Build(Ref<ProfileTray> profileTray, bool shouldRewardAvatar) const;
};

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
