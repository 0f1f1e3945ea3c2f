/*
 * Describes the page of levels as plain data: league groups, each a section card with a background
 * of level rows above it, and a final reward that ends the page. Stored fields hold the raw
 * geometry and colours, while the small methods derive heights and positions from them, so that
 * the view need not repeat the sums. The builder makes a model from the user's level, season,
 * legend count and trophies.
 */
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"
#include "Presentation/Atlases/RoadReward.h"
#include "Presentation/Controls/Timers/TimerModels.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Presentation/Models/MeterModels.h"

#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::RoadToGlory {

/// The ladder of all levels, with the geometry of its page. Positions count upwards from the bottom of the page.
struct RoadToGloryModel {
    static constexpr int NumLevelsPerRow = 4;
    static constexpr float RowHeight = 95;
    static constexpr float RowWidth = 90; ///< From one marker of a row to the next.
    // Three gaps of `RowWidth`, so that the fourth marker of a row stands exactly on the far edge.
    // It has to change together with `RowWidth` and `NumLevelsPerRow`.
    static constexpr float Width = 270;

    enum class RewardType { Missing, Character, Coins, Credits, Gems, PowerPack };
    using Reward = RoadReward;

    struct Level {
        bool IsCompleted = false;
        bool IsCurrent = false;
        int Number = 0;
        RoadReward Reward{};
        RoadToGloryModel::RewardType RewardType{};
        bool ShouldPulse = false;
        // The number of the league that begins at this level, shown in a label by its marker;
        // empty for a level that begins none.
        std::optional<int> StartsNewLeague;
    };

    /// One league group: its section card, and above that its rows of levels.
    struct Leagues {
        Vtx::LeagueGroup LeagueGroup{};
        std::vector<Level> Levels;
        Engine::Vector2 ArrowPos{}; ///< From the centre of the section card.
        float ArrowScaleF = 1;
        Engine::Color SectionColor;
        Engine::Color BackgroundColor1;
        Engine::Color BackgroundColor2;
        float PaddingBot = 0;
        float PaddingTop = 0;
        float SectionHeight = 0;
        float SectionPosY = 0;

        // Rounds up, so that a last row that is not full still counts: 9 levels give (9 + 3) / 4 =
        // 3 rows, 8 give 11 / 4 = 2.
        int RowCount() const { return (static_cast<int>(Levels.size()) + NumLevelsPerRow - 1) / NumLevelsPerRow; }
        // Runs from the centre of the first row to that of the last, hence one gap fewer than
        // there are rows: 3 rows give 190. It takes at least one level, as an empty group would
        // give -95.
        float ContainerHeight() const { return static_cast<float>(RowCount() - 1) * RowHeight; }
        float BackgroundHeight() const { return PaddingBot + ContainerHeight() + PaddingTop; }
        float BackgroundPosY() const { return SectionPosY + SectionHeight; }
        float Height() const { return SectionHeight + BackgroundHeight(); }
    };

    struct FinalRewardModel {
        Engine::Color BackgroundColor1;
        Engine::Color BackgroundColor2;
        float Height = 0;
        float PosY = 0;
        std::string TextT9NId;
    };

    LeagueGroup CurLeagueGroup{};
    int CurLevelNum = 0;
    FinalRewardModel FinalReward;
    bool IsLegend = false;
    Leagues Leagues_Junior;
    Leagues Leagues_Pro;
    Leagues Leagues_Golden;
    Vtx::LevelMeterModel LevelMeterModel;
    std::optional<Vtx::SeasonTimerModel> SeasonTimerModel;

    static Engine::Color GetColor_LeagueStroke(LeagueGroup group);

    float ContentHeight() const { return FinalReward.PosY + FinalReward.Height; }
    bool IsJustInPro() const { return IsJustIn(Leagues_Pro); }
    bool IsJustInGolden() const { return IsJustIn(Leagues_Golden); }

private:
    bool IsJustIn(const Leagues& leagues) const;
};

class RoadToGloryModelBuilder final : public ModelBuilder {
public:
    RoadToGloryModel Build() const;
    RoadToGloryModel Build(const Level& userLevel, int userSeasonNum, std::optional<DateTime> seasonRefreshTime, int legendCount,
                           int trophyCount) const;

    /// `Missing` for a reward that has no marker.
    static RoadReward MapReward(LeagueGroup group, const ILevelReward& reward);
    static RoadToGloryModel::RewardType MapRewardType(const ILevelReward& reward);

private:
    std::vector<RoadToGloryModel::Level> CreateLevels(LeagueGroup group, const Level& userLevel) const;
};

} // namespace Quandrel::Games::Vtx::Screens::RoadToGlory
