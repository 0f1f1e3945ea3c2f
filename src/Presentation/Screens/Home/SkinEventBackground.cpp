/*
 * Fills the background with images of one motif, chosen by the event, and starts their motion.
 * Strawberries fall once, snowflakes and balloons repeat in endless coroutines, and bats hang
 * still. Moving motifs are spread over columns across the screen and over waves in time, with
 * random offsets inside each. They are created transparent and fade in only after their delay, so
 * a waiting image is not seen.
 */
#include "Presentation/Screens/Home/SkinEventBackground.h"

#include "Presentation/Atlases/Home.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Math/Numbers.h"
#include "Quandrel.Core/Random/QdRandom.h"

#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx::Screens::Home {

namespace {

constexpr int FallColumns = 6;

/// How one kind of thing drifts down. Times are in seconds, the spin in degrees a second.
struct Fall {
    float StartY = 0;
    int MinTime = 0;
    int MaxTime = 0;
    float FadeTime = 0;
    Ease::Function FadeEasing = Ease::Linear;
    int MinSpin = 0;
};

Engine::Vector2 ScreenSize() {
    return DeviceScreen::Instance()->ScreenSizeScaled;
}

// Motifs are anchored to the top edge with y pointing up, so a positive value lies above that
// edge.
float AboveScreen() {
    return Control::SafeAreaMarginTopScaled() + 20;
}

// Waves start three seconds apart plus a random share, so wave 2 waits at least 6 s.
float WaveDelay(int wave) {
    return 3 * wave + QdRandom::Range(0, 2);
}

// Keeps each image inside its own band: on a screen 1200 wide, column 2 starts somewhere from 400
// to 600. The returned promise is that of the fall itself, so awaiting it covers the delay and the
// whole way down.
IPromise<> Drop(const Ref<Image>& image, int column, const Fall& fall, float delay) {
    const float band = ScreenSize().x / FallColumns;
    // Snow sends the same image down again, so whatever the last fall left running has to end
    // before the image is reset.
    image->DestroyAllTweens();
    image->SetAlpha(0);
    image->SetAnchoredPos({QdRandom::Range(column * band, (column + 1) * band), fall.StartY});
    image->SetScaleF(QdRandom::Range(0.5f, 1.0f));

    const float time = QdRandom::Range(fall.MinTime, fall.MaxTime);
    image->ScaleTo(time, 0.5f, {.Delay = delay});
    image->FadeTo(fall.FadeTime, QdRandom::Range(0.6f, 2.0f), {.Delay = delay, .Easing = fall.FadeEasing});
    image->RotateContinuously(QdRandom::Range(fall.MinSpin, fall.MinSpin + 15));
    // The move is relative to StartY and stops 350 short of the screen height: on a screen 1000
    // high the image sinks by 650.
    return image->MoveBy(time, {.y = 350 - ScreenSize().y}, {.Delay = delay});
}

IPromise<> Snow(Ref<Image> flake, int column, float delay) {
    const Fall fall{.MinTime = 16, .MaxTime = 19, .FadeTime = 0.4f, .MinSpin = -40};

    while (true) {
        // The exchange hands over the delay once and leaves zero, so only the first fall waits.
        // Later falls start at once, at a new random place in the same column.
        co_await Drop(flake, column, fall, std::exchange(delay, 0));
    }
}

/// `chance`, from 0 to 1, decides a balloon's size, pace, sway and where it pops.
IPromise<> Rise(Ref<Image> balloon, float chance, float x, float delay) {
    // For a chance of 0.5 the sway is 10, the pop comes at 0.915 of the climb, the scale starts at
    // 0.75 and the climb takes 22.5 s.
    const float startY = 440 - ScreenSize().y;
    const float sway = RoundToInt(10 * chance + 5);
    const float popsAt = 0.13f * chance + 0.85f;
    const float startScale = 0.5f + 0.5f * chance;

    // Three half waves of sway bring the balloon back to x at the end. popsAt also serves as the
    // scale being approached. The callback holds a plain pointer; the Ref is the coroutine's own
    // parameter.
    const auto climb = [=, image = balloon.Get()](const TweenStep<float>& step) {
        image->SetAnchoredPos({x + std::sin(3 * std::numbers::pi_v<float> * step.ValueNorm) * sway, step.Value});
        image->SetScaleF(std::lerp(startScale, popsAt, step.ValueNorm));
        // The climb goes on unseen after the pop, and the next round fades in again from zero.
        if (step.ValueNorm >= popsAt) {
            image->SetAlpha(0);
        }
    };

    while (true) {
        // Not awaited, so the fade runs during the first moments of the climb.
        balloon->FadeTo(0.4f, 0.2f * chance + 0.3f, {.Delay = delay});
        co_await balloon->Tween(5 * chance + 20, climb, startY, AboveScreen(), {.Delay = delay, .Kind = TweenKind::Move});
        delay = 0;
    }
}

} // namespace

