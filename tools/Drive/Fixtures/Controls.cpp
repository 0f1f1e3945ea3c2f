/*
 * Lays the game's controls out in galleries, with fixed sample values, so that they can be looked
 * at without the screens that use them. Each `Show` function puts a `Shelf` on the stage, which
 * supplies the parent view, positions and materials, and the `Add` helpers fill one part of it
 * each. The values are picked to cover states such as empty, partly filled, full and beyond full.
 * The reveals and chests start an animation as well. The fixtures at the end give the galleries
 * their names.
 */
#include "Application/StarLeague/StarLeagueRecords.h"
#include "Application/UseCases/Summaries/RewardAdSummaries.h"
#include "Domain.Static/Models/Character.h"
#include "Drive/Fixture.h"
#include "Presentation/Atlases/CharacterInspector.h"
#include "Presentation/Atlases/Home.h"
#include "Presentation/Atlases/Leaderboards.h"
#include "Presentation/Atlases/LeagueUnlocked.h"
#include "Presentation/Atlases/MatchResults.h"
#include "Presentation/Atlases/Matchmaking.h"
#include "Presentation/Atlases/PowerPackOpening.h"
#include "Presentation/Atlases/Profile.h"
#include "Presentation/Atlases/RoadToGlory.h"
#include "Presentation/Atlases/Shop.h"
#include "Presentation/Atlases/SkinEvents_Winter.h"
#include "Presentation/Atlases/StarLeaguePrizeReveal.h"
#include "Presentation/Atlases/WinStreak.h"
#include "Presentation/Controls/Backgrounds/BackgroundHoops.h"
#include "Presentation/Controls/Badges/AvatarBadge.h"
#include "Presentation/Controls/Badges/BadgesHorizonalLayout.h"
#include "Presentation/Controls/Badges/NotificationBadge.h"
#include "Presentation/Controls/Badges/PowerBall.h"
#include "Presentation/Controls/Badges/RarityBadge.h"
#include "Presentation/Controls/Badges/WinStreakBadge.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/Cards/CharacterSkinCard.h"
#include "Presentation/Controls/Cards/ProShotCard.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Effects/Confetti.h"
#include "Presentation/Controls/Messages/InfoPanel.h"
#include "Presentation/Controls/Messages/ScreenNotification.h"
#include "Presentation/Controls/Messages/SpeechBubble.h"
#include "Presentation/Controls/Meters/LevelMeter.h"
#include "Presentation/Controls/Meters/PowerMeter.h"
#include "Presentation/Controls/Meters/RankMeter.h"
#include "Presentation/Controls/Meters/VsMeter.h"
#include "Presentation/Controls/Meters/WinStreakMeter.h"
#include "Presentation/Controls/Rewards/CurrencyReveal.h"
#include "Presentation/Controls/Timers/Countdowns.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Controls/Trays/CurrencyTray.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/CharacterInspector/SaleRibbon.h"
#include "Presentation/Screens/Shop/CarouselStops.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarBadgeReveal.h"
#include "Presentation/Screens/StarLeaguePrizeReveal/StarLeagueChestOpen.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// A gallery over the hoops, with the means to stand controls on it.
class Shelf {
public:
    // The gallery is opened in the initialiser because the hoops need it as their parent and
    // scope. Opening it shows a new screen, so a fixture makes just one shelf.
    explicit Shelf(Stage& stage) : View(stage.Gallery()) {
        BackgroundHoops::Create({.Control = {.Parent = View}, .CenterY = 0.555f, .Scope = View});
    }

    /// From the top left.
    ControlArgs At(float x, float y, SizeDelta size = {}) const {
        // Callers count `y` downwards, while the layout's offset counts upwards, hence the minus
        // sign. `At(5, 70)` is 5 to the right of the corner and 70 below it.
        return {.Parent = View, .Layout = TopLeft().Offset(x, -y).Size(size)};
    }

