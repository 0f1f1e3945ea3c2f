#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Game/Hud/IMissionNotifications.h"

#include <limits>
#include <optional>
#include <queue>
#include <vector>

namespace Quandrel::Games::Vtx {

class MissionNotification_Streak;

/// The stack of mission tags: the streak's on top while one runs, and under it a few passing ones, fed from a queue.
class MissionNotifications final : public VtxControl, public IMissionNotifications {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdTexture> Texture;
    };

    static Ref<MissionNotifications> Create(const CreateArgs& args);

    void MissionCompleted(const MissionNotificationUpdate& update) override { progressQueue.push(update); }
    void MissionProgressed(const MissionNotificationUpdate& update) override { progressQueue.push(update); }
    void StreakCompleted(const MissionNotificationUpdate& update) override;
    void StreakProgressed(const MissionNotificationUpdate& update) override;
    void StreakReset() override;
    std::vector<TextAhead> TextsAhead(const MissionNotificationUpdate& update) const override;

private:
    class Slot;

    void Build(const Ref<QdTexture>& texture);
    void OnFrame(float deltaTime) override;
    bool HasSpace() const;
    void Display(const MissionNotificationUpdate& update);
    void CloseLowestGap();
    void SetStreakVisible(bool visible);

    Ref<MissionNotification_Streak> notificationStreak;
    bool notificationStreakVisible = false;

    Ref<Control> progressContainer;
    std::vector<Ref<Slot>> slots; ///< From top to bottom.
    std::queue<MissionNotificationUpdate> progressQueue;

    /// A mission that has moved on in a match often moves on again in it, in the frame of another shot: its next count is
    /// shaped in a quieter frame soon after the one that showed its tag.
    struct NextCount {
        int Progress = 0;
        int Target = 0;
        int FramesLeft = 0;
    };
    std::optional<NextCount> nextCount;
    float elapsed = std::numeric_limits<float>::max(); ///< Seconds since the last tag came in.
};

} // namespace Quandrel::Games::Vtx
