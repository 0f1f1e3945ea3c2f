#pragma once

#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_TabContent.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

namespace Quandrel::Games {
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

/// Today's three challenges and the bonus ones, under a countdown to tomorrow's.
class SeasonPass_Challenge_Daily_TabContent final : public SeasonPass_Challenge_TabContent {
public:
    static Ref<SeasonPass_Challenge_Daily_TabContent> Create(const SectionArgs& args,
                                                             const SeasonPassChallengesModel_Daily& model);

    /// Without `highlight` the panel changes at once.
    IPromise<> ChallengeUnlocked(int index, ChallengePanelModel model, bool highlight);

private:
    void Build(const SectionArgs& args, const SeasonPassChallengesModel_Daily& model);
    void BuildCountdown(const Ref<Control>& titleArea);
    void BuildBonusArea(const SeasonPassChallengesModel_Daily& model);
    void BuildBonusTitle(const Ref<Control>& bonusArea, float y);

    void OnFrame(float deltaTime) override;

    DateTime refreshTime;
    Ref<Label> refreshInLabel;
    Ref<Label> timerLabel;
    Ref<Label> lastChanceLabel;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
