#include "Presentation/Controls/Effects/Stars.h"

#include "Engine/Math/PointMover.h"
#include "Engine/Math/SameBits.h"
#include "Engine/Scene/Scene.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"
#include "Quandrel.Core/Random/QdRandom.h"
#include "Quandrel.Games.Core.Engine/Animation/TweenBehaviour.h"
#include "Quandrel.Games.Core.Engine/Geometry/TrianglesWinder.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/MeshBuilders.h"
#include "Quandrel.Games.Core.Engine/Gui/Graphics/QdGraphic.h"
#include "Quandrel.Games.Core.Engine/Rendering/UvBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quandrel::Games::Vtx {

namespace {

constexpr std::size_t StarCount = 22;
constexpr float StartScale = 0.1f;
// A star stands on the middle of the cloud's bottom edge, by its own middle.
constexpr Engine::Vector2 StarAnchor{0.5f, 0};
constexpr Engine::Vector2 StarPivot{0.5f, 0.5f};

/// A kind of tween of each star's own, so that a star's next flight or fade replaces its last, as it would on an object of its
/// own, and leaves the other stars' and the cloud's be.
std::string KindOf(std::string_view what, int index) {
    return fmt::format("{}{}", what, index);
}

/// Where one star stands in the cloud and how it looks.
struct Star {
    Engine::Vector2 Position{0, 0}; ///< From the middle of the cloud's bottom edge.
    float Scale = 1;
    Engine::Quaternion Rotation{1, 0, 0, 0};
    float Alpha = 0;
};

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
    void Place(Star& star, float progress, bool& turning) const {
        star.Position = StartPos + Distance * Engine::Vector2(std::pow(progress, DriftExponent), progress);
        star.Scale = StartScale + (Swells ? 0.5f * Arch(progress) : (EndScale - StartScale) * progress);
        if (!turning) {
            return;
        }
        // A star that does not spin keeps its rotation from the frame in which setting it again left it as it was, to the bit.
        const Engine::Quaternion before = star.Rotation;
        const float degrees = Engine::ToEuler(star.Rotation).z + Engine::Scene::Current().DeltaTime() * SpinPerSec;
        star.Rotation = Engine::FromEuler(Engine::WithEulerZ(star.Rotation, degrees));
        turning = SpinPerSec != 0 || !Engine::SameBits(before, star.Rotation);
    }
};

} // namespace

/// The cloud's stars, each a quad of the sprite where and as it stands, all in one mesh in world space.
class Stars::Drawing final : public QdMaskableGraphic {
public:
    Drawing() { SetPointerTarget(false); }

    void SetSprite(const Games::Sprite& value) { sprite = value; }
    std::size_t Count() const { return stars.size(); }
    void Add() {
        stars.reserve(StarCount);
        stars.emplace_back();
        InvalidateMesh();
    }
    /// For a change, which the mesh takes in before the frame is drawn.
    Star& Change(int index) {
        changed = true;
        return stars[index];
    }
    float Alpha(int index) const { return stars[index].Alpha; }

    /// Its vertices are placed in world space as they are filled in.
    Engine::Matrix4x4 MeshToWorld() const override { return Engine::Matrix4x4(1); }

private:
    void OnAttach() override { ListenTo(Engine::FramePhase::LateFrame); }
    /// Its late pass did not look at the cloud while it was not running, and the cloud may have moved meanwhile.
    void OnStartRunning() override { InvalidateMesh(); }

    void OnLateFrame(float) override {
        if (std::exchange(changed, false) || !placedBy || !Engine::SameBits(*placedBy, Transform().LocalToWorld())) {
            InvalidateMesh();
        }
    }

    void FillMesh(Engine::Mesh& mesh) override {
        static const auto triangles = TrianglesWinder::Clockwise(2, 2);
        const Engine::Transform& cloud = Transform();
        placedBy = cloud.LocalToWorld();

        // The quad that an image of the sprite fills, in its own space.
        const Engine::Vector2 size = sprite.Rect.Size();
        const auto corners = VerticesBuilder::BuildQuad(size, -StarPivot);
        Engine::Mesh quad;
        QdGraphicRenderer::PopulateMesh(quad, corners, triangles, UvBuilder::Build(sprite.Rect, TextureBaseSize()),
                                        Engine::Color::White);

        const Engine::Vector2 anchor = cloud.AnchorPointOf(StarAnchor, StarAnchor, StarPivot);
        mesh.Vertices.resize(stars.size() * quad.Vertices.size());
        mesh.Indices.resize(stars.size() * quad.Indices.size());
        Engine::Vertex* to = mesh.Vertices.data();
        std::uint32_t* toIndex = mesh.Indices.data();
        for (const Star& star : stars) {
            // Each corner moved by the star's matrix in the world, as drawing an image of it would move it.
            const Engine::PointMover toWorld(*placedBy,
                                             Engine::Transform::LocalMatrix(star.Rotation, {star.Scale, star.Scale, 1},
                                                                            Engine::Vector3(anchor + star.Position, 0)));
            const Engine::Color tint = Engine::Color::White.WithAlpha(star.Alpha);
            const auto first = static_cast<std::uint32_t>(to - mesh.Vertices.data());
            Engine::CopyVertices(quad.Vertices, to);
            for (const Engine::Vertex& corner : quad.Vertices) {
                toWorld.Move(corner.Position, to->Position);
                to->Tint = tint;
                ++to;
            }
            toIndex = std::ranges::transform(quad.Indices, toIndex, [first](std::uint32_t index) { return first + index; }).out;
        }
    }

    Games::Sprite sprite;
    std::vector<Star> stars;
    std::optional<Engine::Matrix4x4> placedBy;
    bool changed = false;
};

Ref<Stars> Stars::Create(const CreateArgs& args) {
    auto cloud = Control::Create<Stars>(args.Control);
    cloud->drawing = cloud->Owner().AddComponent<Drawing>();
    cloud->drawing->SetSprite(args.Sprite);
    // The stars fade alone: in one material they are drawn in one call, though each has its own alpha.
    cloud->drawing->SetMaterial(CreateFadableMaterial(cloud, args.Texture));
    return cloud;
}

bool Stars::MakeStars(std::size_t count) {
    for (std::size_t made = 0; made < count && drawing->Count() < StarCount; ++made) {
        drawing->Add();
    }
    return drawing->Count() == StarCount;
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

    /// Each star from its alpha as the fade starts.
    struct Fade {
        Drawing* Stars;
        int Index;

        float Start() const { return Stars->Alpha(Index); }
        float End() const { return 0; }
        void Update(const TweenStep<float>& step) const { Stars->Change(Index).Alpha = step.Value; }
    };
    IPromise<> fade;
    for (int index = 0; index < static_cast<int>(StarCount); ++index) {
        fade = ValueTweenBehaviour<float, Fade>::Run(Owner(), KindOf("StarFade", index), 0.3f, {drawing.Get(), index}, {});
    }
    return fade;
}

IPromise<> Stars::Animate_Star(int index, int maxHeight) {
    while (running) {
        const Flight flight = Flight::Draw(index, maxHeight);
        auto fly = [this, index, flight, turning = true](float progress) mutable {
            Star& star = drawing->Change(index);
            if (running) {
                star.Alpha = 0.7f * Flight::Arch(progress);
            }
            flight.Place(star, progress, turning);
        };

        fly(0);
        co_await Tween(flight.Distance.y / flight.Speed, fly, 0, 1, {.Kind = KindOf("StarFlight", index)});
    }
}

} // namespace Quandrel::Games::Vtx
