/*
 * Turns a character's present shot abilities into a row of icons and plays the row's intro. The
 * icons are built disabled, and AnimateIn unfolds them one after another, each with its own
 * scaling and flicker. Until the intro ends each icon keeps its own material; ConsolidateMaterial
 * then moves them all to the common one, so it belongs after AnimateIn's promise is fulfilled.
 */
#include "Presentation/Game/Hud/IconPanel.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Gui.h"

namespace Quandrel::Games::Vtx {

namespace {

constexpr float Gap = 2;

struct ShotIcon {
    std::string Name;
    Games::Sprite Sprite;
};

// At most four icons, always in the order chop serve, chop, loop, flip. The mega form of a chop or
// loop takes the place of the plain one, so a character with both shows one icon for the pair.
std::vector<ShotIcon> IconsOf(const Game::Character& character) {
    const auto& atlas = Atlases::Match::Instance;

    std::vector<ShotIcon> icons;
    if (character.CanChopServe.Current) {
        icons.push_back({"imgChopServe", atlas.Icon_ChopServe()});
    }
    if (character.CanMegaChop.Current) {
        icons.push_back({"imgMegaChop", atlas.Icon_PowerChop()});
    } else if (character.CanChop.Current) {
        icons.push_back({"imgChop", atlas.Icon_Chop()});
    }
    if (character.CanMegaLoop.Current) {
        icons.push_back({"imgMegaLoop", atlas.Icon_PowerLoop()});
    } else if (character.CanLoop.Current) {
        icons.push_back({"imgLoop", atlas.Icon_Loop()});
    }
    if (character.CanFlip.Current) {
        icons.push_back({"imgFlip", atlas.Icon_Flip()});
    }
    return icons;
}

} // namespace

Ref<IconPanel> IconPanel::Create(const CreateArgs& args) {
    auto panel = Control::Create<IconPanel>(args.Control);
    const std::vector<ShotIcon> shots = IconsOf(args.Capabilities);
    const float width = Atlases::Match::Instance.Icon_ChopServe().Rect.width;
    const float inset = width / 2 + Gap;

    // With icons 20 wide the inset is 12. Three icons stand at 12, 34 and 56 for player 1; player
    // 2's start at -56 and run on to -34 and -12. The mirroring relies on every icon being as wide
    // as the chop serve's.
    float x = args.Number == 1 ? inset : -(inset + (width + Gap) * (std::ssize(shots) - 1));
    for (const ShotIcon& shot : shots) {
        panel->icons.push_back(Image::Create({.Control = {.Parent = panel,
                                                          .Enabled = false,
                                                          .Layout = TopLeft().Pivot_TopCenter().Offset(x, 0),
                                                          .Name = "imgIcon_" + shot.Name},
                                              .Sprite = shot.Sprite,
                                              .Texture = args.MatchTexture}));
        x += shot.Sprite.Rect.width + Gap;
    }
    return panel;
}

IPromise<> IconPanel::AnimateIn() {
    // Resolved from the start, so that an empty row counts as settled at once. The icons start
    // 0.25 s apart and take equally long, so the last to start is also the last to finish.
    IPromise<> last = Promise<>::Resolved();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        last = Unfold(icons[i], 0.25f * i);
    }
    return last;
}

IPromise<> IconPanel::Unfold(Ref<Image> icon, float delay) {
    co_await Wait(delay);

    icon->SetAlpha(0);
    icon->SetScale({1, 0});
    icon->Enable();
    icon->DestroyAllTweens();

    // Not awaited: it runs beside the scaling, and both take 37/60 s.
    Flicker(icon);
    co_await icon->ScaleTo(0.25f, {.y = 1});
    co_await icon->ScaleTo(5 / 60.0f, {.y = 0.92f});
    co_await icon->ScaleTo(5 / 60.0f, {.y = 1});
    co_await icon->ScaleTo(0.1f, {.y = 0.97f});
    co_await icon->ScaleTo(0.1f, {.y = 1});
}

IPromise<> IconPanel::Flicker(Ref<Image> icon) {
    co_await icon->FadeTo(0.2f, 1);
    co_await icon->FadeTo(0.1f, 0.93f, {.Delay = 13 / 60.0f});
    co_await icon->FadeTo(0.1f, 1);
}

void IconPanel::ConsolidateMaterial(const Ref<QdMaterial>& commonMaterial) {
    for (const Ref<Image>& icon : icons) {
        // Fetched before the swap, after which the icon no longer leads to it, and disposed of
        // only once the icon draws with the common one.
        const Ref<QdMaterial> own = icon->Material();
        icon->SetMaterial(commonMaterial);
        own->Dispose();
    }
}

} // namespace Quandrel::Games::Vtx
