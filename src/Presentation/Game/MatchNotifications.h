#pragma once

#include "Domain.Static/Models/Skin.h"
#include "Game/Controllers/Progress/InMatchChallenge.h"
#include "Presentation/Game/Hud/IMissionNotifications.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx {

struct MatchModel;

/// Words player 1's progress in challenges, a skin event and the welcome party for the mission notifications.
class MatchNotifications final : public virtual Object {
public:
    MatchNotifications(Ref<IMissionNotifications> missions, const MatchModel& model);

    void ChallengeCompleted(const Game::ChallengeProgressUpdate& update);
    void ChallengeProgressed(const Game::ChallengeProgressUpdate& update);
    /// Only the streak shows that it has been broken.
    void ChallengeReset(const Game::ChallengeProgressUpdate& update);

    /// The texts of each tag that the match's open challenges would show as they next move on, which a match learns of only
    /// in the frame of the shot that moves one: for quiet frames before the first shot.
    std::vector<TextAhead> TextsAhead();

    void PickupCollected(int progress, int target);
    void HatCollected(int progress, int target);

private:
    MissionNotificationUpdate Describe(const Game::ChallengeProgressUpdate& update);
    Text GetChallengeNotificationText(const std::string& challengeId) const;
    void Collected(int progress, int target, const std::string& textId, const Sprite& icon);

    Ref<IMissionNotifications> missions;
    int firstTo;
    CharacterId playAs;
    SkinEventId skinEventId;
    std::map<std::string, Text> textCache;
    std::vector<Game::ChallengeProgressUpdate> nextUpdates;
};

} // namespace Quandrel::Games::Vtx
