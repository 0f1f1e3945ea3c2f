/*
 * Gives every control its placement, sounds, bounds and textures, on top of the scene object that
 * owns it. Initialise must run first, since the services it stores are shared by all controls.
 * Place then applies the creation arguments to the object's transform. Bounds are worked out from
 * the children upwards: Bounds asks each child for its LocalBounds, which by default asks for that
 * child's own Bounds. Textures and clips are retained with the control as their scope.
 */
#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"

#include "Engine/Graphics/Canvas.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter2D.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Components/SceneObjectExtensions.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdTexture.h"
#include "Quandrel.Games.Core.Engine/Screen/DeviceScreen.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games {

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Empty until Initialise has run and again once its scope ends. Texts and CurrentLocale use their
// service unchecked, whereas a missing audio player or tap clip just means silence.
Control::Services shared;

} // namespace

void Control::Initialise(const Ref<IScope>& scope, Services services) {
    shared = std::move(services);
    // Drops the references with the scope, as this variable would otherwise hold the services
    // until the program exits.
    scope->Join([] { shared = {}; });
    if (shared.TapAudioClip) {
        shared.TapAudioClip->Retain(scope);
    }
}

TextProvider& Control::Texts() {
    return *shared.TextProvider;
}

Locale Control::CurrentLocale() {
    return shared.LocaleProvider->Current();
}

float Control::SafeAreaMarginTopScaled() {
    return DeviceScreen::Instance()->SafeArea.MarginTopScaled;
}

float Control::SafeAreaMarginBotScaled() {
    return DeviceScreen::Instance()->SafeArea.MarginBottomScaled;
}

Control::Control() = default;
Control::~Control() = default;

void Control::Place(const CreateArgs& args) {
    // The parent comes first, because the layer below is taken from it and the sibling index at
    // the end is a place among its children.
    if (args.Parent) {
        args.Parent->AddChild(Owner(), false);
    }
    SetEnabled(args.Enabled);
    Owner().SetLayer(Owner().Parent() ? Owner().Parent()->Layer() : shared.DefaultLayer.Value);

    tapAudioEnabled = args.TapAudioEnabled;
    tapAudioClip = args.TapAudioClip;
    if (tapAudioClip) {
        tapAudioClip->Retain(this);
    }

    // What the layout leaves out becomes a centred pivot, a zero position and a zero size.
    const Layout layout = args.LayoutOrDefault();
    Transform().SetAnchors(layout.Anchor.Min, layout.Anchor.Max);
    Transform().SetPivot(layout.Pivot.value_or(Pivot::MiddleCenter));
    SetAnchoredPos(layout.AnchoredPosition.value_or(Vector2()));
    SetSizeDelta({layout.Width().value_or(0), layout.Height().value_or(0)});
    Transform().SetLocalEuler(args.Rotation());
    Transform().SetLocalScale(args.Scale());

    if (args.SiblingIndex) {
        SetSiblingIndex(*args.SiblingIndex);
    }
}

void Control::OnDispose() {
    // Routines are stopped while the object they run on still exists.
    StopAllRoutines();
    Owner().Destroy();
}

void Control::PlayAudioClip(const Ref<QdAudioClip>& audioClip, const OneShotOptions& options) {
    if (shared.AudioPlayer) {
        shared.AudioPlayer->Play(audioClip, options);
    }
}

void Control::PlayTapSound() const {
    // The control's own clip replaces the shared one; the enabled flag silences both.
    const Ref<QdAudioClip>& clip = tapAudioClip ? tapAudioClip : shared.TapAudioClip;
    if (tapAudioEnabled && clip) {
        PlayAudioClip(clip);
    }
}

Ref<QdAudioEmitter2D> Control::AddAudioEmitter(const Ref<QdAudioClip>& audioClip, std::optional<float> volume, bool loop) {
    const auto emitter = Make<QdAudioEmitter2D>(this, audioClip);
    emitter->SetLoop(loop);
    emitter->SetVolume(volume.value_or(1));
    return emitter;
}

void Control::AddChild(Engine::SceneObject& child, bool worldPositionStays) {
    child.SetParent(&Owner(), worldPositionStays);
}

Ref<IControlContainer> Control::Parent() const {
    return Owner().Parent() ? Owner().Parent()->GetComponent<IControlContainer>() : nullptr;
}

Ref<View> Control::TryGetView() const {
    return Owner().GetComponentInAncestors<View>();
}

void Control::SetLocalRotEulerZ(float degrees) {
    Transform().SetLocalEuler(Engine::WithEulerZ(Transform().LocalRotation(), degrees));
}