    // The texture has to be the one that belongs to the atlas given as `Sprites`. Callers with
    // several controls on one texture call this once and share the material.
    Ref<QdMaterial> MaterialOf(const Ref<QdTexture>& texture) const { return CreateFadableMaterial(View, texture); }

    // The member has the same name as its type, so the type is written with its namespace.
    const Ref<Games::View> View;
    const TextureLibrary& Textures = Catalogues::TextureLibrary();
};

// The three trays share one set of arguments, and each `For` call derives from it the version for
// its currency. The amounts have two, five and three digits, to show different widths.
void AddTrays(const Shelf& shelf) {
    const CurrencyTray::CreateArgs tray{.Control = {.Parent = shelf.View},
                                        .Interactable = true,
                                        .Material = shelf.MaterialOf(shelf.Textures.Home()),
                                        .Sprites = &Atlases::Home::Instance};
    CurrencyTray::Create(tray.ForFirmCcy(-20), 90);
    CurrencyTray::Create(tray.ForSoftCcy(-20), 12480);
    CurrencyTray::Create(tray.ForHardCcy(-20), 365);
}

// The ends are set relative to the game's clock, so the timers show the same spans on whatever
// date the gallery is opened.
void AddTimers(const Shelf& shelf) {
    const auto& streak = Atlases::WinStreak::Instance;
    const auto& home = Atlases::Home::Instance;
    const auto streakMat = shelf.MaterialOf(shelf.Textures.WinStreak());
    const auto homeMat = shelf.MaterialOf(shelf.Textures.Home());

    // 51 hours is two days and three hours, so this timer has days to show, while the season timer
    // beside it has only five and a half hours.
    EventTimer::Create({.Control = shelf.At(5, 70, {190, 46}), .Material = streakMat, .Sprites = &streak}, {InHours(51)});
    SeasonTimer::Create({.Control = shelf.At(198, 70, {190, 46}),
                         .Material = shelf.MaterialOf(shelf.Textures.RoadToGlory()),
                         .Sprites = &Atlases::RoadToGlory::Instance},
                        {.RefreshTime = InHours(5.5)});
    // The fractions of an hour are minutes: 0.4 is 24 minutes here, and 0.2 is 12 minutes for the
    // small countdown.
    CountdownLarge::Create({.Control = shelf.At(5, 125, {115, 46}), .Material = streakMat, .Sprites = &streak},
                           TimeUntil(InHours(0.4)));
    CountdownSmall::Create({.Control = shelf.At(160, 140), .IconOffset = {3, -7.5f}, .Material = homeMat, .Sprites = &home},
                           TimeUntil(InHours(0.2)));
    // The same control is shown at both ends of its range: 0.1 hours is 6 minutes, and the 100
    // hours next to it are four days and four hours.
    TimerShort::Create({.Control = shelf.At(235, 140), .Material = homeMat, .Sprites = &home}, TimeUntil(InHours(0.1)));
    TimerShort::Create({.Control = shelf.At(310, 140), .Material = homeMat, .Sprites = &home}, TimeUntil(InHours(100)));
}

void AddBubbles(const Shelf& shelf) {
    for (const auto side : {SpeechBubble::ConnectorSide::Left, SpeechBubble::ConnectorSide::Right}) {
        const bool isLeft = side == SpeechBubble::ConnectorSide::Left;
        // The two bubbles differ in text length as well as side. The long text wraps within the
        // width of 240, while the short one shows the effect of `MinHeight`.
        SpeechBubble::Create({.Control = shelf.At(isLeft ? 120 : 30, isLeft ? 200 : 310, {240}),
                              .Connector = {.Side = side},
                              .MinHeight = 90,
                              .Sprites = &Atlases::Leaderboards::Instance,
                              .Text = {isLeft ? "Watch the ball, then tap right on time. You have got this!" : "Nice rally!"},
                              .Texture = shelf.Textures.Leaderboards(),
                              .Title = isLeft ? "Coach" : "Marva"})
            ->AnimateIn();
    }
    // The height may vary between 50 and 120 with the text, and only the width of 140 is fixed by
    // the layout.
    InfoPanel::Create({.Control = shelf.At(30, 420, {140}),
                       .MaxHeight = 120,
                       .MinHeight = 50,
                       .Sprites = &Atlases::CharacterInspector::Instance,
                       .Text = "More spin makes the ball harder to return.",
                       .Texture = shelf.Textures.CharacterInspector(),
                       .Title = "Spin"})
        ->AnimateIn(0.1f);
}

