/*
 * Records the announcement as shown as soon as the presenter is bound, not when the player taps.
 * Collecting then reports the season as unlocked and moves on to the season pass, opened at its
 * rewards.
 */
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementPresenter.h"

#include "Application/Services/StoreSocial.h"
#include "Application/UseCases/AnnouncementsShown.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementView.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement {

void SeasonAnnouncementPresenter::OnBind() {
    Try([&] { Use<AppShowedNewSeasonAnnouncement>()->Execute(model->SeasonNum); });
}

void SeasonAnnouncementPresenter::CollectRequested() {
    Try([&] {
        Resolve<IAchievementReporter>()->ReportSeasonUnlocked(model->SeasonNum);
        // Comes after the report in the same block, so an exception thrown there skips the
        // transition.
        TransitionTo<SeasonPass::SeasonPassModel>(Bind(this, &SeasonAnnouncementPresenter::SeasonPassModel), model->WipeColor());
    });
}

SeasonPass::SeasonPassModel SeasonAnnouncementPresenter::SeasonPassModel() const {
    return BuildModel<SeasonPass::SeasonPassModelBuilder>(SeasonPass::SeasonPassTab::Rewards);
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement
