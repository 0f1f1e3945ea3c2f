/*
 * Shows the celebration for a newly unlocked league and leads on when the player asks for the next
 * screen. The league in the model picks the texts, the bat and the sparkles that the view hands to
 * the shared celebration layout. That layout gets the presenter's handler for the next request,
 * which replaces all screens.
 */
#include "Presentation/Atlases/LeagueUnlocked.h"
#include "Presentation/Controls/Effects/SparkleScatter.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Frame/UnlockCelebrationView.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/LeagueUnlocked/LeagueUnlockedModel.h"
#include "Presentation/Screens/RoadToGlory/RoadToGloryModel.h"
#include "Presentation/Texts/T.h"

namespace Quandrel::Games::Vtx::Screens::LeagueUnlocked {

namespace {

std::vector<SparkleSpot> SparkleSpots(UnlockedLeague league) {
    switch (league) {
    case UnlockedLeague::Golden: return {{{-24, 118}, 1.3f}, {.Offset = {-53, -87}, .Alpha = 0.7f}};
    case UnlockedLeague::Legend: return {{{-141, 92}, 1.3f}, {{-38, 58}, 2}, {{131, -73}, 1}};
    // Other leagues, Pros among them, get an empty list and so no sparkles.
    default: return {};
    }
}

// Declared ahead because the presenter names the view as a template argument, while the view names
// the presenter in turn.
class LeagueUnlockedView;

class LeagueUnlockedPresenter final : public Presenter<LeagueUnlockedModel, LeagueUnlockedView> {
public:
    void NextRequested() {
        // Comes before the next model is built, so that a second tap cannot ask for the change of
        // screens again.
        DisableTouchInput();
        Try([&] { ReplaceAllScreensWithModelFrom<RoadToGlory::RoadToGloryModelBuilder>(); });
    }
};

class LeagueUnlockedView final : public ViewOf<LeagueUnlockedModel, LeagueUnlockedPresenter, UnlockCelebrationView> {
    void Build() override {
        const auto& atlas = Atlases::LeagueUnlocked::Instance;
        const auto texture = TextureLibrary().LeagueUnlocked();
        const UnlockedLeague league = model->UnlockedLeague;

        BuildCelebration({.CoachText = Texts().Get(T::screens_leagueUnlocked_coach(league)),
                          .Delay = 0.5f,
                          .Hoops = {QdColor::FromHex("DE4A01"), QdColor::FromHex("FF8000")},
                          .NextRequested = {presenter, &LeagueUnlockedPresenter::NextRequested},
                          .PrizeName = "bat",
                          .PrizeSprite = atlas.Bat(league),
                          .PrizeTexture = texture,
                          .Sprites = CelebrationSprites::From(atlas),
                          .Texture = texture,
                          .Title = Texts().Get(T::screens_leagueUnlocked_title(league))});

        // Hangs from the prize, so this has to follow BuildCelebration.
        sparkles =
            ScatterSparkles({.Parent = prize, .Spots = SparkleSpots(league), .Sprite = atlas.Sparkle(), .Texture = texture});
        // The sparkles start switched off, and this view does not switch them on itself.
        sparkles.Disable();
    }
};

/// Celebrates a new league with its bat, and leads on to the road to glory.
class LeagueUnlockedScreen final : public ScreenOf<LeagueUnlockedView> {};

// Registers the screen by being constructed at program start. The screen's class is local to this
// source, so other code cannot name it.
const ScreenRegistration<LeagueUnlockedScreen> Registration;

} // namespace

} // namespace Quandrel::Games::Vtx::Screens::LeagueUnlocked
