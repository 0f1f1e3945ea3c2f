/*
 * Builds markers from primitive shapes, keeps them in a shared locator while they live, and
 * reports when they move. Initialise has to run before the first Create, because Build adds the
 * marker to that locator. Colours are kept apart from the material, so that selecting a marker can
 * change what is drawn and deselecting can bring its own colour back.
 */
#include "Quandrel.Games.Core.Engine/Diagnostics/DebugMarker.h"

#include "Engine/Graphics/MeshGraphic.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <utility>

namespace Quandrel::Games {

namespace {

Ref<EngineDebugMarkerLocator> sharedLocator;

} // namespace

void DebugMarker::Initialise(const Ref<IScope>& scope, Ref<EngineDebugMarkerLocator> locator) {
    sharedLocator = std::move(locator);
    scope->Join([] { sharedLocator = nullptr; });
}

void DebugMarker::Create(const CreateArgs& args) {
    const PropArgs placement{.Name = args.Name,
                             .Parent = args.Parent,
                             .Enabled = args.Enabled,
                             .LocalScale = ToEngine(args.Scale),
                             .LocalPos = ToEngine(args.LocalPos)};
    Prop::Create<DebugMarker>(placement, Engine::CreatePrimitive(args.PrimitiveType))->Build(args);
}

void DebugMarker::Clone(const Ref<IDebugMarker>& src, const Ref<IDebugMarker>& dst) {
    const Ref<DebugMarker> from = src.As<DebugMarker>();
    const Ref<DebugMarker> to = dst.As<DebugMarker>();
    // The casts give null for another kind of marker, and a disposed one counts the same: the call
    // is logged and nothing is copied.
    if (!from || !to || from->IsDisposed() || to->IsDisposed()) {
        QdLog::Debug("Trying to copy to/from a non-DebugMarker instance. Ignoring.");
        return;
    }

    to->Meta = from->Meta;
    to->ColorOnSelect = from->ColorOnSelect;
    to->initialPos = from->initialPos;
    to->originalColor = from->originalColor;
    to->tag = from->tag;
    // The two markers may have different parents, so the place is carried over in world space.
    to->SetWorldPos(from->WorldPos());
}

QdVector3 DebugMarker::Position() const {
    return ToQdVector3(LocalPos());
}

void DebugMarker::SetPosition(QdVector3 position) {
    SetLocalPos(ToEngine(position));
}

void DebugMarker::SetColor(Engine::Color color) {
    originalColor = color;
    // Draws the new colour at once, which also means that a selected marker loses its selection
    // colour.
    Deselect();
}

IDebugMarker& DebugMarker::Show(QdVector3 position) {
    Enable();
    SetPosition(position);
    return *this;
}

void DebugMarker::Reset() {
    SetPosition(initialPos);
    Deselect();
}

void DebugMarker::Build(const CreateArgs& args) {
    // The material comes first, since SetColor below already draws with it.
    material = QdMaterial::Create(this, ShaderStore::ColorConstant_MultFAlpha());
    Owner().GetComponent<Engine::MeshGraphic>()->SetDrawMaterial(material->Material());
    SetColor(args.Color);
    ColorOnSelect = args.ColorOnSelect.value_or(args.Color);

    initialPos = args.LocalPos;
    onPosChanged = args.OnPosChanged;
    tag = args.Tag;
    ListenTo(Engine::FramePhase::LateFrame);

    sharedLocator->Add(this);
    // The lambda holds the locator itself, so a marker that outlives the scope given to Initialise
    // is still removed from the locator it was added to, although sharedLocator is null by then.
    Join([this, locator = sharedLocator] { locator->Remove(this); });
}

void DebugMarker::OnLateFrame(float) {
    // The comparison is with the previous late frame, so several moves within one frame are
    // reported as one.
    const QdVector3 oldPos = std::exchange(lastPos, Position());
    if (!lastPos.RoughlyEquals(oldPos, 5)) {
        onPosChanged(lastPos, oldPos);
    }
}

} // namespace Quandrel::Games
