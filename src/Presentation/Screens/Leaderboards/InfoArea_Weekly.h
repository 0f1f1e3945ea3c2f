#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsDataModel.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class SimpleModalLayer;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

class StarLeaguePrizeInfoPanel;

/// The three chests of the weekly competition, with a countdown while it runs. A tap on a chest tells what it holds.
class InfoArea_Weekly final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        Text Title;
    };

    static Ref<InfoArea_Weekly> Create(const CreateArgs& args, const LeaderboardWeeklyModel& model);

private:
    struct ChestSpec;

    void Build(const CreateArgs& args, const LeaderboardWeeklyModel& model);
    void CreateChest(const ChestSpec& spec, const CompetitionPrizeModel& prize);
    void Create_Timer(const TimerLargeModel& timer);

    void ShowPrizeInfo(const ChestSpec& spec, const Ref<Control>& group, const Ref<Control>& target,
                       const CompetitionPrizeModel& prize);
    IPromise<> HidePrizeInfo();

    Ref<QdMaterial> commonMat;
    Ref<StarLeaguePrizeInfoPanel> infoPanel; ///< Null unless one is shown or still closing.
    Ref<SimpleModalLayer> modalLayer;
    Ref<HierarchyRestorer> restorer;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
