#include "Presentation/Screens/Leaderboards/Leaderboards_TabContent.h"

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Graphics/Stage.h"
#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Leaderboards/LeaderboardEntry.h"
#include "Presentation/Screens/Leaderboards/LeaderboardRowMaterials.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Text/Format.h"
#include "Quandrel.Games.Core.Engine/Colors/QdColor.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::Leaderboards {

namespace {

const auto& Atlas = Atlases::Leaderboards::Instance;

constexpr float FooterY = 48;
constexpr float FooterHeight = 116;
constexpr float IntroDistance = 380;
// The monkey's fastest drag, across the whole screen in a fifth of a second, glides about 2,100 units, some 28 rows, beyond
// the 11 that it drags through. The players further below would only take the places of the texts of the screens shown
// before among the recent texts.
constexpr int PlayersPreparedEachWay = 40;
// Preparing three costs about a third of a frame in which the list scrolls to the top over players not prepared, which would
// spend as much again on them: a list is often still for only a second or two before it is scrolled or a card is opened.
constexpr std::size_t PlayersPreparedEachFrame = 3;
// Touch comes back only once the opening scroll has ended, so that a list open to touch and still for a few frames has come to
// rest; but a tap on the selected tab, which counts as a move, begins a scroll that first waits six frames, a tenth of a second.
constexpr float ScrollToTopDelay = 0.1f;
constexpr int StillFramesBeforePreparing = 8;

/// Of what is switched on below the object, as it would be drawn once shown.
void FillMeshesAhead(const Engine::SceneObject& object) {
    for (std::size_t i = 0; i < object.GraphicCount(); ++i) {
        if (Engine::Graphic& graphic = object.GraphicAt(i); graphic.IsSwitchedOn() && !graphic.IsDestroyed()) {
            graphic.FillAhead();
        }
    }
    for (const Ref<Engine::SceneObject>& child : object.Children()) {
        if (child->IsActive()) {
            FillMeshesAhead(*child);
        }
    }
}

float RowY(int index) {
    return -(Leaderboards_TabContent::RowHeight * static_cast<float>(index) + Leaderboards_TabContent::TopMargin);
}

} // namespace

Ref<Leaderboards_TabContent> Leaderboards_TabContent::Create(const CreateArgs& args) {
    auto content = Control::Create<Leaderboards_TabContent>(args.Control);
    content->Build(args);
    return content;
}

void Leaderboards_TabContent::Build(const CreateArgs& args) {
    commonMat = args.Material;
    rowMaterials = Make<LeaderboardRowMaterials>(Ref<IScope>(this), commonMat);

    Panel::Create({.Control = {.Parent = this, .Layout = Fill(), .Name = "background"}, .Color = args.BackgroundColor});
    Image::Create({.Control = {.Parent = this, .Layout = Fill(), .Name = "background"},
                   .Material = commonMat,
                   .Sprite = Atlas.Scroll_Gradient()});
    Image::Create({.Control = {.Parent = this, .Layout = StretchTop(), .Name = "extender"},
                   .Material = commonMat,
                   .Sprite = args.TabExtenderSprite});

    scrollView = QdScrollViewVertical::Create(
        {.Control = {.Parent = this, .Layout = Fill().Rect(0, 2, 0, FooterY + FooterHeight), .Name = "scrollView"},
         .ContentHeight = 1});

    footer = Panel::Create({.Control = {.Parent = this,
                                        .Enabled = false,
                                        .Layout = StretchBottom().Rect(0, FooterY, 0, FooterHeight),
                                        .Name = "footer"},
                            .Color = args.FooterColor});
    Panel::Create({.Control = {.Parent = footer, .Layout = StretchTop().Rect(0, 0, 0, 2), .Name = "trim"},
                   .Color = QdColor::FromHex("303030")});
}

