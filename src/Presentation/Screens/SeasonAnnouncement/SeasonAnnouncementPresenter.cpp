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
        TransitionTo(BuildModel<SeasonPass::SeasonPassModelBuilder>(SeasonPass::SeasonPassTab::Rewards), model->WipeColor());
    });
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement
