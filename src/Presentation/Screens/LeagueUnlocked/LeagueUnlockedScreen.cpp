#include "Presentation/Atlases/LeagueUnlocked.h"
#include "Presentation/Controls/SpinningSparkles.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Frame/UnlockCelebrationView.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Home/HomeModel.h"
#include "Presentation/Screens/LeagueUnlocked/LeagueUnlockedModel.h"
#include "Presentation/Texts/T.h"

namespace Quandrel::Games::Vtx::Screens::LeagueUnlocked {

namespace {

std::vector<SparkleSpot> SparkleSpots(UnlockedLeague league, const Ref<Control>& bat) {
    switch (league) {
    case UnlockedLeague::Golden: return {{bat, {-18, 88}, 1.3f}, {bat, {-53, -87}, 1, 0.7f}};
    case UnlockedLeague::Legend: return {{bat, {-117.5f, 77}, 1.3f}, {bat, {-31.5f, 48}, 2}, {bat, {109, -61}, 1}};
    default: return {};
    }
}

class LeagueUnlockedView;

class LeagueUnlockedPresenter final : public Presenter<LeagueUnlockedModel, LeagueUnlockedView> {
public:
    void NextRequested() {
        DisableTouchInput();
        Try([&] { ReplaceAllScreensWith(BuildModel<Home::HomeModelBuilder>()); });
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

        sparkles = CreateSpinningSparkles(texture, atlas.Sparkle(), Pivot::MiddleCenter, SparkleSpots(league, prize));
        sparkles.Disable();
    }
};

/// Celebrates a new league with its bat, and leads on to the road to glory.
class LeagueUnlockedScreen final : public ScreenOf<LeagueUnlockedView> {};

const ScreenRegistration<LeagueUnlockedScreen> Registration;

} // namespace

} // namespace Quandrel::Games::Vtx::Screens::LeagueUnlocked
