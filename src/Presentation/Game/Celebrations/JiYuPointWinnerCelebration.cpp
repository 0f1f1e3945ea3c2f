/*
 * Sends up three balloons, each of which swaps through its own pictures as it rises, bursts into
 * glitter and fades out. A table row gives each balloon its start, timing, height and picture
 * corners, and Fly plays one row from start to end. Run starts all three at once and leaves the
 * staggering to their delays, so the run lasts as long as the slowest: Yellow, with 0.4 + 1 + 0.75
 * = 2.15 s.
 */
#include "Presentation/Game/Celebrations/PointWinnerCelebrationBase.h"

#include <array>

namespace Quandrel::Games::Vtx::Celebrations {

namespace {

struct Flight {
    const char* Name;
    Engine::Vector3 Start;
    float Delay;
    float Time; ///< Until it starts to burst.
    float Height;

    /// The corners of its pictures: whole, swelling twice, and bursting in three.
    std::array<Engine::Vector2, 6> Pictures;
};

// The starts differ slightly in z, so the pictures don't share a plane where they overlap.
constexpr std::array<Flight, 3> Flights{{
    {"Lavender",
     {-0.38f, 0.67f, 0.01f},
     0.2f,
     0.5f,
     2.1f,
     {{{2, 180}, {714, 68}, {788, 68}, {878, 124}, {850, 180}, {924, 180}}}},
    {"Blue", {0.38f, 0.67f, 0.02f}, 0, 0.7f, 1.7f, {{{862, 68}, {936, 68}, {804, 124}, {878, 124}, {850, 180}, {924, 180}}}},
    {"Yellow", {0, 0.67f, 0}, 0.4f, 1, 1.5f, {{{77, 68}, {152, 68}, {2, 124}, {896, 236}, {932, 292}, {950, 348}}}},
}};

constexpr Sprite PictureAt(Engine::Vector2 corner) {
    return {corner.x, corner.y, 73, 54};
}

constexpr Sprite Glitter = PictureAt({2, 68});

class Balloon final : public SpriteQuad {
public:
    IPromise<> Fly(Flight flight) {
        // One hold for each entry in Pictures; the loop below uses the same index for both, so the
        // two lengths must match.
        const std::array holds{flight.Time, 0.1f, 1 / 6.0f, 0.05f, 0.05f, 1 / 12.0f};
        Restart();
        // The last run faded the balloon to 0, so it has to be made opaque again.
        SetAlpha(1);
        SetLocalPos(flight.Start);
        SetSprite(PictureAt(flight.Pictures[0]));
        co_await Wait(flight.Delay);

        // The 0.75 s covers what follows the whole picture: 0.45 s for the other five holds and
        // 0.3 s for the glitter's delay and fade. The balloon so keeps rising until it has faded.
        // Blue, for example, rises for 0.7 + 0.75 = 1.45 s.
        MoveBy(flight.Time + 0.75f, {.y = flight.Height});
        for (std::size_t i = 0; i < holds.size(); ++i) {
            SetSprite(PictureAt(flight.Pictures[i]));
            co_await Wait(holds[i]);
        }
        SetSprite(Glitter);
        co_await FadeTo(2 / 15.0f, 0, {.Delay = 1 / 6.0f});
    }
};

/// Three balloons rise and burst.
class JiYuPointWinnerCelebration final : public PointWinnerCelebrationBase {
    void Build(const CelebrationStage&) override {
        for (std::size_t i = 0; i < balloons.size(); ++i) {
            // Glitter only fills the sprite for now, as Fly sets the first picture before anything
            // else happens.
            balloons[i] = AddPart<Balloon>({.Prop = {.Name = Flights[i].Name}, .Sprite = Glitter, .Scale = 0.014079f});
        }
    }

    IPromise<> Run() override {
        PlaySound();
        return Promise<>::All(balloons[0]->Fly(Flights[0]), balloons[1]->Fly(Flights[1]), balloons[2]->Fly(Flights[2]));
    }

    std::array<Ref<Balloon>, Flights.size()> balloons;
};

} // namespace

Ref<IPointWinnerCelebration> CreateJiYu(const CelebrationStage& stage) {
    return PointWinnerCelebrationBase::Create<JiYuPointWinnerCelebration>(
        stage, {.Name = "JiYuPointWinnerCelebration",
                .WorldPos = {0, 0, 4.65f},
                .Texture = VtxProp::Textures().Arena_Floor(ArenaId::JiYu),
                .Clip = VtxProp::Clips().Match_WinningPoint_JiYu(),
                .Volume = 1});
}

} // namespace Quandrel::Games::Vtx::Celebrations
