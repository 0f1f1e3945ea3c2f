/*
 * Turns the event's current status into the popup's model, or throws if no event is active. The
 * status is read once, so the fields taken from it belong together; the tray and the avatar flag
 * come from the caller.
 */
#include "Presentation/Screens/SkinEvent/SkinEventModel.h"

#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

SkinEventModel SkinEventModelBuilder::Build(Ref<ProfileTray> profileTray, bool shouldRewardAvatar) const {
    const auto summary = Use<AppRequestsSkinEventStatus>()->Execute();
    if (!summary.IsActive) {
        QdLog::Error("SkinEvent requested when SkinEvent not active.");
        throw QdInvalidOperationException("SkinEvent is not currently active.");
    }

    SkinEventModel model;
    model.Count = summary.ItemCount;
    model.Target = summary.ItemTarget;
    model.EndTime = summary.EndTime;
    model.EventId = summary.EventId;
    model.ProfileTray = std::move(profileTray);
    model.ShouldRewardAvatar = shouldRewardAvatar;
    model.SkinId = summary.SkinId;
    model.Status = summary.Status;

    for (const CharacterSkin& skin : summary.CharSkins) {
        model.Characters.push_back({skin, summary.SkinId});
    }
    // Being stable, the sort keeps the summary's order among equal levels: 5, 3, 5 becomes 3, 5,
    // 5, with the two fives as they came.
    std::ranges::stable_sort(model.Characters, {}, &CharacterSkin::LevelAvailable);
    return model;
}

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
