#pragma once

#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsDataModel.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsModel.h"

#include <memory>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

class InfoArea_Weekly_Results_HasPrize;
class Leaderboards_TabContent;
class LeaderboardsPresenter;

/// The two lists in their tabs, under a header that tells of the selected one.
class LeaderboardsView final : public ViewOf<LeaderboardsModel, LeaderboardsPresenter> {
public:
    static constexpr int WeeklyIndex = 0;
    static constexpr int AllTimeIndex = 1;

    void Build() override;

    /// Resolved when the selected list has scrolled to its opening row.
    IPromise<> Bind(const std::shared_ptr<const LeaderboardsDataModel>& dataModel);

    void RemoteOperationFailed(Action onAcknowledge);
    void UnableToCollectPrize(Action onAcknowledge);
    /// Ticks the prize off, and shows the badges that the data model has now.
    void PrizeCollected();

private:
    void BuildHeader();
    void BuildTabs();
    TabbedPanel::Headers CreateTabHeaders(const Ref<Control>& parent);
    TabbedPanel::Contents CreateTabContents(const Ref<Control>& parent);

    ControlArgs InfoAreaArgs() const;
    Ref<Control> CreateWeeklyInfoArea(const LeaderboardWeeklyModel& weekly);
    /// Once the selected list has scrolled to its opening row, makes the other tab's info area ready to draw.
    Task<> PrepareHiddenInfoArea(IPromise<> opening);
    void CelebratePrize();
    void ShowSelectedInfoArea();
    void OnTabTapped(int index);
    bool IsWeeklySelected() const { return tabbedPanel->SelectedIndex() == WeeklyIndex; }

    bool collectButtonShown = false;
    Ref<QdMaterial> commonMat;
    Ref<Control> header;
    Ref<Control> infoArea_allTime;
    Ref<Control> infoArea_weekly; ///< Null until the data is bound.
    Ref<InfoArea_Weekly_Results_HasPrize> infoArea_weekly_results_hasPrize;
    Ref<Control> loadingSpinner;
    Ref<Control> navFooter;
    Ref<TabbedPanel> tabbedPanel;
    Ref<Leaderboards_TabContent> tabContent_AllTime;
    Ref<Leaderboards_TabContent> tabContent_Weekly;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
