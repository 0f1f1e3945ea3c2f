#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsDataModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Quandrel::Games {
class Image;
class Image3Patch;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
class BadgesHorizonalLayout;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

class LeaderboardRowMaterials;

/// What a row shows of a player in words and figures, worked out once for each player of a list and kept for each row that
/// shows them: a fling binds several rows in a frame.
struct LeaderboardRowTexts {
    Text Position;
    Text Name;
    Text Level;
    Text Points;

    static LeaderboardRowTexts Of(const LeaderboardEntryModel& model);
};

/// One row of a list. Rows are pooled: binding changes the children that exist, and makes those that no player shown before
/// needed.

class LeaderboardEntry final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        std::function<Sprite(StarLeaguePrizeTier)> GetPrizeSprite;
        bool HighlightLocalUser = false;
        Ref<LeaderboardRowMaterials> Materials; ///< The list's.
    };

    static Ref<LeaderboardEntry> Create(const CreateArgs& args, const LeaderboardEntryModel& model,
                                        const LeaderboardRowTexts& texts);

    void Bind(const LeaderboardEntryModel& model, const LeaderboardRowTexts& texts);
    /// Shapes the texts that a row bound to this player shows, and lays out those of the labels that this row has made as
    /// they stand in it, so that binding a row later finds them among the recent texts: for a quiet frame, since a row that
    /// scrolls into view shows them at once.
    std::vector<Label::PreparedText> PrepareTexts(const LeaderboardEntryModel& model, const LeaderboardRowTexts& texts) const;
    /// Makes, hidden, the parts that binding any of these players would make: a row makes the other kind of league's name and
    /// level, and a VIP's fill and ribbon, only as it first shows such a player. For a quiet frame, since a row that scrolls
    /// to one makes them at once. The local player's highlight is left to the one row that shows them.
    void BuildPartsFor(std::span<const LeaderboardEntryModel> players);

    /// Of the player shown now.
    const std::string& UserId() const { return userId; }

private:
    void BuildBackground();
    void BuildPosition(const LeaderboardRowTexts& texts);
    void BuildPlayer(const LeaderboardEntryModel& model);
    void BuildPoints(const LeaderboardRowTexts& texts);
    void BuildHonours(const LeaderboardEntryModel& model);
    /// The local player's glow and lasso, and a VIP's fill and ribbon, are made when first shown, where they would stand had
    /// the row been made with them.
    void BuildHighlight();
    void BuildVipParts();
    void ShowHighlight(bool isShown);
    void ShowVipParts(bool isShown);
    /// The name and the level are made for a player of one kind of league, and for the other when one is first shown.
    void BuildName(bool isGoldenLeague);
    void BuildLevelOf(bool isGoldenLeague);
    void BuildLeagueParts(bool isGoldenLeague);
    Ref<Image> CreateImage(const char* name, const Layout& layout, const Sprite& sprite);
    Ref<Image> CreateImage(const ControlArgs& control, const Sprite& sprite);

    void BindNameAndLevel(const LeaderboardEntryModel& model, const LeaderboardRowTexts& texts);

    Ref<QdMaterial> commonMat;
    std::function<Sprite(StarLeaguePrizeTier)> getPrizeSprite;
    bool highlightLocalUser = false;
    Text firstLevel; ///< Of the player that the row was made for.
    Ref<LeaderboardRowMaterials> materials;
    float nameWidth = 0;
    AvatarId avatarId{}; ///< Of the picture shown.
    std::string userId;

    Ref<Image3Patch> backgroundGlow; ///< This and the lasso are null until the local player is highlighted.
    Ref<BadgesHorizonalLayout> badges;
    Ref<Image> imgAvatar;
    Ref<Image3Patch> imgFill;
    Ref<Image> imgHalftone;
    Ref<Image> imgLasso;
    Ref<Image3Patch> imgPoints;
    Ref<Image> imgPositionArrow;
    Ref<Image> imgPrize;
    Ref<Image> imgVipFill; ///< This and the ribbon are null until a VIP is shown.
    Ref<Image> imgVipRibbon;
    Ref<Label> lblName_GoldenLeague; ///< This and the other golden parts are null until a golden league's player is shown.
    Ref<Label> lblName_Standard;     ///< This and the standard level are null until another league's player is shown.
    Ref<Label> lblPoints;
    Ref<Label> lblPosition;
    Ref<Image3Patch> level_GoldenLeague;
    Ref<Label> level_GoldenLeague_Label;
    Ref<Label> level_Standard;
    Ref<Image> onlineIndicator;
    std::array<Ref<Image>, 2> sparkles;
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
