#pragma once

#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_TabContent.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

#include <memory>
#include <optional>
#include <utility>

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// Today's three challenges and the bonus ones, under a countdown to tomorrow's.
class SeasonPass_Challenge_Daily_TabContent final : public SeasonPass_Challenge_TabContent {
public:
    /// The model is the view's, which stays as it is while the screen is open.
    static Ref<SeasonPass_Challenge_Daily_TabContent> Create(const SectionArgs& args,
                                                             std::shared_ptr<const SeasonPassChallengesModel_Daily> model);

    /// Without `highlight` the panel changes at once.
    IPromise<> ChallengeUnlocked(int index, ChallengePanelModel model, bool highlight);

private:
    /// The three standard panels, the title with the countdown, the bonus area's title and its three panels.
    int PartCount() const override { return 2 * PanelsInAColumn + 2; }
    void BuildPart(int part) override;
    void BuildStandardPanel(int index);
    void BuildTitleArea();
    void BuildCountdown(const Ref<Control>& titleArea);
    void BuildBonusArea();
    void BuildBonusPanel(int index);
    void BuildBonusTitle(const Ref<Control>& area, float y);

    static constexpr int PanelsInAColumn = 3;

    void OnFrame(float deltaTime) override;

    std::shared_ptr<const SeasonPassChallengesModel_Daily> model;
    Ref<Control> standardArea;
    Ref<Control> bonusArea;
    DateTime refreshTime;
    Ref<Label> refreshInLabel;
    Ref<Label> timerLabel;
    std::optional<std::pair<int, int>> shownTime; ///< Hours and minutes, as the timer last worded them.
    Ref<Label> lastChanceLabel;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
