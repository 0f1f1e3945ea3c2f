#pragma once

#include "Engine/Graphics/Camera.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <string_view>

// The hooks into a scene editor. The game runs without one, so they remember what they are told and do nothing else.
namespace Quandrel::Games {

struct NullQdEditorApplication {
    bool isPaused = false;
};

struct NullQdEditorGizmos {
    void DrawFrustum(const Engine::Camera&) const {}
};

struct NullQdEditorWindow {
    /// A new object without content.
    Ref<Object> GetWindow(std::string_view /*assemblyName*/, std::string_view /*windowTypeName*/) const {
        struct Blank final : Object {};
        return Make<Blank>();
    }
};

struct NullQdSelection {
    Weak<Engine::SceneObject> activeSceneObject;
    const int count = 0;
};

struct NullQdEditor final : Object {
    NullQdEditorApplication Application;
    NullQdEditorGizmos Gizmos;
    NullQdSelection Selection;
    NullQdEditorWindow Window;
};

using IQdEditor = NullQdEditor;
using IQdEditorApplication = NullQdEditorApplication;
using IQdEditorGizmos = NullQdEditorGizmos;
using IQdEditorWindow = NullQdEditorWindow;
using IQdSelection = NullQdSelection;

namespace EditorExtensions {

inline void Initialise(const Ref<IQdEditor>&) {}

// Each takes a control, a prop or a scene object.
inline void SelectInEditor(const Ref<Object>&) {}
inline void TrySelectInEditor(const Ref<Object>&, bool /*delayToAllowEditorToCatchUp*/ = false) {}

} // namespace EditorExtensions

} // namespace Quandrel::Games
