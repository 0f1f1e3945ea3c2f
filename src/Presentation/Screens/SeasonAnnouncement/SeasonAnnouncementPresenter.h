#pragma once

#include "Presentation/Frame/Presenter.h"
#include "Presentation/Screens/SeasonAnnouncement/SeasonAnnouncementModel.h"

namespace Quandrel::Games::Vtx::Screens::SeasonPass {
struct SeasonPassModel;
} // namespace Quandrel::Games::Vtx::Screens::SeasonPass

namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement {

class SeasonAnnouncementView;

/// Records that the season has been announced, and leads on to its pass.
class SeasonAnnouncementPresenter final : public Presenter<SeasonAnnouncementModel, SeasonAnnouncementView> {
public:
    void CollectRequested();

private:
    SeasonPass::SeasonPassModel SeasonPassModel() const;
    void OnBind() override;
};

} // namespace Quandrel::Games::Vtx::Screens::SeasonAnnouncement