void Leaderboards_TabContent::Bind(std::shared_ptr<const LeaderboardModel> list, bool underCover) {
    model = std::move(list);
    scrollView->Content()->SetHeight(static_cast<float>(RowCount()) * RowHeight + 5);

    // One more than fit, for when the top row is half scrolled out.
    poolSize = std::min(RoundUp(ViewportHeight() / RowHeight) + 1, RowCount());
    entries.resize(poolSize);
    playerTexts.resize(RowCount());
    scrollView->Scrolled().Add(this, [this] {
        hasMoved = true;
        UpdateRows(false);
    });
    footer->Enable();

    // The rows are made for where the opening scroll starts, rather than made for the top and then bound again.
    if (const auto intro = IntroSpan()) {
        scrollView->ScrollTo(intro->Start);
    }

    // Each row takes a few tenths of a millisecond to build, too many for one frame with the other list's and the header's. Under
    // the cover, the frame that binds is the one that makes the screen ready to draw, and the rows in sight wait for the next,
    // which opens it: the opening scroll waits longer than that to move.
    const bool buildsShownRows = Enabled();
    if (buildsShownRows && !underCover) {
        BuildShownRows();
    }
    BuildRowsOverFrames(buildsShownRows && underCover).SurfaceErrors();
}

bool Leaderboards_TabContent::BuildNextRow() {
    if (const auto index = NextRowIndex()) {
        BuildPoolRow(*index);
        return true;
    }
    return BuildUserRow();
}

bool Leaderboards_TabContent::BuildUserRow() {
    if (userEntry) {
        return false;
    }
    userEntry = CreateRow({.Parent = footer, .Layout = TopCenter().Offset(0, -8.5f), .Name = "userEntry"}, model->UserEntry,
                          LeaderboardRowTexts::Of(model->UserEntry), false);
    return true;
}

void Leaderboards_TabContent::BuildPoolRow(int index) {
    const int slot = index % poolSize;
    // The rows stand in the order of their slots, however they were built.
    const auto before =
        std::ranges::count_if(entries | std::views::take(slot), [](const PooledRow& row) { return row.Row != nullptr; });
    const ControlArgs control{.Parent = scrollView->Content(),
                              .Layout = TopCenter().Offset(0, RowY(index)),
                              .Name = FormatInvariant("entry{0:00}", slot),
                              .SiblingIndex = static_cast<int>(before)};
    entries[slot] = {CreateRow(control, model->Entries[index], TextsOf(index), true), index};
    if (++builtRows == poolSize) {
        // The list may have been scrolled meanwhile.
        UpdateRows(false);
    }
}

void Leaderboards_TabContent::BuildShownRows() {
    const float windowBottom = scrollView->Content()->AnchoredPosY() + ViewportHeight();
    for (auto index = NextRowIndex(); index && -RowY(*index) < windowBottom; index = NextRowIndex()) {
        BuildPoolRow(*index);
    }
    BuildUserRow();
}

void Leaderboards_TabContent::BuildAllRows() {
    if (model) {
        while (BuildNextRow()) {
        }
    }
}

Task<> Leaderboards_TabContent::BuildRowsOverFrames(bool shownRowsFirst) {
    // A list that goes meanwhile stops building, and no longer holds the other list back.
    isBuildingRows = true;
    for (bool buildsShownRows = shownRowsFirst;; buildsShownRows = false) {
        co_await Task<>::Yield();
        if (IsDisposed()) {
            break;
        }
        if (buildsShownRows) {
            BuildShownRows();
        } else if (!WaitsForListInSight() && !BuildNextRow()) {
            break;
        }
    }
    isBuildingRows = false;
    // A list out of sight waits for the player to turn to it, rather than looks in every frame whether it is shown.
    if (Owner().IsActiveInHierarchy()) {
        co_await PrepareTextsOverFrames();
    } else {
        preparesWhenFocused = true;
    }
}

bool Leaderboards_TabContent::WaitsForListInSight() const {
    if (Owner().IsActiveInHierarchy()) {
        return false;
    }
    const Ref<Leaderboards_TabContent> other = otherList.Lock();
    return other && other->Owner().IsActiveInHierarchy() && other->IsBuildingRows();
}