void AddNotifications(const Shelf& shelf) {
    const auto& atlas = Atlases::WinStreak::Instance;
    // One notification stands at 2 of 5 and the other at 5 of 5, so that both the unfinished and
    // the completed look appear.
    for (const int progress : {2, 5}) {
        const auto update = ScreenNotificationUpdate::CreateFor_Challenge_WatchRewardAd({progress, 5}, atlas);
        // The position is derived from the progress to keep the two apart: -520 - 24 = -544 for
        // the first and -520 - 60 = -580 for the second. `IsComplete` is needed at creation,
        // before `Show` receives the update itself.
        ScreenNotification::Create(update.IsComplete(), -520 - 12 * progress, shelf.View, atlas, shelf.Textures.WinStreak())
            ->Show(update);
    }
}

void ShowBasics(Stage& stage) {
    const Shelf shelf(stage);
    // Made once here because both the carousel stops and the left footer draw from the shop's
    // texture.
    const auto shopMat = shelf.MaterialOf(shelf.Textures.Shop());
    AddTrays(shelf);
    AddTimers(shelf);
    AddBubbles(shelf);
    AddNotifications(shelf);

    NotificationBadge::Create({.Control = shelf.At(220, 440),
                               .Count = 3,
                               .Material = shelf.MaterialOf(shelf.Textures.Home()),
                               .Sprite = Atlases::Home::Instance.Badge_New_Red()});
    Screens::CharacterInspector::SaleRibbon::Create({.Control = shelf.At(280, 440),
                                                     .Material = shelf.MaterialOf(shelf.Textures.CharacterInspector()),
                                                     .Sprites = &Atlases::CharacterInspector::Instance});
    Screens::Shop::CarouselStops::Create(
        {.Control = shelf.At(220, 490), .Count = 5, .Material = shopMat, .Sprites = &Atlases::Shop::Instance})
        ->SetSelectedIndex(1);
    NavFooterLeft::Create({.Control = {.Parent = shelf.View, .Layout = StretchBottom().Rect(0, 100, 0, 80)},
                           .LeftSprites = &Atlases::Shop::Instance,
                           .Material = shopMat});
    // No layout is given, so the right footer stands wherever its control places it by default.
    NavFooterRight::Create({.Control = {.Parent = shelf.View},
                            .Material = shelf.MaterialOf(shelf.Textures.MatchResults()),
                            .Sprites = &Atlases::MatchResults::Instance})
        ->AnimateIn();
}

