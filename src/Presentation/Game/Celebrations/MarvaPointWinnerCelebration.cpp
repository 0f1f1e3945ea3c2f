/*
 * Staggers two periscopes and a stream of bubbles, and ends when the last of them is done. Each
 * periscope follows a Routine and each bubble an Ascent, so the timing and places sit in tables
 * while Peek and Rise do the moving. Run starts them at different moments, collects their promises
 * and awaits them together at the end. With the current tables the last bubble finishes about 1.85
 * s after the first periscope starts, just behind that periscope's 1.78 s.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

/// Shoots up from behind the barrier, glances one way, the other way and back, and sinks.
class Periscope final : public SpriteQuad {
public:
    struct Routine {
        Sprite Front;
        Sprite Side;
        float X;       ///< When it looks ahead or the first way.
        float TurnedX; ///< When it looks the other way, with its tube on the other side of the picture.
        bool LooksRightFirst;
        float Height;
        float RiseTime;
        std::array<float, 3> Glances; ///< Seconds.
    };

    IPromise<> Peek(Routine routine) {
        Restart();
        // Has to come before Look, which keeps whatever height the periscope has.
        SetLocalY(Sunk);
        // The first look needs mirroring only if it goes right, so the flag is passed on as it
        // stands.
        Look(routine.Side, routine.X, routine.LooksRightFirst);

        co_await MoveTo(routine.RiseTime, {.y = routine.Height});
        co_await Bob({{1 / 12.0f, -0.14f}, {1 / 15.0f, 0.1f}, {0.05f, -0.04f}});
        co_await Wait(routine.Glances[0]);
        // The first pass turns to the other side and the second turns back, each by way of a brief
        // front view of 1/30 s.
        for (const bool turned : {true, false}) {
            Look(routine.Front, routine.X, false);
            co_await Wait(1 / 30.0f);
            // The two flags differ just when the picture has to be mirrored. The left periscope
            // goes plain, mirrored, plain; the right one, which looks right first, goes mirrored,
            // plain, mirrored.
            Look(routine.Side, turned ? routine.TurnedX : routine.X, turned != routine.LooksRightFirst);
            co_await Wait(routine.Glances[turned ? 1 : 2]);
        }
        co_await MoveTo(0.2f, {.y = Sunk}, {.DisableOnComplete = true});
    }

private:
    static constexpr float Sunk = -0.44f;

    // Changes the picture and x together, because mirroring moves the tube to the other side of
    // the picture and x makes up for it.
    void Look(const Sprite& sprite, float x, bool mirrored) {
        SetSprite(sprite, mirrored);
        SetLocalPos({x, LocalPos().y, 0});
    }
};

constexpr Periscope::Routine LeftRoutine{
    {964, 478, 54, 118}, {964, 354, 54, 118}, -0.45f, -0.248f, false, 0.62f, 1 / 6.0f, {5 / 12.0f, 0.3f, 13 / 30.0f}};
constexpr Periscope::Routine RightRoutine{{964, 70, 54, 136},           {964, 212, 54, 136}, 0.45f, 0.228f, true, 0.824f, 0.2f,
                                          {0.2f, 7 / 30.0f, 11 / 30.0f}};

struct Ascent {
    float Delay, Time;
    // Height is the y where the bubble ends, not the distance it rises.
    float X, Height, Jiggle;
    float StartAlpha, EndAlpha;
    float StartScale, EndScale;
};

constexpr std::array<Ascent, 8> Ascents{{
    {0, 1, -0.1f, 3, 0.04f, 0.5f, 0.5f, 0.4f, 0.4f},
    {0.01f, 0.7f, -0.02f, 2, 0.01f, 0.8f, 0.5f, 0.25f, 0.35f},
    {0.05f, 1, 0.8f, 3, 0.02f, 0.8f, 0.4f, 0.25f, 0.25f},
    {0.3f, 1.2f, -0.56f, 3, 0.01f, 0.6f, 0.3f, 0.25f, 0.35f},
    {0.4f, 1, -0.8f, 2.2f, 0.01f, 0.6f, 0.5f, 0.15f, 0.15f},
    {0.5f, 1, 0.25f, 2.3f, 0.02f, 0.6f, 0.5f, 0.35f, 0.35f},
    {0.55f, 0.7f, 0.6f, 2, 0.01f, 0.5f, 0.5f, 0.25f, 0.25f},
    {0.6f, 1, 0.08f, 3, 0.04f, 0.4f, 0.4f, 0.3f, 0.3f},
}};

class Bubble final : public SpriteQuad {
public:
    IPromise<> Rise(const Ascent& ascent) {
        constexpr float Start = 0.83f;
        Restart();
        SetAlpha(ascent.StartAlpha);
        SetLocalPos({ascent.X, Start, 0});
        SetUniformScale(ascent.StartScale);

        // Copies the ascent, because the tween calls this long after Rise has returned and its
        // reference may be gone.
        const auto sway = [this, ascent](const TweenStep<float>& step) {
            // The sine makes one and a half waves over the rise. With X 0.8 and Jiggle 0.02, x
            // reaches 0.82 at a sixth of the way, 0.78 at half and 0.82 at five sixths, and is
            // back at 0.8 at the end.
            SetLocalPos({ascent.X + ascent.Jiggle * std::sin(3 * std::numbers::pi_v<float> * step.ValueNorm), step.Value, 0.2f});
        };
        FadeTo(ascent.Time, ascent.EndAlpha, {.Delay = ascent.Delay});
        ScaleTo(ascent.Time, ascent.EndScale, {.Delay = ascent.Delay});
        // Fade and scale share this tween's time and delay, so they are complete when it hides the
        // bubble.
        return Tween(TweenKind::Move, ascent.Time, sway, Start, ascent.Height,
                     {.Delay = ascent.Delay, .DisableOnComplete = true});
    }
};

/// Two periscopes have a look round while bubbles rise.
class MarvaPointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage&) override {
        periscope1 = AddPeriscope("periscope1", LeftRoutine);
        periscope2 = AddPeriscope("periscope2", RightRoutine);
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            bubbles[i] =
                AddPart<Bubble>({.Prop = {.Name = "bubble" + std::to_string(i)}, .Sprite = {964, 602, 32, 32}, .Size = {{1, 1}}});
        }
    }

    Ref<Periscope> AddPeriscope(std::string name, const Periscope::Routine& routine) {
        return AddPart<Periscope>(
            {.Prop = {.Name = std::move(name)}, .Sprite = routine.Front, .Pivot = Pivot3D::BottomCenter, .Scale = 0.0095f});
    }

    IPromise<> Run() override {
        co_await Wait(0.3f);
        PlaySound();
        // Peek is already running when its promise is stored; the waits below only space out the
        // later starts.
        std::vector<IPromise<>> runs{periscope1->Peek(LeftRoutine)};

        co_await Wait(1 / 6.0f);
        runs.push_back(periscope2->Peek(RightRoutine));

        co_await Wait(1 / 12.0f);
        for (std::size_t i = 0; i < bubbles.size(); ++i) {
            // These all start together, and the Delay in each row spreads them out.
            runs.push_back(bubbles[i]->Rise(Ascents[i]));
        }
        co_await Promise<>::All(runs);
    }

    Ref<Periscope> periscope1;
    Ref<Periscope> periscope2;
    std::array<Ref<Bubble>, Ascents.size()> bubbles;
};

} // namespace

Ref<IPointWinnerCelebration> CreateMarva(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<MarvaPointWinnerCelebration>(
        stage, {.Name = "MarvaPointWinnerCelebration",
                .WorldPos = {0, 0, 4.65f},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::Marva),
                .Clip = VtxProp::Clips().Match_WinningPoint_Marva(),
                .Volume = 0.25f});
}

} // namespace Quandrel::Games::Vtx::Celebrations
