#pragma once

#include "Presentation/Screens/Home/HomeControl.h"
#include "Presentation/Screens/Home/PanelModels.h"

#include <vector>

namespace Quandrel::Games::Vtx {
class ChallengePanel;
class NotificationBadge;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Home {

/// The foot of the home screen: the day's first three challenges, and the time left for them.
class CoachsChallenges final : public HomeControl {
public:
    static constexpr float FullHeight = 268;

    static Ref<CoachsChallenges> Create(const CreateArgs& args, const CoachsChallengesModel& model);

    IEvent<>& ChallengeTapped() { return challengeTapped; }
    IEvent<>& MoreTapped() { return moreTapped; }

    /// The challenges swell one after the other.
    IPromise<> AnimateIn_NoProgress();
    void UpdateNotificationCount(int count);

private:
    void BuildBackground();
    void BuildTitleBar();
    void BuildMoreButton(int notificationCount);
    void BuildPanels(const std::vector<ChallengePanelModel>& challenges);
    void UpdateTimer();
    void OnFrame(float) override { UpdateTimer(); }

    Event<> challengeTapped{this};
    Event<> moreTapped{this};
    DateTime refreshTime;
    std::optional<int> shownMinutes;
    Ref<NotificationBadge> notificationBadge;
    std::vector<Ref<ChallengePanel>> panels;
    Ref<Label> timerLabel;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
