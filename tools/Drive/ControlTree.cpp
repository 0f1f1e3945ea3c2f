/*
 * Finds what the player can see by walking the scene from its root canvases down. On the way down
 * the visible area shrinks with each clipping object; on the way up each object reports the area
 * it covers, so that parents without a size get one. Positions are flipped and scaled between the
 * engine's pixels from the bottom left and canvas units from the top left.
 */
#include "Drive/ControlTree.h"

#include "Engine/Graphics/Stage.h"
#include "Engine/Input/Handlers.h"
#include "Engine/Input/HitTest.h"
#include "Engine/Runtime.h"
#include "Engine/Text/TextGraphic.h"
#include "Presentation/Bases/Canvases.h"
#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include <glm/common.hpp>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vector2;

float PixelsPerUnit() {
    return Engine::Runtime::Current().Display().Size().y / ReferenceResolution.y;
}

bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // The inner max keeps the size from going negative: for spans 0 to 10 and 20 to 30 both ends
    // become 20, which leaves no area.
    return Rect::Between(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

Rect Union(const Rect& a, const Rect& b) {
    // A rectangle without area is left out, or its position would stretch the result.
    if (!HasArea(a) || !HasArea(b)) {
        return HasArea(a) ? a : b;
    }
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect RectOf(const SceneObject& object) {
    const Rect units = Engine::LocalToScreenRect(object, object.Transform().Rectangle()) / PixelsPerUnit();
    // The upper edge becomes y: with a reference height of 1000, a top at 900 from below lies 100
    // from above.
    return {units.x, ReferenceResolution.y - units.Max().y, units.width, units.height};
}

bool IsDrawn(const SceneObject& object) {
    const Engine::Canvas* const canvas = Engine::CanvasOn(object);
    return object.IsActiveInHierarchy() && (!canvas || canvas->IsRunning());
}

/// A label that has faded out shows nothing, but a control that is clear can still be tapped.
bool IsFadedLabel(const SceneObject& object) {
    const auto* const text = object.GetComponent<Engine::TextGraphic>();
    return text && text->Tint().a <= 0;
}

/// Adds the controls from `object` down and gives its area. One without a size takes that of what is in it.
Rect Collect(SceneObject& object, Rect clip, std::vector<VisibleControl>& controls) {
    // Leaves out everything below the object too.
    if (!IsDrawn(object)) {
        return {};
    }

    const Rect own = RectOf(object);
    if (object.Clips()) {
        // The clip is passed by value, so this narrows it for this object and its descendants but
        // not for its siblings.
        clip = Intersection(clip, own);
    }

    // The area is known only after the children are done, yet the parent belongs before them. If
    // three controls are listed and the children add two, the parent goes in at index 3 and moves
    // them to 4 and 5.
    const std::size_t position = controls.size();
    Rect contents;
    for (const Ref<SceneObject>& child : object.Children()) {
        contents = Union(contents, Collect(*child, clip, controls));
    }

    // An object that has a size but is clipped away entirely does not fall back on its contents.
    const Rect area = HasArea(own) ? Intersection(own, clip) : contents;
    if (HasArea(area) && object.GetComponent<Control>() && !IsFadedLabel(object)) {
        controls.insert(controls.begin() + static_cast<std::ptrdiff_t>(position), {&object, area});
    }
    return Union(area, contents);
}

bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

} // namespace

std::string VisibleControl::Path() const {
    // The order matters: "/RootCanvas/SafeArea/Menu" loses both prefixes and becomes "/Menu".
    return EnsureHasntPrefix(EnsureHasntPrefix(Object->Path(), "/RootCanvas"), "/SafeArea");
}

std::optional<std::string> VisibleControl::Text() const {
    // A tag needs a letter or # after the bracket or its slash, so "<b>Go</b>" reads "Go" while "3
    // < 5" stays as it is.
    static const Regex markup("</?[A-Za-z#][^<>]*>");
    const auto* const text = Object->GetComponent<Engine::TextGraphic>();
    return text ? std::optional(markup.Replace(text->Text(), "")) : std::nullopt;
}

bool VisibleControl::IsTappable() const {
    Engine::Graphic* const hit = Engine::HitTest(ToScreenPoint(Rect.Center()));
    // If something else covers the centre, the graphic that is hit lies outside this object and
    // the test fails.
    return hit && IsWithin(&hit->Owner(), *Object) && Engine::FindHandler<Engine::IPressHandler>(&hit->Owner());
}

std::vector<VisibleControl> VisibleControls() {
    const Rect screen = Rect::Between({0, 0}, Engine::Runtime::Current().Display().Size() / PixelsPerUnit());

    std::vector<VisibleControl> controls;
    for (const Engine::Canvas* canvas : Engine::Stage::Survey().RootCanvases) {
        Collect(canvas->Owner(), screen, controls);
    }
    return controls;
}

std::vector<VisibleControl> VisibleControlsNamed(std::string_view name) {
    // The slash makes whole names match: "Play" finds "/Menu/Play" but not "/Menu/AutoPlay".
    const std::string ending = EnsureHasPrefix(name, "/");
    std::vector<VisibleControl> controls = VisibleControls();
    std::erase_if(controls, [&](const VisibleControl& control) { return !control.Path().ends_with(ending); });
    return controls;
}

Vector2 ToScreenPoint(Vector2 point) {
    return Vector2(point.x, ReferenceResolution.y - point.y) * PixelsPerUnit();
}

} // namespace Quandrel::Games::Vtx::Drive