void AddTrophyMeters(const Shelf& shelf) {
    const auto& atlas = Atlases::MatchResults::Instance;
    const auto material = shelf.MaterialOf(shelf.Textures.MatchResults());
    // The two lambdas fix the atlas and material, so that the calls below give only a position and
    // the state to show. `addRank` also fixes the row, at 130.
    const auto addLevel = [&](float x, float y, const LevelMeterModel& model) {
        LevelMeter::Create({.Control = shelf.At(x, y), .Material = material, .Sprites = &atlas}, model);
    };
    const auto addRank = [&](float x, bool showMeter, const RankModel& model) {
        RankMeter::Create({.Control = shelf.At(x, 130), .Material = material, .ShowMeter = showMeter, .Sprites = &atlas}, model);
    };

    // `Progress` is left at its default, for a player who has just begun.
    addLevel(20, 30, {.Level = 1, .Max = 10, .NextLevelReward = LevelReward::Ccy_Soft});
    addLevel(200, 30,
             {.LeagueGroup = LeagueGroup::Pros,
              .Level = 24,
              .Max = 60,
              .NextLevelReward = LevelReward::Character_Nana,
              .Progress = 35});
    // At 99 of 100 the bar is one step short of full, which shows whether the end of the fill can
    // still be told from a complete one.
    addLevel(20, 80,
             {.LeagueGroup = LeagueGroup::Golden,
              .Level = 48,
              .Max = 100,
              .NextLevelReward = LevelReward::PowerPack_Gold,
              .Progress = 99});
    // There is no next level to count towards, so the bar is given 1 of 1 to stand full, and no
    // reward is named.
    addLevel(200, 80, {.IsMaxLevel = true, .LeagueGroup = LeagueGroup::Golden, .Level = 60, .Max = 1, .Progress = 1});
    addRank(20, true, {.Max = 20, .Number = 7, .Progress = 12});
    addRank(160, true, {.IsMaxRank = true, .Max = 1, .Number = 25});
    // The only rank drawn with `ShowMeter` off, to compare with the two before it.
    addRank(310, false, {.Max = 10, .Number = 1});
}

void AddPowerMeters(const Shelf& shelf) {
    const auto& atlas = Atlases::CharacterInspector::Instance;
    const auto material = shelf.MaterialOf(shelf.Textures.CharacterInspector());
    // Returns the meter, so that a caller can go on to animate it.
    const auto add = [&](float y, const PowerModel& model) {
        return PowerMeter::Create({.Control = shelf.At(10, y), .Material = material, .Sprites = &atlas}, model);
    };

    add(210, {.Level = 2, .Max = 15, .Progress = 7});
    // 31 points where 25 are needed: the progress may exceed `Max`, as it does for a player who
    // has not yet bought the upgrade. This one also pulses.
    add(280, {.Level = 9, .Max = 25, .Progress = 31})->PulseMeter();
    // With `IsMaxedOut` set the meter has `MaxText` to show. The progress is again above `Max`,
    // 290 against 260.
    add(350, {.IsMaxedOut = true, .Level = 13, .Max = 260, .MaxText = "Max", .Progress = 290});
    PowerBall::Create(
        {.Control = shelf.At(260, 210), .Material = material, .PowerLevel = 5, .Sprite = atlas.PowerMeter_PowerBall()});
}

void AddStreakMeters(const Shelf& shelf) {
    const auto material = shelf.MaterialOf(shelf.Textures.WinStreak());
    const auto add = [&](float x, int wins) {
        // Every meter has the same goals, 3, 5 and 10 wins, so that only the number of wins tells
        // them apart.
        return WinStreakMeter::Create(
            {.Control = shelf.At(x, 440), .Material = material, .Sprites = &Atlases::WinStreak::Instance}, {wins, 3, 5, 10});
    };

    // The four meters cover no wins, the first goal met exactly, the last goal met, and 7 wins,
    // which lies between the second and third goals.
    add(5, 0);
    add(75, 3);
    add(145, 10);
    // Only this meter is switched to red, so the others serve as a comparison.
    add(215, 7)->SwitchToRed();
    WinStreakBadge::Create({.Control = shelf.At(325, 440),
                            .Material = shelf.MaterialOf(shelf.Textures.PowerPackOpening()),
                            .Sprites = &Atlases::PowerPackOpening::Instance},
                           {20, {5, 3, 5, 10}});
}

