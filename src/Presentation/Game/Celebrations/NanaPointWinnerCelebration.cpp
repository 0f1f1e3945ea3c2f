/*
 * Pops three gnomes up in turn, has each cheer for a moment and drops it again. Build fixes each
 * gnome's x, depth and angle, and PopUp changes just its height and picture, so one coroutine
 * serves all three. The delays of 0, 0.5 and 1 s overlap the shows, which take 0.91 s each, so the
 * next gnome is up before the last has gone. The run ends with the third, after 1.91 s.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

#include <array>

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

class Gnome final : public SpriteQuad {
public:
    struct Looks {
        Sprite Rising;
        Sprite Cheering;
    };

    IPromise<> PopUp(Looks looks, float delay) {
        // Used for both the way up and the way down, so the gnome ends at the height it started
        // from.
        constexpr float Height = 0.639f;
        Restart();
        SetLocalY(0);
        SetSprite(looks.Rising);

        co_await MoveBy(0.2f, {.y = Height}, {.Delay = delay, .Easing = Ease::OutBack});
        co_await Wait(0.06f);
        SetSprite(looks.Cheering);
        // The delay holds the cheering picture for half a second before the gnome drops.
        co_await MoveBy(0.15f, {.y = -Height}, {.Delay = 0.5f, .DisableOnComplete = true});
    }
};

constexpr Gnome::Looks OuterGnome{{970, 70, 48, 40}, {970, 116, 48, 40}};
constexpr Gnome::Looks MiddleGnome{{916, 70, 48, 40}, {916, 116, 48, 40}};

/// Three gnomes pop up over the fence, one after the other.
class NanaPointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage&) override {
        for (int i = 0; i < 3; ++i) {
            // Gives -1, 0 and 1. The outer gnomes stand 0.858 to either side and, as the square
            // drops the sign, both 0.116 nearer in z; they turn 13.83 degrees in opposite
            // directions. The middle one gets 0 for all of these.
            const float side = i - 1.0f;
            gnomes[i] = AddPart<Gnome>(
                {.Prop = {.Name = "Gnome" + std::to_string(i), .LocalPos = {{0.858f * side, 0, -0.116f * side * side}}},
                 .Sprite = MiddleGnome.Rising,
                 .Pivot = Pivot3D::TopCenter,
                 .Scale = 0.01723f});
            gnomes[i]->SetLocalRotEuler({0, 13.83f * side, 0});
        }
    }

    IPromise<> Run() override {
        PlaySound();
        return Promise<>::All(gnomes[0]->PopUp(OuterGnome, 0), gnomes[1]->PopUp(MiddleGnome, 0.5f),
                              gnomes[2]->PopUp(OuterGnome, 1));
    }

    std::array<Ref<Gnome>, 3> gnomes;
};

} // namespace

Ref<IPointWinnerCelebration> CreateNana(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<NanaPointWinnerCelebration>(
        stage, {.Name = "NanaPointWinnerCelebration",
                .WorldPos = {0, 0.96f, 4.3f},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::Nana),
                .Clip = VtxProp::Clips().Match_WinningPoint_Nana(),
                .Volume = 0.25f});
}

} // namespace Quandrel::Games::Vtx::Celebrations
