/*
 * Puts the match display over an arena with fixed scores and meters, so that each part can be seen
 * without playing up to it. Constructing a Court builds the shared base of camera, arena, scorer,
 * buttons and boost meters, and lets the game run briefly before it sets their values. The
 * fixtures then add controls to the court's gallery or change what it holds, and the umpire
 * messages do so through Announce. A Court is a local or temporary object, so callbacks that run
 * later capture the references they need.
 */
#include "Drive/Fixture.h"
#include "Presentation/Atlases/Match.h"
#include "Presentation/Bases/World.h"
#include "Presentation/Game/Hud/BoostModeMessage.h"
#include "Presentation/Game/Hud/IUmpireMessageFactory.h"
#include "Presentation/Game/Hud/MatchCommentary.h"
#include "Presentation/Game/Hud/MatchCommentaryCalculator.h"
#include "Presentation/Game/Hud/MeterPlayers.h"
#include "Presentation/Game/Hud/MissionNotifications.h"
#include "Presentation/Game/Hud/P1Pickup.h"
#include "Presentation/Game/Hud/ServeTimer.h"
#include "Presentation/Game/Hud/ServeTimingMeter.h"
#include "Presentation/Game/Hud/ShotButton.h"
#include "Presentation/Game/Hud/Vignette.h"
#include "Presentation/Game/Scene/Arena.h"
#include "Presentation/Game/Scene/MatchCamera.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

namespace Calculator = MatchCommentaryCalculator;

// The flag sets the chop serve, the mega loop and the healthy shots, 24 with it and 9 without.
// Chop, flip and loop are on for both players, so the two sides of the scorer differ just in
// these.
Scorer::PlayerModel Player(std::string name, CharacterId character, bool hasMegaShots) {
    return {.Name = std::move(name),
            .Character = character,
            .ShotCapabilities = {.CanChopServe = Game::CharCap::Create_ChopServe(hasMegaShots),
                                 .CanChop = Game::CharCap::Create_Chop(true),
                                 .CanFlip = Game::CharCap::Create_Flip(true),
                                 .CanLoop = Game::CharCap::Create_Loop(true),
                                 .CanMegaLoop = Game::CharCap::Create_MegaLoop(hasMegaShots)},
            .HealthyShotsRemaining = hasMegaShots ? 24 : 9};
}

/// An arena under the scorer and the shot buttons, with no match behind them.
struct Court {
    Court(Stage& stage, ArenaId arenaId) : Gallery(stage.Gallery()) {
        // Needs at least one panel among the gallery's immediate children, because front() has no
        // result on an empty list.
        Gallery->GetComponentsInImmediateChildren<Panel>().front()->Disable();

        // Inside Court the name World means the member, so the type has to be written as
        // Vtx::World.
        World = EmptyProp::Create({.Name = "Court", .Parent = stage.Resolve<Vtx::World>()});
        // The prop hangs under the game's world and not under the gallery, so the two are linked
        // here.
        Gallery->Join(World);
        Rig = MatchCameraRig::Create(
            {.Prop = {.Parent = World, .WorldPos = {0, 1.7f, -3}}, .BackgroundColor = VtxColors::Arena_BackdropFill(arenaId)});
        Scenery = Make<Arena>(World, World, arenaId);

        // Player 2 is the character with the same number as the arena. The cast relies on ArenaId
        // and CharacterId keeping the same numbering, so a change to one enum has to be matched in
        // the other.
        Scores =
            Scorer::Create({.Control = {.Parent = Gallery, .Layout = StretchTop().Rect(0, Control::SafeAreaMarginTopScaled())},
                            .FirstTo = 7,
                            .Player1 = Player("Swift Otter", CharacterId::Marva, true),
                            .Player2 = Player("Calm Badger", static_cast<CharacterId>(arenaId), false)});
        Scores->AnimateIn();

        Attack = ShotButton::Create(ShotButton::ConfigureForAttack({.Parent = Gallery, .Layout = BottomCenter().Offset(29, 25)}));
        Boost = ShotButton::Create(
            ShotButton::ConfigureForBoost({.Parent = Gallery, .Layout = BottomCenter().Pivot_BottomLeft().Offset(37, 145)}));
        Backspin = ShotButton::Create(
            ShotButton::ConfigureForBackspin({.Parent = Gallery, .Layout = BottomCenter().Pivot_BottomRight().Offset(21, 150)}));
        for (const Ref<ShotButton>& button : {Attack, Boost, Backspin}) {
            button->AnimateIn();
            button->Available();
        }

        // Gives the entrances started above time to play before the scores, server and meters are
        // set.
        stage.Game().RunFor(3);
        Scores->UpdateScoreP1(4, false);
        Scores->UpdateScoreP2(2, false);
        Scores->UpdateServer(1);
        // The meter players are temporaries: they are made for the scorer, pass on one value and
        // are gone, while the scorer stays.
        BoostMeterPlayer::CreateForP1(Scores).Update(6, false);
        BoostMeterPlayer::CreateForP2(Scores).Update(3, false);
    }