Task<> Leaderboards_TabContent::PrepareTextsOverFrames() {
    // One part of the work in each frame of the opening scroll, which binds hardly a row, and once the list has been in sight,
    // open to touch and still for a while, as a frame in which it is dragged or flung binds rows. Nor does it work under a
    // popup, whose frames it would only slow down.
    const int first = opening ? FirstIndexAt(opening->End) : FirstShownIndex();

    // First, a row in each frame, the parts that this list's rows would make as they come to players of a kind that they have
    // not shown yet, as the scroll to the top does to the golden league's; and the rows of the other list, which it made out
    // of sight: the frame that turns to it would otherwise fill all their meshes amid drawing them. A row costs about as much
    // as binding one, and there are only as many as cover the window.
    for (int slot = 0;; ++slot) {
        if (!co_await NextQuietFrame()) {
            co_return;
        }
        const bool hasBuilt = BuildRowPartsAhead(slot);
        const Ref<Leaderboards_TabContent> other = otherList.Lock();
        if (!(other && other->FillRowAhead(slot)) && !hasBuilt) {
            break;
        }
    }

    // Then the players, a few in each frame: preparing one, their texts and their avatar's picture, costs about two thirds as
    // much as binding a row.
    const std::vector<int> players = PlayersToPrepare(first);
    for (std::size_t next = 0; next < players.size(); next += PlayersPreparedEachFrame) {
        if (!co_await NextQuietFrame()) {
            co_return;
        }
        for (const int index : std::span(players).subspan(next, std::min(PlayersPreparedEachFrame, players.size() - next))) {
            PreparePlayer(index);
        }
    }
}

std::vector<int> Leaderboards_TabContent::PlayersToPrepare(int first) const {
    // Outwards from the window as far as a drag through it moves the list, then the rest of those above, upwards, and last
    // those below that a drag's glide may bring into view: a tap on the selected tab scrolls the list to the top, binding
    // nearly every row on the way, and a row tapped meanwhile opens its card over the list as it goes on moving.
    const int below = first + poolSize;
    std::vector<int> players;
    for (int step = 0; step < 2 * poolSize; ++step) {
        if (const int index = step % 2 == 0 ? below + step / 2 : first - 1 - step / 2; index >= 0 && index < RowCount()) {
            players.push_back(index);
        }
    }
    for (int index = first - 1 - poolSize; index >= 0; --index) {
        players.push_back(index);
    }
    for (int index = below + poolSize; index < std::min(below + PlayersPreparedEachWay, RowCount()); ++index) {
        players.push_back(index);
    }
    return players;
}

void Leaderboards_TabContent::PreparePlayer(int index) {
    const LeaderboardEntryModel& player = model->Entries[index];
    entries.front().Row->PrepareTexts(player, TextsOf(index));
    rowMaterials->Avatar(player.AvatarId);
}

const LeaderboardRowTexts& Leaderboards_TabContent::TextsOf(int index) {
    std::optional<LeaderboardRowTexts>& texts = playerTexts.at(index);
    if (!texts) {
        texts = LeaderboardRowTexts::Of(model->Entries[index]);
    }
    return *texts;
}

Task<bool> Leaderboards_TabContent::NextQuietFrame() {
    do {
        hasMoved = false;
        co_await Task<>::Yield();
        if (IsDisposed()) {
            co_return false;
        }
        // The opening scroll takes no touch, and moves the list by only a few rows; but the list out of sight builds its rows
        // in its first frames, each as costly as a part of this work, which waits for it.
        if (opening && Owner().IsActiveInHierarchy()) {
            stillFrames = 0;
            if (const Ref<Leaderboards_TabContent> other = otherList.Lock(); other && other->IsBuildingRows()) {
                continue;
            }
            co_return true;
        }
        stillFrames = hasMoved || !CanBeTouched() ? 0 : stillFrames + 1;
    } while (stillFrames < StillFramesBeforePreparing);
    co_return true;
}

bool Leaderboards_TabContent::BuildRowPartsAhead(int slot) {
    if (slot >= poolSize) {
        return false;
    }
    entries[slot].Row->BuildPartsFor(model->Entries);
    return true;
}

bool Leaderboards_TabContent::FillRowAhead(int slot) {
    // Once in sight, its rows are filled as they are drawn.
    if (Owner().IsActiveInHierarchy() || slot > poolSize) {
        return false;
    }
    if (const Ref<LeaderboardEntry>& row = slot < poolSize ? entries[slot].Row : userEntry; row && row->Owner().IsActive()) {
        FillMeshesAhead(row->Owner());
    }
    return true;
}

std::optional<int> Leaderboards_TabContent::NextRowIndex() const {
    // The pool's indices from the first shown take each slot once.
    const int first = FirstShownIndex();
    for (int index = first; index < first + poolSize; ++index) {
        if (!entries[index % poolSize].Row) {
            return index;
        }
    }
    return std::nullopt;
}

