#pragma once

#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"

#include <utility>
#include <vector>

namespace Quandrel::Games {
class Panel;
class QdScrollViewVertical;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

class RoadToGloryPresenter;

/// One tall page on which the levels snake upwards. Only what is in sight is enabled.
class RoadToGloryView final : public ViewOf<RoadToGloryModel, RoadToGloryPresenter> {
public:
    Task<> BuildOverFrames() override;

    /// Scrolls to where the player stands.
    IPromise<> Open();

private:
    using Leagues = RoadToGloryModel::Leagues;

    /// A control with its extent, from the bottom of the page, and whether it is enabled, as it is when made.
    struct ScrollingControl {
        Ref<Games::Control> Control;
        float Bottom = 0;
        float Top = 0;
        bool IsEnabled = true;
    };

    /// A row of up to four levels. Even rows run to the right, odd ones back.
    struct Row {
        const Leagues& League;
        Ref<Games::Control> Container;
        int Index = 0;

        bool RunsRight() const { return Index % 2 == 0; }
        float Y() const { return static_cast<float>(Index) * RoadToGloryModel::RowHeight; }
        float PageY() const { return League.BackgroundPosY() + League.PaddingBot + Y(); }
        /// Centres a control at an offset from the corner of the container on the row's starting side.
        Games::Layout At(Engine::Vector2 offset) const;
    };

    void Create_ScrollView();
    /// The group's card and background, and the container of its rows, which are made apart.
    Ref<Games::Control> Create_LeagueGroupContent(const Leagues& league);
    void Create_Row(const Row& row);
    void Create_Level(const Row& row, int column, const RoadToGloryModel::Level& level);
    void Create_LeagueLabel(const Row& row, Engine::Vector2 markerOffset, const Ref<Control>& marker, int leagueNum);
    void Create_Arrow(float cardCenterY, Engine::Vector2 offset, float scale);
    void Create_FinalReward();
    void Create_Header();
    void Create_NavFooter();

    float ViewportHeight() const;
    /// The scroll position that puts this height of the page at the bottom of the viewport.
    float GetScrollPosNorm(float position) const;
    float CurrentLevelScrollPos() const { return currentLevelPos - ViewportHeight() / 3; }
    /// Where the page scrolls from and to as it opens, but for a legend's.
    std::pair<float, float> OpeningScroll() const;
    /// The position that the page opens at, as the scroll view has it.
    float OpeningPositionNorm() const;
    bool IsInSight(const ScrollingControl& item, float positionNorm) const;
    IPromise<> ScrollTo(float start, float end);
    IPromise<> ScrollToLegend();
    void OnScroll(float positionNorm);

    /// What moves on the page, to be started once the page is whole, in the order in which it was made.
    std::vector<Action> movements;
    Ref<QdMaterial> commonMat;
    Ref<Panel> contentBackground;
    Ref<Control> currentLevel;
    float currentLevelPos = 0;
    Ref<Control> finalReward;
    std::vector<ScrollingControl> scrollingControls;
    Ref<QdScrollViewVertical> scrollView;
};

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
