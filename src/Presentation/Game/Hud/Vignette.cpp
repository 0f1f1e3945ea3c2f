/*
 * Draws two coloured strips at the screen's sides and decides which of three states owns them:
 * guidance, exhaustion or boost. The two mode flags settle it: guidance calls do nothing while
 * either is set, and tiredness updates do nothing in boost mode. Guidance fades in at a fixed
 * width, whereas the red takes its alpha and width from tiredness and has its width multiplied by
 * the pulse on each frame.
 */
#include "Presentation/Game/Hud/Vignette.h"

#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"

namespace Quandrel::Games::Vtx {

using Game::ShotMode;

namespace {

constexpr Engine::Color HealthColor = QdColor::FromHex("FB2F33");

/// The strips end below the scorer.
constexpr float TopClearance = 130;

} // namespace

/// Two quads whose u runs from 0 at the inner edge to 1 at the edge of the screen.
class Vignette::Strips final : public QdGraphic {
public:
    void SetWidth(float value) {
        // OnFrame calls this on every frame in health mode, so the mesh is rebuilt only when the
        // width has really changed.
        if (!RoughlyEquals(value, width)) {
            width = value;
            InvalidateMesh();
        }
    }

private:
    void FillMesh(Engine::Mesh& mesh) override {
        const Engine::Vector2 screen = DeviceScreen::Instance()->ScreenSizeScaled;
        const float height = screen.y - TopClearance;

        // The left quad's u starts at 1 and runs by -1, which mirrors it: 1 lies on the screen's
        // edge on both sides.
        mesh.AddQuad({0, 0, width, height}, {1, 0, -1, 1});
        mesh.AddQuad({screen.x - width, 0, width, height});
    }

    float width = GuidanceWidth;
};

Ref<Vignette> Vignette::Create(const CreateArgs& args) {
    auto vignette = Control::Create<Vignette>(args.Control);
    vignette->guidanceEnabled = args.GuidanceEnabled;
    vignette->strips = vignette->AddGraphic<Strips>(vignette->CreateMaterial(ShaderStore::Custom_Match_Vignette()), false);
    vignette->SetColor(HealthColor);
    vignette->ListenTo(Engine::FramePhase::Frame);
    vignette->Disable();
    return vignette;
}

void Vignette::ShowGuidance(ShotMode requiredResponseMode) {
    if (inBoostMode || inHealthMode || !guidanceEnabled) {
        return;
    }
    if (requiredResponseMode != ShotMode::Attack && requiredResponseMode != ShotMode::Backspin) {
        Disable();
        return;
    }

    SetColor(requiredResponseMode == ShotMode::Attack ? VtxColors::Attacking : VtxColors::Backspin);
    SetAlpha(0);
    strips->SetWidth(GuidanceWidth);
    Enable();
    FadeTo(0.2f, 1);
}

void Vignette::HideGuidance() {
    if (!inHealthMode && !inBoostMode) {
        Hide();
    }
}

void Vignette::Hide() {
    inHealthMode = false;
    if (Enabled()) {
        FadeTo(0.2f, 0, {.DisableOnComplete = true});
    }
}

void Vignette::UpdateTiredness(Game::HealthStatus status, float tiredness) {
    if (inBoostMode) {
        return;
    }
    if (status != Game::HealthStatus::Critical) {
        inHealthMode = false;
        return;
    }

    if (!inHealthMode) {
        inHealthMode = true;
        // A guidance fade still running would go on changing the alpha set below, and one begun by
        // Hide would end by disabling the red.
        DestroyAllTweens();
        SetColor(HealthColor);
        Enable();
    }
    // A tiredness of 0.5 gives an alpha of 0.4 and a width of 20, which a pulse of 1.1 widens to
    // 22 in OnFrame.
    SetAlpha(0.8f * tiredness);
    width = RoundToInt(40 * tiredness);
}

void Vignette::EnterBoostMode() {
    inBoostMode = true;
    // With this flag down OnFrame stops pulsing the strips. They are not hidden here: that takes a
    // call to Hide.
    inHealthMode = false;
}

void Vignette::OnFrame(float) {
    if (inHealthMode) {
        strips->SetWidth(width * pulse);
    }
}

} // namespace Quandrel::Games::Vtx
