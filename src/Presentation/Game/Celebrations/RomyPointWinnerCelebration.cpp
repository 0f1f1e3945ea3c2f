/*
 * Sends three flashing quads round the origin and lets the second one trail a puff of smoke. Build
 * creates the parts and registers for frames, Run puts the sirens at their starting angles and
 * sets the length of the show, and OnFrame does all the orbiting. The puff's enabled state doubles
 * as the flag that decides between moving the current puff and starting another.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

#include <array>

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

constexpr SpriteQuad::KeyFrame Flashing[] = {
    {{2, 68, 100, 60}, 5},   {{104, 68, 100, 60}, 4}, {{728, 68, 100, 60}, 3},
    {{830, 68, 100, 60}, 4}, {{2, 130, 100, 60}, 6},  {{818, 130, 100, 60}, 4},
};

struct Orbit {
    float StartYaw;
    float DegreesPerSecond;
};

// The second siren gains 16.1 degrees a second on the first, which starts 60 degrees ahead of it,
// so it would draw level after about 3.7 seconds, just inside the four seconds that Run waits.
constexpr std::array<Orbit, 3> Orbits{{{90, -70}, {150, -86.1f}, {170, -70}}};

/// Three sirens chase each other round the barrier, the fastest one puffing smoke.
class RomyPointWinnerCelebration final : public PointWinnerCelebrationBase {
public:
    void ScreenWiped() override { Stop(); }

private:
    void Build(const CelebrationStage&) override {
        for (std::size_t i = 0; i < sirens.size(); ++i) {
            sirens[i] =
                AddPart({.Prop = {.Name = "Siren" + std::to_string(i + 1)}, .Pivot = Pivot3D::BottomCenter, .Scale = 0.014079f});
        }
        puff = AddPart(
            {.Prop = {.Name = "Puff"}, .Sprite = {208, 68, 28, 28}, .Pivot = Pivot3D::BottomCenter, .Size = {{0.56f, 0.56f}}});
        ListenTo(Engine::FramePhase::Frame);
    }

    IPromise<> Run() override {
        PlaySound();
        for (std::size_t i = 0; i < sirens.size(); ++i) {
            // RotateAround works from the current pose, so position and rotation are reset first;
            // otherwise the start yaw would be added to wherever the last run ended. The z of 5
            // becomes the radius of the orbit.
            sirens[i]->Restart();
            sirens[i]->SetLocalPos({0, 0, 5});
            sirens[i]->SetLocalRotEuler({0, 0, 0});
            RotateAround(*sirens[i], {0, 0, 0}, {0, Orbits[i].StartYaw, 0});
            sirens[i]->Cycle({std::begin(Flashing), std::end(Flashing)});
        }
        return Wait(4);
    }

    void OnFrame(float deltaTime) override {
        for (std::size_t i = 0; i < sirens.size(); ++i) {
            RotateAround(*sirens[i], {0, 0, 0}, {0, Orbits[i].DegreesPerSecond * deltaTime, 0});
        }

        if (puff->Enabled()) {
            RotateAround(*puff, puffAround, {0, 0, -40 * deltaTime});
        } else if (sirens[1]->LocalRotEuler().y >= 180) {
            StartPuff();
        }
    }

    void StartPuff() {
        puff->Restart();
        puff->SetAlpha(1);
        puff->SetUniformScale(1);
        puff->SetLocalRotEuler({0, 0, 0});
        puff->SetLocalPos(sirens[1]->LocalPos() + Engine::Vector3(0, -0.37f, 0.15f));
        // Taken after the puff has been placed, and in world space: the smoke swings about this
        // fixed point while the siren moves on.
        puffAround = puff->WorldPos() + Engine::Vector3(0.5f, -0.3f, 0);

        puff->FadeTo(1.5f, 0);
        // The fade is over after 1.5 seconds, but the puff is disabled only when this two-second
        // growth ends, and until then OnFrame starts no other.
        puff->ScaleTo(2, 2.0f, {.DisableOnComplete = true});
    }

    std::array<Ref<SpriteQuad>, Orbits.size()> sirens;
    Ref<SpriteQuad> puff;
    Engine::Vector3 puffAround{};
};

} // namespace

Ref<IPointWinnerCelebration> CreateRomy(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<RomyPointWinnerCelebration>(
        stage, {.Name = "RomyPointWinnerCelebration",
                .WorldPos = {0, 0.9f, 0},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::Romy),
                .Clip = VtxProp::Clips().Match_WinningPoint_Romy(),
                .Volume = 0.7f,
                .FacesBall = false});
}

} // namespace Quandrel::Games::Vtx::Celebrations
