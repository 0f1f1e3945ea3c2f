/*
 * Builds the season challenges page in seven parts, numbered 0 to 6: six that each add at most one
 * panel, then the title bar. The panels all hang from `body`, which part 0 makes, so the parts
 * have to run in ascending order, as the base class's counter has them do.
 */
#include "Presentation/Screens/SeasonPass/Challenges/SeasonPass_Challenge_Season_TabContent.h"

#include "Presentation/Atlases/SeasonPass.h"
#include "Presentation/Controls/Backgrounds/HexagonBackground.h"
#include "Presentation/Controls/Panels/ChallengePanel.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonPass/SeasonPassPresenter.h"

#include <utility>

namespace Quandrel::Games::Vtx::Screens::SeasonPass {

Ref<SeasonPass_Challenge_Season_TabContent>
SeasonPass_Challenge_Season_TabContent::Create(const SectionArgs& args,
                                               std::shared_ptr<const SeasonPassChallengesModel_Season> model) {
    auto tab = Control::Create<SeasonPass_Challenge_Season_TabContent>(args.Control);
    tab->commonMat = args.Material;
    tab->onCollectRequested = {args.Presenter, &SeasonPassPresenter::CollectRewardRequested};
    tab->model = std::move(model);
    return tab;
}

void SeasonPass_Challenge_Season_TabContent::BuildPart(int part) {
    const ColorPair colors = VtxColors::GetForSeasonAnnouncementHexagons(model->SeasonNum);
    // Part 0 goes on into the next branch, so the background and the first panel are made in one
    // step.
    if (part == 0) {
        body = CreateHexagonBackground({.Parent = this, .Layout = Fill().Rect(0, TitleHeight), .Name = "body"}, colors);
    }
    if (part < PanelCount) {
        // With `first` at 0, part 2 puts its panel at -24 - 62 * 2 = -148.
        BuildPanel(body, -24, model->Challenges, 0, part);
        return;
    }

    const auto titleArea =
        Panel::Create({.Control = {.Parent = this, .Layout = TopLeft().Size(Width(), TitleHeight), .Name = "titleArea"},
                       .Color = colors.First});
    BuildTitle(titleArea, Atlases::SeasonPass::Instance.GetChallengeSeasonTitleIcon(model->SeasonNum),
               Texts().Format("screens.seasonPass.seasonChallenges.title", model->SeasonNum));
}

} // namespace Quandrel::Games::Vtx::Screens::SeasonPass