    // Moves the vignette down by the bottom safe margin, so that it reaches below the safe area.
    Ref<Vignette> AddVignette() const {
        return Vignette::Create(
            {.Control = {.Parent = Gallery, .Layout = BottomLeft().Offset(0, -Control::SafeAreaMarginBotScaled())},
             .GuidanceEnabled = true});
    }

    // Creates a new commentary on each call instead of reusing one, so the rally fixture can show
    // four, each with its own ball position.
    void Say(const Commentary& commentary, const MatchCommentary::IMeterArgs& meter, Engine::Vector3 ball) const {
        MatchCommentary::Create(MatchCommentary::CreateArgs::ForP1(Gallery, Rig->Camera(), Atlas()))
            ->Show(commentary, meter, ball, true, false, false);
    }

    // Static, so that fixtures can fetch the texture without going through a court.
    static Ref<QdTexture> Atlas() { return Catalogues::TextureLibrary().Match(); }

    Ref<View> Gallery;
    // Gallery is set in the initialiser list; this and the members after it start empty and are
    // filled in the constructor body, in an order where each part finds its parent ready.
    Ref<EmptyProp> World;
    Ref<MatchCameraRig> Rig;
    Ref<Arena> Scenery;
    Ref<Scorer> Scores;
    Ref<ShotButton> Attack;
    Ref<ShotButton> Boost;
    Ref<ShotButton> Backspin;
};

// The court is a temporary that lives until the end of this statement. The message is given the
// gallery alone, which the stage supplied.
void Announce(Stage& stage, ArenaId arenaId, UmpireMessageModel model) {
    stage.Resolve<IUmpireMessageFactory>()->Create(Court(stage, arenaId).Gallery, std::move(model)).SurfaceErrors();
}

const Fixture Rally("HudRally", [](Stage& stage) {
    const Court court(stage, ArenaId::Marva);
    court.AddVignette()->ShowGuidance(Game::ShotMode::Backspin);
    court.Backspin->GlowOn();

    court.Say(Calculator::Positive("match.commentary.p1.perfect.drive"),
              MatchCommentary::TimingMeterArgs{Game::ShotTiming::Perfect}, {0, 0.8f, -1.2f});
    court.Say(Calculator::GetForMiniBoost(0.8f, 0.5f, 1, Game::ShotType::Loop),
              MatchCommentary::QualityMeterArgs{0.8f, 0.5f, ShotQualityMode::Topspin, true}, {0.6f, 0.8f, -1.2f});
    // This call has a text without a meter, and the next has a meter without a text, so both
    // halves of a commentary are also seen alone.
    court.Say(Calculator::Negative("match.commentary.p1.mishit.early"), {}, {0.7f, 1, 0.5f});
    court.Say({}, MatchCommentary::TimingMeterArgs{Game::ShotTiming::Late}, {0, 0.8f, 0});

    // Offsets grow upwards, so this puts the notifications 182 below a line raised by the top safe
    // margin: a margin of 40 gives -142.
    const auto missions = MissionNotifications::Create(
        {.Control = {.Parent = court.Gallery, .Layout = TopLeft().Offset(0, Control::SafeAreaMarginTopScaled() - 182)},
         .Texture = Court::Atlas()});
    // The three calls cover a streak at 3 of 5, a mission at 6 of 10 with an icon, and a completed
    // one at 20 of 20.
    missions->StreakProgressed({3, 5, "Points in a row", {}});
    missions->MissionProgressed(
        {6, 10, "Pumpkins", {{{-77, 2.3f}, Atlases::Match::Instance.MissionNotification_Icon_Halloween()}}});
    missions->MissionCompleted({20, 20, "Hit perfect backspin serves", {}});
});