Vector2 Control::ScreenPos() const {
    // Device pixels are divided by the scale factor: at a factor of 2, pixel 300 is position 150.
    return DeviceScreenPos() / DeviceScreen::Instance()->ScaleFactor;
}

Vector2 Control::DeviceScreenPos() const {
    return ScreenPosOf(Owner());
}

Engine::Bounds Control::Bounds() const {
    std::vector<const IBounded*> children;
    // Only direct children are asked, and the deeper ones count through them. Without children the
    // result is the zero box.
    for (const Control* child : GetComponentsInImmediateChildren<Control>()) {
        if (child) {
            children.push_back(child);
        }
    }
    return BoundsHelpers::CreateFrom(children);
}

Engine::Bounds Control::LocalBounds() const {
    const Engine::Bounds bounds = Bounds();
    // Moves the box by the control's position in its parent: centre (1, 0) at position (10, 5)
    // becomes (11, 5). The control's rotation and scale are not applied.
    return {bounds.Center + Vector3(AnchoredPos(), Transform().LocalPosition().z), bounds.Extents};
}

Engine::Bounds Control::ScreenBounds() const {
    const Engine::Bounds bounds = Bounds();
    const Engine::Canvas* canvas = Engine::Canvas::RootOf(Owner());
    // Without a camera there is nothing to project with, so the centre stays at zero and only the
    // extents are given.
    if (!canvas || !canvas->Camera()) {
        return {.Extents = bounds.Extents};
    }

    const Vector3 pixels = canvas->Camera()->WorldToScreenPoint(Transform().PointToWorld(bounds.Center));
    return {pixels / DeviceScreen::Instance()->ScaleFactor, bounds.Extents};
}

Vector2 Control::GetPositionInSpaceOf(const Engine::Transform& target, Vector3 offset) const {
    const Vector3 position = Transform().LocalPosition() + offset;
    // A local position is relative to the parent, so the parent turns it into a world position.
    // Without a parent it is one already.
    return target.VectorToLocal(Owner().Parent() ? Owner().Parent()->Transform().PointToWorld(position) : position);
}

void Control::FillScreen() {
    Engine::SceneObject* const parent = Owner().Parent();
    if (!parent) {
        return;
    }

    // Under the root, the full anchors with no offset and no size delta stretch the control over
    // the root's whole area. Going back to the parent with the world position kept preserves that
    // placement, even when the parent is smaller. A control without a parent is left as it is.
    Owner().SetParent(&Owner().Root(), true);
    Transform().SetAnchors({0, 0}, {1, 1});
    SetAnchoredPos({0, 0});
    SetSizeDelta({0, 0});
    Owner().SetParent(parent, true);
}

std::vector<Ref<QdTexture>> Control::LoadAndRetain(std::vector<Ref<QdTexture>> textures) {
    for (const Ref<QdTexture>& texture : textures) {
        texture->Retain(this);
    }
    return textures;
}

IPromise<std::vector<Ref<QdTexture>>> Control::LoadAndRetain(const std::vector<IPromise<Ref<QdTexture>>>& requests) {
    using Textures = std::vector<Ref<QdTexture>>;
    // With no requests there would be no callback to resolve the result.
    if (requests.empty()) {
        return Promise<Textures>::Resolved();
    }

    Promise<Textures> result;
    // One slot per request, null until its texture arrives, so the order of the requests holds
    // whichever finishes first. Three requests that finish as 2, 0, 1 still give 0, 1, 2. The
    // callbacks share the vector, as they can run after this method has returned.
    const auto textures = std::make_shared<Textures>(requests.size());
    for (std::size_t index = 0; index < requests.size(); ++index) {
        // Holding a reference to the control keeps it alive for as long as the callback exists, so
        // that it can still retain the texture.
        const auto store = [self = Ref(this), result, textures, index](const Ref<QdTexture>& texture) {
            try {
                texture->Retain(self);
                (*textures)[index] = texture;
                // No null slot left means that this was the last texture. A request that fails is
                // logged and leaves its slot null, so the result then stays unresolved.
                if (std::ranges::all_of(*textures, &Ref<QdTexture>::Get)) {
                    result.Resolve(*textures);
                }
            } catch (...) {
                QdLog::Error("Error in Promise.Then for LoadAndRetain:", std::current_exception());
            }
        };
        requests[index].Then(store).Catch(
            [](std::exception_ptr error) { QdLog::Error("Error in Promise.Catch for LoadAndRetain:", error); });
    }
    return result;
}

} // namespace Quandrel::Games
