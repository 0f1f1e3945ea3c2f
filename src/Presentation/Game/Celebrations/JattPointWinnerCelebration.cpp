/*
 * Dims the backdrop, fires nine lasers from a table one after the other, and brings the backdrop
 * back. The table gives the ends of each path as a named screen line and a fraction of the
 * screen's width, so the pattern fits whatever the camera shows. PlaceOf turns such a spot into a
 * local position at the moment of firing, and Fire stretches, turns and moves the quad along the
 * path. Build caches the camera, the backdrop and the two heights that PlaceOf needs.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"

#include <array>
#include <cmath>

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

/// The lasers run between two lines of the screen: one behind the barrier, and one behind the scorer.
enum class Line { Bottom, Top, ScorerEdge };

struct Spot {
    // The type is qualified because the member has the same name as the enum.
    Celebrations::Line Line;
    // Runs from 0 at the left edge to 1 at the right; values above 1, such as 1.07, lie off the
    // screen.
    float ViewportX;
};

struct Streak {
    const char* Name;
    float SpriteY;
    float Speed; ///< Metres a second.
    Spot From;
    Spot To;
    float Pause; ///< Seconds until the next one.
};

using enum Line;

constexpr std::array<Streak, 9> Streaks{{
    {"Lavender", 398, 12, {ScorerEdge, 1}, {Bottom, 0}, 0.15f},
    {"Orange1", 152, 5, {Bottom, 0.35f}, {Top, 0.55f}, 0.1f},
    {"Magenta", 480, 5, {Top, 0.55f}, {Bottom, 0.65f}, 0.02f},
    {"Blue1", 234, 5, {Bottom, 0.4f}, {Top, 0.6f}, 0.1f},
    {"Pink1", 70, 5, {Top, 0.46f}, {Bottom, 0.54f}, 0},
    {"Pink2", 70, 5, {Top, 0.95f}, {Bottom, 0.65f}, 0.1f},
    {"Orange2", 152, 5, {Bottom, 0.77f}, {Top, 1.07f}, 0.2f},
    {"Blue2", 234, 5, {Bottom, 0.65f}, {Top, 0.4f}, 0.1f},
    {"Green", 316, 10, {Top, 0.45f}, {Bottom, 1.02f}, 0.3f},
}};

class Laser final : public SpriteQuad {
public:
    /// Its head starts at `start` and its tail ends at `end`.
    void Fire(float speed, Engine::Vector2 start, Engine::Vector2 end) {
        const Engine::Vector2 delta = end - start;
        const float length = glm::length(delta);

        Restart();
        SetLocalPos({start, 0});
        // The extra 90 degrees point the quad's own up direction back along the path, so the body
        // trails behind its pivot. A path straight up gives 90 + 90 = 180, and the body hangs
        // below the head.
        SetLocalRotEuler({0, 0, glm::degrees(std::atan2(delta.y, delta.x)) + 90});
        SetLocalScale({1, length, 1});
        // Going twice the distance takes the head one laser length past `end`, which leaves the
        // tail on `end`. From (0, 0) to (0, 3) the head stops at (0, 6) and the tail at (0, 3).
        MoveToLocal(length / speed, PropAxes::Of({start + 2.0f * delta, 0}), {.DisableOnComplete = true});
    }
};

/// The club goes dark and lasers cross it.
class JattPointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage& stage) override {
        matchCamera = stage.CameraRig->Camera();
        backdrop = stage.Backdrop;
        barrierY = stage.Barrier->WorldPos().y;
        scorerViewportY = stage.ScorerBottom / DeviceScreen::Instance()->ScreenSizeScaled.y;

        for (std::size_t i = 0; i < lasers.size(); ++i) {
            // The bottom edge is the pivot because Fire treats it as the head, and the height of 1
            // lets Fire set the length through the y scale.
            lasers[i] = AddPart<Laser>({.Prop = {.Name = Streaks[i].Name},
                                        .Sprite = {980, Streaks[i].SpriteY, 34, 80},
                                        .Pivot = Pivot3D::BottomLeft,
                                        .Size = {{0.2f, 1}}});
        }
    }

    IPromise<> Run() override {
        PlaySound();
        FadeBackdrop(backdrop, 0.3f, 1, 0.3f);
        for (std::size_t i = 0; i < lasers.size(); ++i) {
            const Streak& streak = Streaks[i];
            lasers[i]->Fire(streak.Speed, PlaceOf(streak.From), PlaceOf(streak.To));
            // A pause of 0 skips the await altogether, so Pink1 and Pink2 leave together.
            if (streak.Pause > 0) {
                co_await Wait(streak.Pause);
            }
        }
        // The pauses add up to 1.07 s, so the first fade, which takes 0.3 s, is over by now. The
        // run ends with this fade, and Stop then cuts off any laser still under way.
        co_await FadeBackdrop(backdrop, 0.3f, 0.3f, 1);
    }

    Engine::Vector2 PlaceOf(Spot spot) const {
        const float depth = WorldPos().z + std::abs(matchCamera->WorldPos().z);
        // Top is a tenth higher than the scorer's edge: with the edge at 0.8 of the screen's
        // height, it lies at 0.88.
        const float viewportY = spot.Line == Bottom ? matchCamera->WorldToViewportPoint({0, barrierY + 0.4f, depth}).y
                                                    : scorerViewportY * (spot.Line == Top ? 1.1f : 1);
        return Transform().VectorToLocal(matchCamera->ViewportToWorldPoint({spot.ViewportX, viewportY, depth}));
    }

    Ref<MatchCamera> matchCamera;
    Ref<Backdrop> backdrop;
    float barrierY = 0;
    float scorerViewportY = 0;
    std::array<Ref<Laser>, Streaks.size()> lasers;
};

} // namespace

Ref<IPointWinnerCelebration> CreateJatt(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<JattPointWinnerCelebration>(
        stage, {.Name = "JattPointWinnerCelebration",
                .WorldPos = {0, 0, 5.5f},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::Jatt),
                .Clip = VtxProp::Clips().Match_WinningPoint_Jatt(),
                .Volume = 0.6f,
                .FacesBall = false});
}

} // namespace Quandrel::Games::Vtx::Celebrations
