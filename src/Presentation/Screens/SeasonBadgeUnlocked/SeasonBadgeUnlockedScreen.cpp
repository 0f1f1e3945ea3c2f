/*
 * Fills in the shared unlock celebration for a season badge: the view supplies the texts, art and
 * colours, and the base view does the building. The model's season number picks both the badge
 * texture and the colours of the hoops. When the celebration asks to go on, the presenter replaces
 * all screens with the season pass, opened at its rewards.
 */
#include "Presentation/Atlases/SeasonBadgeUnlocked.h"
#include "Presentation/Frame/Presenter.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Frame/UnlockCelebrationView.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/SeasonBadgeUnlocked/SeasonBadgeUnlockedModel.h"
#include "Presentation/Screens/SeasonPass/SeasonPassModel.h"

namespace Quandrel::Games::Vtx::Screens::SeasonBadgeUnlocked {

namespace {

// Seasons 3 to 15 have a pair of their own, darker colour first: season 10, for example, gives
// BF06B0 and E57FEE. Any other number, such as 2 or 16, falls to the blue default, so a season
// without a case still gets hoops.
ColorPair HoopColors(int seasonNum) {
    const auto pair = [](const char* darker, const char* lighter) {
        return ColorPair{QdColor::FromHex(darker), QdColor::FromHex(lighter)};
    };

    switch (seasonNum) {
    case 3: return pair("DE4A01", "FF8000");
    case 4: return pair("726A3E", "B1CBBC");
    case 5: return pair("8E2D68", "E27AB9");
    case 6: return pair("72988A", "ADBFB8");
    case 7: return pair("62AB29", "9DD572");
    case 8: return pair("8400DC", "CD85FD");
    case 9: return pair("00ACD8", "D8EDED");
    case 10: return pair("BF06B0", "E57FEE");
    case 11: return pair("AE1D1D", "E35555");
    case 12: return pair("006485", "2CBADA");
    case 13: return pair("8F621A", "E3CC7F");
    case 14: return pair("A4003F", "E65B90");
    case 15: return pair("738521", "BACB6C");
    default: return pair("2966AB", "7AA6D7");
    }
}

class SeasonBadgeUnlockedView;

class SeasonBadgeUnlockedPresenter final : public Presenter<SeasonBadgeUnlockedModel, SeasonBadgeUnlockedView> {
public:
    // Touches go off first, so that a second tap cannot ask for the replacement again while the
    // first is under way.
    void NextRequested() {
        DisableTouchInput();
        Try([&] { ReplaceAllScreensWithModelFrom<SeasonPass::SeasonPassModelBuilder>(SeasonPass::SeasonPassTab::Rewards); });
    }
};

class SeasonBadgeUnlockedView final
    : public ViewOf<SeasonBadgeUnlockedModel, SeasonBadgeUnlockedPresenter, UnlockCelebrationView> {
    void Build() override {
        BuildCelebration({.CoachText = Texts().Get("screens.seasonBadgeUnlocked.coach"),
                          .Delay = 0.2f,
                          .Hoops = HoopColors(model->SeasonNum),
                          .NextRequested = {presenter, &SeasonBadgeUnlockedPresenter::NextRequested},
                          .PrizeName = "badge",
                          .PrizeTexture = TextureLibrary().SeasonBadgeUnlocked_Badge(model->SeasonNum),
                          .Sprites = CelebrationSprites::From(Atlases::SeasonBadgeUnlocked::Instance),
                          .Texture = TextureLibrary().SeasonBadgeUnlocked(),
                          .Title = Texts().Get("screens.seasonBadgeUnlocked.title")});
    }
};

/// Celebrates the badge at the end of a season's pass, and leads back to the pass.
class SeasonBadgeUnlockedScreen final : public ScreenOf<SeasonBadgeUnlockedView> {};

// The unnamed namespace hides the screen from other files and nothing else here creates it, so
// this constant is its link to the rest of the program.
const ScreenRegistration<SeasonBadgeUnlockedScreen> Registration;

} // namespace

} // namespace Quandrel::Games::Vtx::Screens::SeasonBadgeUnlocked