const Fixture Serve("HudServe", [](Stage& stage) {
    const Court court(stage, ArenaId::Brody);
    // One button glows and one is monochrome, while Backspin keeps the plain available look from
    // the constructor for comparison.
    court.Attack->GlowOn();
    court.Boost->Monochrome();

    const auto meter =
        ServeTimingMeter::Create({.Control = {.Parent = court.Gallery, .Layout = BottomLeft().Offset(12, 347).Size(32, 228)},
                                  .Texture = Court::Atlas(),
                                  .Timings = Game::ServingConfig().GetForRating(1).Timings});
    meter->UpdateTiming(Game::ServeShotTiming::CreateForPerfect(false), 0.3f);

    // The timer is a child of the meter and sits on top of it: the meter is 228 high, so an offset
    // of 232 leaves a gap of 4. Both are 32 wide.
    const auto timer = ServeTimer::Create({.Control = {.Parent = meter, .Layout = BottomLeft().Offset(0, 232).Size(32, 32)},
                                           .ServeTime = TimeSpan::FromSeconds(2),
                                           .Texture = Court::Atlas()});
    timer->Startt();
    timer->SetProgress(0.7f);
});

const Fixture Tired("HudTired", [](Stage& stage) {
    const Court court(stage, ArenaId::Nana);
    // Replaces the 4 and 2 set by the court. Both scores lie above the scorer's FirstTo of 7 and
    // have two digits, which tests the space for them.
    court.Scores->UpdateScoreP1(10, false);
    court.Scores->UpdateScoreP2(11, true);
    court.Scores->UpdateServer(2);
    court.AddVignette()->UpdateTiredness(Game::HealthStatus::Critical, 0.8f);

    // Sets a player's shots to zero, whatever count the scorer was created with, so the two meters
    // differ in status and value alone.
    const auto tire = [](const HealthMeterPlayer& meter, Game::HealthStatus status, float health) {
        meter.SetShotsRemaining(0);
        meter.SetStatus(status);
        meter.SetValue(health);
    };
    tire(HealthMeterPlayer::CreateForP1(court.Scores), Game::HealthStatus::Critical, 0.2f);
    tire(HealthMeterPlayer::CreateForP2(court.Scores), Game::HealthStatus::Low, 0.7f);
});

const Fixture Boost("HudBoost", [](Stage& stage) {
    const Court court(stage, ArenaId::Jatt);
    court.Scores->EnterBoostMode();
    court.Boost->GlowOn();

    const auto banner = BoostModeMessage::Create({.Control = {.Parent = court.Gallery}, .Texture = Court::Atlas()});
    // The lambda copies the banner's reference, because it runs after the fixture has returned and
    // its local is gone.
    banner->AnimateIn(0).Then([banner] { return banner->AnimateOut(); });
});

const Fixture Pickup("HudPickup", [](Stage& stage) {
    const Court court(stage, ArenaId::Romy);
    // The pickup dims and restores the arena's lighting through these two callbacks, so the arena
    // has to exist for as long as they can be called.
    const auto pickup =
        P1PickupFactory::Create(court.World, SkinEventId::Halloween, Bind(court.Scenery.Get(), &Arena::Lighting_Darken),
                                Bind(court.Scenery.Get(), &Arena::Lighting_Restore), court.Rig->Camera(), Court::Atlas());
    pickup->Enable();
    pickup->Show({0.3f, 0, 1});
    // The hit waits for 2 on the gallery, so the pickup is seen at rest first. The captured
    // reference keeps it available until then.
    court.Gallery->Wait(2).Then([pickup] { pickup->AnimateHit(); });
});

const Fixture Intro("UmpireIntro", [](Stage& stage) {
    Announce(stage, ArenaId::Sherman,
             {.Message1 = Control::Texts().Get("match.matchIntro.toServe"),
              .Message2 = Control::Texts().Format("match.matchIntro.firstTo", 7),
              .PlayerName = "Swift Otter",
              .Wipe = true});
});

const Fixture Point("UmpirePoint", [](Stage& stage) {
    Announce(stage, ArenaId::Rune,
             {.DisplayScore = true,
              .Message1 = Control::Texts().Get("match.matchPoint"),
              .Message2 = "What a rally",
              .P1Score = 6,
              .P2Score = 3,
              .PointWinner = 1,
              .Server = 1,
              .Wipe = true});
});

// Gives just a name and a title, so the message appears without a score, a wipe or further lines.
const Fixture Outcome("UmpireOutcome",
                      [](Stage& stage) { Announce(stage, ArenaId::Cho, {.PlayerName = "Swift Otter", .Title = "Wins!"}); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
