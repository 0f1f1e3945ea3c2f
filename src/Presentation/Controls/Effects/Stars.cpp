#include "Presentation/Controls/Effects/Stars.h"

#include "Engine/Scene/Scene.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/GatheredGraphic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace Quandrel::Games::Vtx {

namespace {

constexpr std::size_t StarCount = 22;
constexpr float StartScale = 0.1f;

bool SameBits(const Engine::Quaternion& one, const Engine::Quaternion& other) {
    return std::memcmp(&one, &other, sizeof(Engine::Quaternion)) == 0;
}

/// One rise of one star.
struct Flight {
    Engine::Vector2 StartPos;
    Engine::Vector2 Distance;
    float DriftExponent;
    float EndScale;
    float Speed;      ///< Units a second.
    float SpinPerSec; ///< Degrees.
    bool Swells;      ///< It grows and shrinks again, in place of reaching `EndScale`.

    static Flight Draw(int index, int maxHeight) {
        const int sign = index % 2 == 1 ? 1 : -1;
        const Engine::Vector2 startPos(sign * (15 * (index % 5) + 15), 75 * (index % 3));
        const float room = std::max(101.0f, static_cast<float>(maxHeight) - startPos.y);

        return {.StartPos = startPos,
                .Distance = {QdRandom::Range(1, 4) * sign * -10, 10 * QdRandom::Range(10.0f, room / 10)},
                .DriftExponent = QdRandom::Range(2.0f, 4.0f),
                .EndScale = QdRandom::Range(0.5f, 0.8f),
                .Speed = 25 * QdRandom::Range(1.0f, 2.0f),
                .SpinPerSec = QdRandom::Range(0, 2) == 0 ? 0 : 22 * static_cast<float>(sign),
                .Swells = index % 3 == 1};
    }

    static float Arch(float progress) { return std::sin(std::numbers::pi_v<float> * progress); }

    /// `turning` says whether the star's rotation may still change; it starts true for each flight.
    void Place(Image& star, float progress, bool& turning) const {
        star.SetAnchoredPos(StartPos + Distance * Engine::Vector2(std::pow(progress, DriftExponent), progress));
        star.SetScaleF(StartScale + (Swells ? 0.5f * Arch(progress) : (EndScale - StartScale) * progress));
        if (!turning) {
            return;
        }
        // A star that does not spin keeps its rotation from the frame in which setting it again left it as it was, to the bit.
        const Engine::Quaternion before = star.Transform().LocalRotation();
        star.SetLocalRotEulerZ(star.LocalRotEulerZ() + Engine::Scene::Current().DeltaTime() * SpinPerSec);
        turning = SpinPerSec != 0 || !SameBits(before, star.Transform().LocalRotation());
    }
};

} // namespace

Ref<Stars> Stars::Create(const CreateArgs& args) {
    auto cloud = Control::Create<Stars>(args.Control);
    cloud->sprite = args.Sprite;
    // Shared by the stars, which fade alone: in one material they are drawn in one call, though each has its own alpha.
    cloud->material = CreateFadableMaterial(cloud, args.Texture);
    cloud->drawing = cloud->Owner().AddComponent<GatheredGraphic>();
    cloud->drawing->SetMaterial(cloud->material);
    return cloud;
}

bool Stars::MakeStars(std::size_t count) {
    stars.reserve(StarCount);
    for (std::size_t made = 0; made < count && stars.size() < StarCount; ++made) {
        const std::size_t index = stars.size();
        stars.push_back(Image::Create(
            {.Control = {.Parent = this, .Layout = BottomCenter().Pivot_MiddleCenter(), .Name = Format("star{0:00}", index)},
             .Alpha = 0,
             .FadesAlone = true,
             .Material = material,
             .Sprite = sprite}));
        drawing->Gather(stars.back()->Owner());
    }
    return stars.size() == StarCount;
}

void Stars::Animate(int maxHeight) {
    MakeStars();
    running = true;
    for (int index = 0; index < static_cast<int>(StarCount); ++index) {
        Animate_Star(index, maxHeight);
    }
}

IPromise<> Stars::AnimateOut() {
    MakeStars();
    running = false;

    IPromise<> fade;
    for (const auto& star : stars) {
        fade = star->FadeTo(0.3f, 0);
    }
    return fade;
}

IPromise<> Stars::Animate_Star(int index, int maxHeight) {
    Image* star = stars[index].Get();
    while (running) {
        const Flight flight = Flight::Draw(index, maxHeight);
        auto fly = [this, star, flight, turning = true](float progress) mutable {
            if (running) {
                star->SetAlpha(0.7f * Flight::Arch(progress));
            }
            flight.Place(*star, progress, turning);
        };

        fly(0);
        co_await star->Tween(flight.Distance.y / flight.Speed, fly, 0, 1, {.Kind = TweenKind::Move});
    }
}

} // namespace Quandrel::Games::Vtx