void AddProfileMarks(const Shelf& shelf) {
    const auto& atlas = Atlases::Profile::Instance;
    const auto material = shelf.MaterialOf(shelf.Textures.Profile());
    // The two values add up to 100. The meter beside it gets 100 won and no lost value, which
    // shows one side taking up everything.
    VsMeter::Create(
        {.Control = shelf.At(20, 560, {150, 36}), .LostValue = 38, .Material = material, .Sprites = &atlas, .WonValue = 62});
    VsMeter::Create({.Control = shelf.At(200, 560, {150, 36}), .Material = material, .Sprites = &atlas, .WonValue = 100});
    // `x` starts one step before the first badge, because it is raised by 50 before each use. The
    // five badges stand at 20, 70, 120, 170 and 220.
    for (float x = -30; const AvatarId avatar :
                        {AvatarId::Paddle_Blue, AvatarId::Shark, AvatarId::Robot, AvatarId::Heartbreak, AvatarId::Comet}) {
        AvatarBadge::Create({.Control = shelf.At(x += 50, 615), .Material = material, .Sprites = &atlas}, avatar);
    }

    const auto addRow = [&](float y, const BadgesModel& model) {
        BadgesHorizonalLayout::Create({.Control = shelf.At(20, y),
                                       .Material = shelf.MaterialOf(shelf.Textures.Matchmaking()),
                                       .Sprites = &Atlases::Matchmaking::Instance},
                                      model);
    };
    // The rows use the same set of badges with different values, and the flag in `StarBadge` is
    // true in the first and false in the second.
    addRow(670, {.LevelCircle = {{LeagueGroup::Pros, 24}}, .LegendStatus = 2, .SeasonNumber = 12, .StarBadge = {{true, 3}}});
    addRow(720, {.LevelCircle = {{LeagueGroup::Juniors, 3}}, .LegendStatus = 1, .SeasonNumber = 4, .StarBadge = {{false, 1}}});
}

// The helpers share one view and each keeps to its own band: trophies from 30 to 130, power from
// 210 to 350, streaks at 440 and profile marks from 560 to 720. A control added to one has to stay
// clear of the next.
void ShowMeters(Stage& stage) {
    const Shelf shelf(stage);
    AddTrophyMeters(shelf);
    AddPowerMeters(shelf);
    AddStreakMeters(shelf);
    AddProfileMarks(shelf);
}

void ShowCards(Stage& stage) {
    const Shelf shelf(stage);
    const auto& atlas = Atlases::CharacterInspector::Instance;
    const auto material = shelf.MaterialOf(shelf.Textures.CharacterInspector());
    // The character's picture is looked up by character and skin together, so each pair used below
    // needs a full-body texture. The frame around it comes from the winter event's atlas for every
    // card, whatever the skin.
    const auto addSkin = [&](float x, float y, CharacterId character, SkinId skin, const Text& name,
                             std::optional<Text> unlocksAt) {
        CharacterSkinCard::Create({.Control = shelf.At(x, y),
                                   .CharacterId = character,
                                   .CharacterName = name,
                                   .CharacterTexture = shelf.Textures.Character_FullBody(character, skin),
                                   .Material = shelf.MaterialOf(shelf.Textures.SkinEvents_Winter()),
                                   .SkinId = skin,
                                   .Sprites = &Atlases::SkinEvents_Winter::Instance,
                                   .UnlocksAtText = unlocksAt});
    };
    // A missing value for `standard` or `mega` is passed on as it is, so that the card can show a
    // shot that lacks one or both.
    const auto addShot = [&](float x, Game::ShotType type, std::optional<int> standard, std::optional<int> mega) {
        ProShotCard::Create({.Control = shelf.At(x, 510), .Material = material, .Sprites = &atlas},
                            ProShotCardModel::Create(false, type, 5, standard, mega));
    };

    // The cards form two columns at 30 and 210 and two rows at 50 and 280. Only the last has a
    // text about unlocking, which also tests a line break and markup.
    addSkin(30, 50, CharacterId::Marva, SkinId::Winter, "<em>Frosty</em> Marva", std::nullopt);
    addSkin(210, 50, CharacterId::Brody, SkinId::Default, "Brody", std::nullopt);
    addSkin(30, 280, CharacterId::Jatt, SkinId::Tennis, "<em>Ace</em> Jatt", std::nullopt);
    addSkin(210, 280, CharacterId::Nana, SkinId::Halloween, "<em>Spooky</em> Nana", "Unlocks at\n<em>Rank 10</em>");
    // Between them the five cards have both values, only the standard one, or neither. Loop
    // appears twice, once with both and once with none, so the two can be compared for the same
    // shot.
    addShot(15, Game::ShotType::Chop, 3, 9);
    addShot(90, Game::ShotType::ChopServe, 2, std::nullopt);
    addShot(165, Game::ShotType::Flip, 6, std::nullopt);
    addShot(240, Game::ShotType::Loop, 1, 4);
    addShot(315, Game::ShotType::Loop, std::nullopt, std::nullopt);
    // `x` is raised by 125 before each use, so the badges stand at 25, 150 and 275.
    for (float x = -100; const CharacterRarity rarity : {CharacterRarity::Common, CharacterRarity::Rare, CharacterRarity::Epic}) {
        RarityBadge::Create({.Control = shelf.At(x += 125, 620), .Material = material, .Sprites = &atlas}, rarity);
    }
}