Ref<LeaderboardEntry> Leaderboards_TabContent::CreateRow(const ControlArgs& control, const LeaderboardEntryModel& entry,
                                                         const LeaderboardRowTexts& texts, bool highlightLocalUser) {
    const auto prizeSprite = [isResult = model->HasPrizeResults](StarLeaguePrizeTier tier) {
        return isResult ? Atlas.GetPrizeRibbon(tier) : Atlas.GetPrizeChest_Small(tier);
    };
    auto row = LeaderboardEntry::Create(
        {.Control = control, .GetPrizeSprite = prizeSprite, .HighlightLocalUser = highlightLocalUser, .Materials = rowMaterials},
        entry, texts);
    row->Tapped().Add(this, [this, row] { entryTapped.Invoke(row->UserId()); });
    return row;
}

void Leaderboards_TabContent::Focus() {
    BuildAllRows();
    if (std::exchange(preparesWhenFocused, false)) {
        PrepareTextsOverFrames().SurfaceErrors();
    }
}

void Leaderboards_TabContent::Refresh() {
    if (model) {
        BuildAllRows();
        // What has changed may be shown in words too.
        std::ranges::fill(playerTexts, std::nullopt);
        userEntry->Bind(model->UserEntry, LeaderboardRowTexts::Of(model->UserEntry));
        UpdateRows(true);
    }
}

void Leaderboards_TabContent::UpdateRows(bool force) {
    // A pool that is still being built catches up once it is whole.
    if (!IsPoolFull()) {
        return;
    }

    const int first = FirstShownIndex();

    // The pool is a ring, so a step of one row lays out the texts of one row and not of all.
    for (int index = first; index < first + poolSize; ++index) {
        PooledRow& slot = entries[index % poolSize];
        if (force || slot.Index != index) {
            slot.Index = index;
            slot.Row->SetAnchoredPosY(RowY(index));
            slot.Row->Bind(model->Entries[index], TextsOf(index));
        }
    }
}

bool Leaderboards_TabContent::CanBeTouched() const {
    if (!Owner().IsActiveInHierarchy()) {
        return false;
    }
    for (const Engine::SceneObject* object = &Owner(); object; object = object->Parent()) {
        if (const Engine::Canvas* const canvas = object->HoldsCanvas() ? Engine::CanvasOn(*object) : nullptr) {
            return canvas->TakesPointer();
        }
    }
    return false;
}

int Leaderboards_TabContent::FirstShownIndex() const {
    return FirstIndexAt(scrollView->Content()->AnchoredPosY());
}

int Leaderboards_TabContent::FirstIndexAt(float offset) const {
    return std::clamp(static_cast<int>(offset / RowHeight), 0, RowCount() - poolSize);
}

std::optional<Leaderboards_TabContent::Span> Leaderboards_TabContent::IntroSpan() const {
    // A list that fits its window has nowhere to go.
    const float max = scrollView->Content()->Height() - ViewportHeight();
    if (!model || RowCount() < 2 || max <= 0) {
        return std::nullopt;
    }

    const int target = model->ScrollToEntryNum;
    const float end = target < RowCount() ? std::min(max, static_cast<float>(target - 1) * RowHeight) : max;
    const bool isInUpperHalf = 2 * target < RowCount();
    return Span{.Start = end + (isInUpperHalf ? IntroDistance : -IntroDistance), .End = end};
}

IPromise<> Leaderboards_TabContent::ScrollIntro() {
    const auto intro = IntroSpan();
    if (!intro) {
        return Promise<>::Resolved();
    }

    scrollView->ScrollTo(intro->Start);
    opening = intro;
    IPromise<> scroll = scrollView->ScrollTo(0.8f, intro->Start, intro->End, {.Delay = 0.1f, .Easing = Ease::OutBack});
    scroll.Then([self = Ref(this)] { self->opening.reset(); });
    return scroll;
}

void Leaderboards_TabContent::ScrollToTop() {
    // Begun while the list is loading, this would cut the opening scroll short, at whose end touch comes back.
    if (!model) {
        return;
    }

    // Nor is the list still from the tap on, though it waits a little before it moves: its texts are prepared once it stops.
    hasMoved = true;
    scrollView->ScrollToNorm(0.8f, std::nullopt, 0, {.Delay = ScrollToTopDelay, .Easing = Ease::OutQuad});
}

float Leaderboards_TabContent::ViewportHeight() const {
    return scrollView->Transform().Size().y;
}

} // namespace Quandrel::Games::Vtx::Screens::Leaderboards
