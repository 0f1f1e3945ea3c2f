#include "Engine/Graphics/Canvas.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Runtime.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"

#include <benchmark/benchmark.h>

namespace Quandrel::Games {
namespace {

constexpr int RowCount = 40;
constexpr int ButtonsInARow = 10;

/// A long list of buttons, as the shop's and the season pass's are: rows of images, each with a tappable badge over it.
class ButtonRows {
public:
    ButtonRows() : runtime({.Headless = true}) {
        const auto camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
        const auto root = ControlContainer::Create({});
        const auto canvas = root->AddComponent<Engine::Canvas>();
        canvas->FitTo(*camera, 844);
        canvas->SetTakesPointer(true);

        const auto texture = Make<QdTexture>(Engine::Texture::Solid("tile", {0.2f, 0.5f, 1}), 1);
        for (int row = 0; row < RowCount; ++row) {
            const auto panel = ControlContainer::Create({.Parent = root, .Layout = TopLeft().Offset(0, row * -20)});
            for (int column = 0; column < ButtonsInARow; ++column) {
                const auto image = Image::Create({.Control = {.Parent = panel, .Layout = TopLeft().Offset(column * 38, 0)},
                                                  .Size = {{36, 18}},
                                                  .Texture = texture});
                badge =
                    Image::Create({.Control = {.Parent = image}, .Interactable = true, .Size = {{10, 10}}, .Texture = texture});
                badge->Tapped().Add(scope, [](TapEventData) {});
                first = first ? first : badge;
            }
        }
        runtime.Step();
        // The first row is the last to be tried, as the list's first is under the pointer when it rests.
        point = Engine::Vector2(camera->WorldToScreenPoint(first->Transform().WorldPosition()));
    }

    Engine::Vector2 point;
    Ref<Image> first;
    Ref<Image> badge; ///< The last.

private:
    Engine::Runtime runtime;
    LocalScope scope;
};

/// What a tap pays before its handler runs: the hit test of the screen and the search for the handler from the graphic up.
void TapLookUp(benchmark::State& state) {
    const ButtonRows rows;
    if (Engine::HandlerAt<Engine::IPressHandler>(rows.point) != &rows.first->Owner()) {
        state.SkipWithError("The tap misses the badge.");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Engine::HandlerAt<Engine::IPressHandler>(rows.point));
    }
}
BENCHMARK(TapLookUp);

/// The components of a control by one of its interfaces, as handlers and controls ask for them.
void ComponentLookUp(benchmark::State& state) {
    const ButtonRows rows;
    const Engine::SceneObject& object = rows.badge->Owner();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.GetComponent<IInstance>());
        benchmark::DoNotOptimize(object.GetComponent<Engine::IPressHandler>());
        benchmark::DoNotOptimize(object.GetComponent<Engine::Canvas>());
    }
}
BENCHMARK(ComponentLookUp);

struct IPlayerRecord : virtual IScope, virtual IDisposable {
    virtual int Level() const = 0;
};

struct PlayerRecord final : QdBase, IPlayerRecord {
    int Level() const override { return 12; }
};

/// A service behind virtual bases, resolved from a screen's scope as a use case does at every call.
void ServiceLookUp(benchmark::State& state) {
    ContainerBuilder builder;
    builder.RegisterSingleton<PlayerRecord, IPlayerRecord>();
    const Ref<Container> root = builder.Build();
    const Ref<Container> screen = root->BeginLifetimeScope("screen");
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen->Resolve<IPlayerRecord>());
    }
    root->Dispose();
}
BENCHMARK(ServiceLookUp);

} // namespace
} // namespace Quandrel::Games
