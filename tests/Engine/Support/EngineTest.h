#pragma once

#include "Engine/Graphics/Canvas.h"
#include "Engine/Graphics/Graphic.h"
#include "Engine/Platform/Console.h"
#include "Engine/Runtime.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Quandrel.Core/Time/Clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << '(' << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ')';
}

/// Matches a colour whose channels are all within 0.02 of the expected ones.
MATCHER_P(IsColor, expected, "") {
    const Color off = arg + Color(expected) * -1;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) <= 0.02f;
}

/// Matches a vector whose components are all within 0.001 of the expected ones.
MATCHER_P(IsNear, expected, "") {
    for (int axis = 0; axis < arg.length(); ++axis) {
        *result_listener << arg[axis] << ' ';
    }
    return glm::length(arg - expected) <= 0.001f;
}

/// A headless engine on a manual clock, with a root canvas of 390 x 844 units that takes the pointer. Points are given in
/// units from the top left, and glyphs are drawn into an empty atlas. An error on the engine's console fails the test unless it
/// is taken with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(float pixelsPerUnit = 1, bool drawsEveryFrame = false)
        : runtime({.Headless = true, .HeadlessScale = pixelsPerUnit, .DrawEveryFrame = drawsEveryFrame}) {
        // The game draws all its text into one atlas for as long as it runs; each test starts from an empty one, as where a
        // glyph stands, and which page holds it, depends on every glyph drawn before it.
        GlyphAtlas::Shared() = GlyphAtlas();
        const int guiLayer = Layers::Find("OrthoGui").value();
        guiCamera = SceneObject::Create("GuiCamera")->AddComponent<Camera>();
        guiCamera->Order = 5;
        guiCamera->LayerMask = Layers::MaskOf(guiLayer);

        root = SceneObject::Create("RootCanvas");
        root->SetLayer(guiLayer);
        canvas = root->AddComponent<Canvas>();
        canvas->FitTo(*guiCamera, 844);
        canvas->SetTakesPointer(true);

        Console::SetListener([this](Console::Kind kind, const std::string& message) {
            if (kind >= Console::Kind::Error) {
                errors.push_back(message);
            }
        });
    }

    ~EngineTest() override {
        Console::SetListener(nullptr);
        EXPECT_THAT(errors, testing::IsEmpty());
    }

    void Step(int frames = 1, float deltaTime = Runtime::DefaultFrameTime) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(TimeSpan::FromTicks(std::llround(deltaTime * 1e7)));
            runtime.Step(deltaTime);
        }
    }

    void RunFor(float seconds) { Step(static_cast<int>(std::lround(seconds / Runtime::DefaultFrameTime))); }

    Vector2 ToScreen(Vector2 point) const { return Vector2(point.x, 844 - point.y) * canvas->ScaleFactor(); }

    /// Each of these takes one frame.
    void Press(Vector2 point) { Send(Touch{TouchPhase::Began, ToScreen(point)}); }
    void MoveTo(Vector2 point) { Send(Touch{TouchPhase::Moved, ToScreen(point)}); }
    void Release(Vector2 point) { Send(Touch{TouchPhase::Ended, ToScreen(point)}); }
    void Send(InputEvent event) {
        runtime.Input().Post(std::move(event));
        Step();
    }

    void Tap(Vector2 point) {
        Press(point);
        Release(point);
    }

    void Drag(Vector2 from, Vector2 to, int frames = 10) {
        Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            MoveTo(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
        }
        Release(to);
    }

    /// A new object that covers `area`, counted from its parent's top left; the parent is the root canvas unless given.
    Ref<SceneObject> AddObject(const Rect& area, SceneObject* parent = nullptr) const {
        Ref<SceneObject> object = SceneObject::Create("object", parent ? parent : root.Get());
        object->Transform().SetAnchors({0, 1}, {0, 1});
        object->Transform().SetSizeDelta(area.Size());
        object->Transform().SetAnchoredPosition(area.Center() * Vector2(1, -1));
        return object;
    }

    /// Draws the scene; read it with `At(x, y)` or look at it with `SavePng`.
    Bitmap Capture() { return runtime.Capture(); }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    ManualClock clock;
    Runtime runtime;
    Ref<Camera> guiCamera;
    Ref<SceneObject> root;
    Ref<Canvas> canvas;

private:
    std::vector<std::string> errors;
};

} // namespace Quandrel::Engine