Ref<SkinEventBackground> SkinEventBackground::CreateFor(SkinEventId eventId, const Ref<IControlContainer>& parent,
                                                        Ref<QdTexture> texture) {
    auto background = Control::Create<SkinEventBackground>({.Parent = parent, .Layout = Fill()});
    // Must be set before the motifs are built, because AddMotif hands it to each image.
    background->texture = std::move(texture);

    switch (eventId) {
    case SkinEventId::Tennis: background->CreateFor_Tennis(); break;
    case SkinEventId::Halloween: background->CreateFor_Halloween(); break;
    case SkinEventId::Winter: background->CreateFor_Winter(); break;
    case SkinEventId::Anniversary: background->CreateFor_Anniversary(); break;
    default: break;
    }
    return background;
}

void SkinEventBackground::CreateFor_Tennis() {
    const Fall fall{
        .StartY = AboveScreen(), .MinTime = 10, .MaxTime = 14, .FadeTime = 0.8f, .FadeEasing = Ease::InQuad, .MinSpin = -50};

    for (int wave = 0; wave < 2; ++wave) {
        for (int column = 0; column < FallColumns; ++column) {
            const auto strawberry = AddMotif(Format("SkinEvent_Tennis_Background_Strawb_{0:00}", column),
                                             Atlases::Home::Instance.SkinEvent_Tennis_Background_Strawberry());
            strawberry->SetLocalRotEulerZ(QdRandom::Range(-30, 10));
            // The promise is dropped and nothing restarts the fall, so the twelve strawberries
            // come down once.
            Drop(strawberry, column, fall, WaveDelay(wave));
        }
    }
}

void SkinEventBackground::CreateFor_Halloween() {
    // Alpha is passed explicitly, since AddMotif's default of 0 would leave a bat that never fades
    // in invisible. The x is counted from the middle: -90 lies left of it.
    const auto addBat = [this](int index, float x, float y, float alpha, float rotation, float scale) {
        const auto bat = AddMotif(Format("SkinEvent_Halloween_Background_Bat_{0:00}", index),
                                  Atlases::Home::Instance.SkinEvent_Halloween_Background_Bat(), alpha);
        bat->SetAnchoredPos({Width() / 2 + x, y});
        bat->SetLocalRotEulerZ(rotation);
        bat->SetScaleF(scale);
    };

    addBat(1, -90, -348, 1.1f, -17, 1);
    addBat(2, 102, -304, 0.5f, 13, 0.75f);
    addBat(3, 90, -175, 0.65f, 21, 0.9f);
}

void SkinEventBackground::CreateFor_Winter() {
    // The last wave starts after 15 s at the earliest and a fall takes 16 s or more, so new flakes
    // keep coming until the first ones go round again.
    for (int wave = 0; wave < 6; ++wave) {
        for (int column = 0; column < FallColumns; ++column) {
            const auto flake = AddMotif(Format("SkinEvent_Winter_Background_Flake_{0:00}", column),
                                        Atlases::Home::Instance.SkinEvent_Winter_Background_Snowflake());
            Snow(flake, column, WaveDelay(wave));
        }
    }
}

void SkinEventBackground::CreateFor_Anniversary() {
    const auto& atlas = Atlases::Home::Instance;
    // Rounded up so that a column is at most 130 wide: a width of 1000 gives 8 columns of 125.
    const int columns = RoundUp(ScreenSize().x / 130);

    for (int wave = 0; wave < 5; ++wave) {
        for (int column = 0; column < columns; ++column) {
            const float chance = QdRandom::Range(0.0f, 1.0f);
            const auto balloon = AddMotif(Format("SkinEvent_Anniversary_Background_Balloon_{0:00}", column),
                                          QdRandom::Choose(atlas.SkinEvent_Anniversary_Background_Balloon1(),
                                                           atlas.SkinEvent_Anniversary_Background_Balloon2()));
            // One chance sets place, delay and looks together. With 8 columns on a width of 1000,
            // column 2 and chance 0.5 give x = 312.5, and in wave 1 a delay of 6.5 s.
            Rise(balloon, chance, (column + chance) * ScreenSize().x / columns, 3 * chance + 5 * wave);
        }
    }
}

Ref<Image> SkinEventBackground::AddMotif(std::string name, Sprite sprite, float alpha) {
    return Image::Create({.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter(), .Name = std::move(name)},
                          .Alpha = alpha,
                          .Shader = ShaderStore::AlphaSelfIllum_MultFAlpha(),
                          .Sprite = sprite,
                          .Texture = texture});
}

} // namespace Quandrel::Games::Vtx::Screens::Home
