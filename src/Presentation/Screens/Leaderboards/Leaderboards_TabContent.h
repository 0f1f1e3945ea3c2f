#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Controls/Panels/TabbedPanel.h"
#include "Presentation/Screens/Leaderboards/LeaderboardsDataModel.h"
#include "Quandrel.Games.Core.Engine/Rendering/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Games {
class QdMaterial;
class QdScrollViewVertical;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

class LeaderboardEntry;
class LeaderboardRowMaterials;
struct LeaderboardRowTexts;

/// One scrolling list over the local player's pinned row. It has only as many rows as cover its window. A list that is bound
/// in sight builds the rows in its window and the player's own at once; the rest, and then all the rows of a list bound out
/// of sight, come in the frames after, a row in each, or all that are left when the player turns to it or scrolls.
class Leaderboards_TabContent final : public VtxControl, public ITabbedContent {
public:
    static constexpr float RowHeight = 76;
    static constexpr float TopMargin = 6;

    struct CreateArgs {
        ControlArgs Control;
        Engine::Color BackgroundColor;
        Engine::Color FooterColor;
        Ref<QdMaterial> Material;
        Sprite TabExtenderSprite;
    };

    static Ref<Leaderboards_TabContent> Create(const CreateArgs& args);

    /// Raised with the user id of the row.
    IEvent<std::string>& EntryTapped() { return entryTapped; }

    /// Called at most once; `underCover` while the screen is still to open.
    void Bind(std::shared_ptr<const LeaderboardModel> list, bool underCover);
    /// Shows what has changed in the bound list.
    void Refresh();

    /// Slides onto the row that the list opens at.
    IPromise<> ScrollIntro();
    void ScrollToTop();

    void Focus() override;

    /// The list whose rows this one fills ahead, in its quiet frames, while that one is out of sight.
    void SetOtherList(const Ref<Leaderboards_TabContent>& list) { otherList = list; }

private:
    /// Of the opening scroll, in content units from the top.
    struct Span {
        float Start = 0;
        float End = 0;
    };

    struct PooledRow {
        Ref<LeaderboardEntry> Row; ///< Null until built.
        int Index = 0;             ///< Of the entry that it shows.
    };

    void Build(const CreateArgs& args);
    /// Adds the pool's next row from the top of the window down, or else the player's own; false when they are all there.
    bool BuildNextRow();
    void BuildPoolRow(int index);
    /// False when it is there already.
    bool BuildUserRow();
    /// The rows that the window shows now, and the player's own.
    void BuildShownRows();
    void BuildAllRows();
    /// First, after a frame, the rows in sight, when asked to.
    Task<> BuildRowsOverFrames(bool shownRowsFirst);
    /// Out of sight while the list in sight still builds its rows: a frame that built a row of each would cost as much as two.
    bool WaitsForListInSight() const;
    /// Fills the meshes of the other list's rows, and then prepares the players near the window, the nearest first, and the
    /// rest above it, so that rows that a fling or the scroll to the top brings into view need only fill their meshes.
    Task<> PrepareTextsOverFrames();
    /// By index, in the order they are prepared in, for a list whose window starts at `first`.
    std::vector<int> PlayersToPrepare(int first) const;
    /// Shapes and lays out the texts of the player of that index, and loads their avatar's picture, for a row bound to them.
    void PreparePlayer(int index);
    /// Of the player of that index, worked out the first time that a row is made, bound or prepared for them.
    const LeaderboardRowTexts& TextsOf(int index);
    /// Waits for the next frame of the opening scroll in sight, or in which the list has been still and open to touch for a
    /// while; false once it has gone.
    Task<bool> NextQuietFrame();
    /// Makes, hidden, the parts that the row of a slot of the pool would make as it is bound to any of the list's players;
    /// false once there are no more.
    bool BuildRowPartsAhead(int slot);
    /// Fills the meshes of the row of a slot of the pool, the one past the pool's being the player's own, while the list is
    /// out of sight; false once there are no more or it is in sight.
    bool FillRowAhead(int slot);
    /// Of the first row still to build, from the top of the window down.
    std::optional<int> NextRowIndex() const;
    bool IsPoolFull() const { return builtRows == poolSize; }
    /// Bound, and some of its rows still to build or its last built in this frame, after which the other list may start.
    bool IsBuildingRows() const { return isBuildingRows; }
    Ref<LeaderboardEntry> CreateRow(const ControlArgs& control, const LeaderboardEntryModel& entry,
                                    const LeaderboardRowTexts& texts, bool highlightLocalUser);
    void UpdateRows(bool force);
    /// In sight, and in a view that takes touches: not while a popup is over it, or its screen comes or goes.
    bool CanBeTouched() const;
    int FirstShownIndex() const;
    /// Of the first row that the window shows when the list is scrolled that far, in content units from the top.
    int FirstIndexAt(float offset) const;
    std::optional<Span> IntroSpan() const;
    int RowCount() const { return static_cast<int>(model->Entries.size()); }
    float ViewportHeight() const;

    Ref<QdMaterial> commonMat;
    Ref<LeaderboardRowMaterials> rowMaterials;
    int builtRows = 0;
    bool hasMoved = false; ///< Since the frame before.
    bool isBuildingRows = false;
    std::vector<PooledRow> entries; ///< By slot: the entry of index i is shown by slot i modulo the pool's size.
    Event<std::string> entryTapped{this};
    Ref<Control> footer;
    std::shared_ptr<const LeaderboardModel> model;
    Weak<Leaderboards_TabContent> otherList;
    /// By index, as `TextsOf` gives them.
    std::vector<std::optional<LeaderboardRowTexts>> playerTexts;
    int poolSize = 0;
    bool preparesWhenFocused = false; ///< Its rows were all built out of sight.
    Ref<QdScrollViewVertical> scrollView;
    int stillFrames = 0;             ///< On end, in which the list has been still and open to touch.
    Ref<LeaderboardEntry> userEntry; ///< Null until built.
    std::optional<Span> opening;     ///< Of the opening scroll, while it runs.
};

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
