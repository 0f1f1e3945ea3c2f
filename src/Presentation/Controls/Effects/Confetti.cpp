/*
 * Drops paper pieces in waves from the top of the screen and reports how many have landed. `Build`
 * only draws the sprites; `Animate` starts all waves at once, each `DropWave` waits its turn and
 * makes its pieces, and each `DropPiece` lets one fall, disposes of it and counts it in `landed`.
 */
#include "Presentation/Controls/Effects/Confetti.h"

#include "Engine/Graphics/Canvas.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <array>
#include <cmath>

namespace Quandrel::Games::Vtx {

namespace {

std::array<Sprite, 12> AllOf(const IConfettiSprites& sprites) {
    return {sprites.Confetti_Rect_Blue(),  sprites.Confetti_Rect_Green(),  sprites.Confetti_Rect_Orange(),
            sprites.Confetti_Rect_Pink(),  sprites.Confetti_Rect_Red(),    sprites.Confetti_Rect_Yellow(),
            sprites.Confetti_Round_Blue(), sprites.Confetti_Round_Green(), sprites.Confetti_Round_Orange(),
            sprites.Confetti_Round_Pink(), sprites.Confetti_Round_Red(),   sprites.Confetti_Round_Yellow()};
}

} // namespace

Ref<Confetti> Confetti::Create(const CreateArgs& args) {
    auto confetti = Control::Create<Confetti>(args.Control);
    confetti->Build(args);
    return confetti;
}

void Confetti::Build(const CreateArgs& args) {
    audioClip = Retained(AudioClipLibrary().CharacterUnlocked_CharacterReveal(), this);
    commonMat = args.Material;
    // Both counts must be set before `NumConfetti()` is used below: 10 slots in 30 waves make 300
    // sprites.
    numSlots = args.NumSlots;
    numWaves = args.NumWaves;
    AddComponent<Engine::Canvas>();

    // Drawn now, so that the game's random numbers go as they would if the pieces were made now.
    const auto all = AllOf(*args.Sprites);
    sprites.reserve(NumConfetti());
    for (int i = 0; i < NumConfetti(); ++i) {
        sprites.push_back(PickRandom(all));
    }
}

// The index runs wave after wave: with 10 slots, slot 3 of wave 2 is piece 23. It is made
// disabled, and `DropPiece` shows it once it is in place.
Ref<Image> Confetti::CreatePiece(int index, const Ref<QdMaterial>& material) {
    return Image::Create({.Control = {.Parent = this,
                                      .Enabled = false,
                                      .Layout = TopLeft().Pivot_MiddleCenter(),
                                      .Name = Format("confetto_{0:000}", index)},
                          .Material = material,
                          .Sprite = sprites.at(index)});
}

IPromise<> Confetti::Animate(std::optional<float> delay, Callback<void(float)> onProgress) {
    if (delay) {
        co_await Wait(*delay);
    }

    PlayAudioClip(audioClip);
    landed = 0;
    std::vector<IPromise<>> waves;
    waves.reserve(numWaves);
    for (int wave = 0; wave < numWaves; ++wave) {
        waves.push_back(DropWave(wave, onProgress));
    }
    co_await Promise<>::All(waves);
}

IPromise<> Confetti::DropWave(int wave, Callback<void(float)> onProgress) {
    co_await Wait(wave * 0.05f);

    const float lateness = static_cast<float>(wave) / numWaves;
    // Later waves start fainter. Of 30 waves, wave 20 has lateness 0.67 and stays opaque, while
    // wave 24 has 0.8 and starts at 0.6.
    const float alpha = lateness < 0.7f ? 1 : 1 - 0.5f * lateness;
    // One material per wave lets each wave fade at its own time.
    const auto material = CreateFadableMaterial(this, commonMat->MainTexture())->SetFloat(ShaderProps::Alpha, alpha);
    // The waves' fades all run on this control and overlap, so none may end those of the same
    // kind. A wave is invisible after 1.8 seconds, though its slower pieces fall for up to 2.5 and
    // still count.
    Tween(0.2f, [material](float value) { material->SetFloat(ShaderProps::Alpha, value); }, alpha, 0,
          {.Delay = 1.6f, .Easing = Ease::OutQuad, .DestroySameKind = false});

    std::vector<IPromise<>> falls;
    falls.reserve(numSlots);
    for (int slot = 0; slot < numSlots; ++slot) {
        falls.push_back(DropPiece(CreatePiece(wave * numSlots + slot, material), slot, onProgress));
    }
    co_await Promise<>::All(falls);
}

IPromise<> Confetti::DropPiece(Ref<Image> piece, int slot, Callback<void(float)> onProgress) {
    const Engine::Vector2 screen = DeviceScreen::Instance()->ScreenSizeScaled;
    // One draw settles place, size, turn and speed. With luck 0.5 on a screen 400 wide with 10
    // slots, slot 3 starts at x 140, at scale 0.75, and falls for 2 seconds.
    const float luck = QdRandom::Range(0.0f, 1.0f);
    const float firstScale = 0.5f + 0.5f * luck;
    const float spin = 60 + 25 * luck;

    piece->SetScaleF(firstScale);
    piece->SetAnchoredPos({screen.x / numSlots * (slot + luck), 0});
    piece->SetLocalRotEulerZ(180 * luck);
    piece->Enable();
    piece->RotateContinuously(luck > 0.5f ? -spin : spin);
    // The callback holds a plain pointer; the coroutine's own `piece` keeps the image alive until
    // the fall is over.
    co_await piece->Tween(1.5f + luck, [image = piece.Get(), firstScale, drop = screen.y - 90](float fallen) {
        image->SetAnchoredPosY(-drop * fallen);
        image->SetScaleF(std::lerp(firstScale, 0.5f, fallen));
    });

    piece->Dispose();
    ++landed;
    onProgress(static_cast<float>(landed) / NumConfetti());
}

} // namespace Quandrel::Games::Vtx