void ShowCurrencyReveal(Stage& stage) {
    const Shelf shelf(stage);
    const auto reveal = CurrencyReveal::Create({.Control = {.Parent = shelf.View},
                                                .CommonMat = shelf.MaterialOf(shelf.Textures.StarLeaguePrizeReveal()),
                                                .CreateGlow = true,
                                                .Sprites = &Atlases::StarLeaguePrizeReveal::Instance},
                                               {90, 365, 1000, SoftCcy(250)});
    // No frame is run here after the start, so the movement is left to the frames that are run
    // once the fixture has returned.
    reveal->Animate();
}

void ShowStarBadgeReveal(Stage& stage) {
    const Shelf shelf(stage);
    Screens::StarLeaguePrizeReveal::StarBadgeReveal::Create(
        {.Control = {.Parent = shelf.View}, .CommonMat = shelf.MaterialOf(shelf.Textures.StarLeaguePrizeReveal())})
        ->Animate();
    // The confetti is laid over the whole gallery and created after the badge, as a later child of
    // the same view.
    Confetti::Create({.Control = {.Parent = shelf.View, .Layout = Fill()},
                      .Material = shelf.MaterialOf(shelf.Textures.LeagueUnlocked()),
                      .Sprites = &Atlases::LeagueUnlocked::Instance})
        ->Animate();
}

void ShowChest(Stage& stage, StarLeaguePrizeTier tier) {
    const Shelf shelf(stage);
    const auto chest = Screens::StarLeaguePrizeReveal::StarLeagueChestOpen::Create(
        {.Control = {.Parent = shelf.View},
         .CommonMat = shelf.MaterialOf(shelf.Textures.StarLeaguePrizeReveal()),
         .PrizeTier = tier});
    // The handler is kept by the chest's own event, so it holds a plain pointer; a `Ref` there
    // would have the chest hold a reference to itself. It is added before `Animate`, so that no
    // request to open is missed.
    chest->OpenRequested().Add(chest, [chest = chest.Get()] { chest->OpenChest(nullptr); });
    chest->Animate();
}

const Fixture Basics("Controls.Basics", ShowBasics);
const Fixture Meters("Controls.Meters", ShowMeters);
const Fixture Cards("Controls.Cards", ShowCards);
const Fixture Currency("Controls.CurrencyReveal", ShowCurrencyReveal);
const Fixture StarReveal("Controls.StarBadgeReveal", ShowStarBadgeReveal);
// The chests go through lambdas because `ShowChest` needs a tier besides the stage. The galleries
// above take only the stage and are registered directly.
const Fixture GoldChest("Controls.GoldChest", [](Stage& stage) { ShowChest(stage, StarLeaguePrizeTier::First); });
const Fixture SilverChest("Controls.SilverChest", [](Stage& stage) { ShowChest(stage, StarLeaguePrizeTier::Second); });
const Fixture WoodChest("Controls.WoodChest", [](Stage& stage) { ShowChest(stage, StarLeaguePrizeTier::Third); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
