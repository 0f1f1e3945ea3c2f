#pragma once

#include "Presentation/Game/Hud/TextAhead.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx {

/// A sprite of the match atlas, placed on a notification's title.
struct MissionIcon {
    Engine::Vector2 Offset{};
    Games::Sprite Sprite;
};

/// How far the player has got with a mission.
struct MissionNotificationUpdate {
    int Progress = 0;
    int Target = 0;
    Games::Text Text;
    std::optional<MissionIcon> Icon;

    bool IsComplete() const { return Progress >= Target; }
};

/// Tells the player of progress with missions during a match. No operation throws.
class IMissionNotifications : public virtual Object {
public:
    virtual void MissionCompleted(const MissionNotificationUpdate& update) = 0;
    virtual void MissionProgressed(const MissionNotificationUpdate& update) = 0;
    virtual void StreakCompleted(const MissionNotificationUpdate& update) = 0;
    virtual void StreakProgressed(const MissionNotificationUpdate& update) = 0;
    virtual void StreakReset() = 0;

    /// The title and count of the tag that would show the update, to be shaped in a quiet frame before it shows.
    virtual std::vector<TextAhead> TextsAhead(const MissionNotificationUpdate& update) const = 0;
};

class NullMissionNotifications final : public IMissionNotifications {
public:
    void MissionCompleted(const MissionNotificationUpdate&) override {}
    void MissionProgressed(const MissionNotificationUpdate&) override {}
    void StreakCompleted(const MissionNotificationUpdate&) override {}
    void StreakProgressed(const MissionNotificationUpdate&) override {}
    void StreakReset() override {}
    std::vector<TextAhead> TextsAhead(const MissionNotificationUpdate&) const override { return {}; }
};

} // namespace Quandrel::Games::Vtx
