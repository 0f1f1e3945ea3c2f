#include "Engine/Graphics/Canvas.h"
#include "Engine/Runtime.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/ScrollViews.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Quandrel::Games {
namespace {

constexpr int ButtonCount = 100;

/// A headless runtime with a screen's canvas to put controls on.
class Stage {
public:
    void Step() { runtime.Step(); }

protected:
    Stage() : runtime({.Headless = true}) {
        const auto camera = Engine::SceneObject::Create("camera")->AddComponent<Engine::Camera>();
        root = ControlContainer::Create({});
        root->AddComponent<Engine::Canvas>()->FitTo(*camera, 844);
    }

    Engine::Runtime runtime;
    LocalScope scope;
    Ref<ControlContainer> root;
};

/// A row of buttons that swell under the finger, as a popup's are, and a tap's worth of tweens on each of them.
class SwellingButtons : public Stage {
public:
    void Build() {
        for (int i = 0; i < ButtonCount; ++i) {
            const auto button =
                Panel::Create({.Control = {.Parent = root, .Layout = TopLeft().Offset(i % 10 * 40, i / 10 * -40).Size(38, 38)},
                               .Interactable = true});
            ScaleOnTap(button);
            buttons.push_back(button);
        }
    }

    /// What a tap starts on every button: the swell that nobody awaits, and a move and a fade that are awaited.
    void Animate() {
        for (const Ref<Panel>& button : buttons) {
            button->MoveBy(0.2f, {.y = 2});
            button->FadeTo(0.2f, 0.9f);
            button->ScaleTo(0.1f, 1.03f);
        }
    }

    /// What a screen's staggered entrance starts on every button: a wait that is awaited before its next step.
    void Delay() {
        for (const Ref<Panel>& button : buttons) {
            button->Wait(0.2f).Then([] {});
        }
    }

    void Clear() {
        for (const Ref<Panel>& button : buttons) {
            button->Dispose();
        }
        buttons.clear();
    }

private:
    std::vector<Ref<Panel>> buttons;
};

/// Building a hundred buttons that swell on tap, and throwing them away.
void SwellOnTapBuild(benchmark::State& state) {
    SwellingButtons screen;
    for (auto _ : state) {
        screen.Build();
        state.PauseTiming();
        screen.Clear();
        screen.Step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ButtonCount);
}

/// Starts a screen's tweens, `tweens` of them, and runs the frame in which they start, at each iteration.
void AnimateEachFrame(benchmark::State& state, auto& screen, int tweens) {
    for (auto _ : state) {
        screen.Animate();
        screen.Step();
    }
    state.SetItemsProcessed(state.iterations() * tweens);
}

/// Starting three tweens on each of a hundred controls, and the frame in which they start.
void TweenStart(benchmark::State& state) {
    SwellingButtons screen;
    screen.Build();
    AnimateEachFrame(state, screen, ButtonCount * 3);
}

/// Starting a hundred waits, each with a step after it, and the frame in which they start.
void WaitStart(benchmark::State& state) {
    SwellingButtons screen;
    screen.Build();
    for (auto _ : state) {
        screen.Delay();
        screen.Step();
    }
    state.SetItemsProcessed(state.iterations() * ButtonCount);
}

/// Rows that each scroll, with a prop beside them: the tweens between two given values, of a list's scroll, of a prop and of
/// a control, as a screen or a match starts them.
class TweenedRows : public Stage {
public:
    TweenedRows() {
        for (int i = 0; i < RowCount; ++i) {
            rows.push_back(QdScrollViewHorizontal::Create(
                {.Control = {.Parent = root, .Layout = TopLeft().Offset(0, i * -40).Size(390, 38)}, .ContentWidth = 780}));
            props.push_back(EmptyProp::Create({}));
        }
    }

    void Animate() {
        for (int i = 0; i < RowCount; ++i) {
            rows[i]->ScrollTo(0.2f, 0, 100);
            props[i]->Tween(TweenKind::None, 0.2f, [](float) {});
            rows[i]->Tween(0.2f, [](float) {});
        }
    }

    static constexpr int RowCount = 100;

private:
    std::vector<Ref<QdScrollViewHorizontal>> rows;
    std::vector<Ref<EmptyProp>> props;
};

/// Starting a scroll, a prop's tween and a control's tween for each of a hundred rows, and the frame in which they start.
void RangeTweenStart(benchmark::State& state) {
    TweenedRows screen;
    AnimateEachFrame(state, screen, TweenedRows::RowCount * 3);
}

BENCHMARK(SwellOnTapBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(TweenStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaitStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(RangeTweenStart)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Quandrel::Games
