/*
 * Fills the static slots through which behaviours, sounds, layouts and props reach their services.
 * Init covers the clock, behaviours, editor and sound; InitControls follows with the GUI and the
 * props, and needs the context's lifetime scope, safe area and root canvas to be set by then. The
 * behaviour and audio slots are cleared by callbacks joined to the scope, while the props are
 * handed the scope itself.
 */
#include "Application/Platform.h"
#include "Client.Platforms.Desktop/Card/CardHost.h"
#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Bases/VtxLayers.h"
#include "Presentation/Bases/VtxProp.h"
#include "Presentation/Frame/FrameSetup.h"
#include "Presentation/Initialisation/Stages.h"
#include "Presentation/Resources/ModelLibrary.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Presentation/Settings/SettingsStore.h"
#include "Presentation/Style/VtxFontSelector.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter2D.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioSource.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/QdEditor.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/LayoutBuilder.h"
#include "Quandrel.Games.Core.Engine/IO/Haptics.h"
#include "Quandrel.Games.Core.Engine/Props/LabelProp.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

namespace {

void InitSound(const InitContext& context) {
    const AudioClipLibrary& clips = *context.AudioClipLibrary;
    // Both wipe clips are retained until the scope ends, not just while one plays.
    for (const auto& clip : {clips.Common_ScreenWipe_In(), clips.Common_ScreenWipe_Out()}) {
        clip->Retain(context.Scope);
    }

    QdAudioSource::Initialise(context.Resolve<IAudioSettings>());
    // The static slot would otherwise hold the audio settings past the end of the scope.
    context.Scope->Join([] { QdAudioSource::Initialise(nullptr); });
    context.Resolve<IMessageBus>()->SubscribeTo<FrameTick>(context.Scope, &QdAudioEmitter2D::OnFrameTick);
}

void InitGui(const InitContext& context, const Ref<IFontSelector>& fontSelector) {
    const auto haptics = context.Resolve<IHapticsAdapter>();
    // The stored choice is applied before CreateGenerator is called, so the frame's generator
    // comes from an adapter that already knows whether to vibrate.
    haptics->SetEnabled(context.Resolve<ISettingsStore>()->Haptics());

    LayoutBuilder::Initialise(context.SafeArea);
    InitialiseFrame(context.Scope, *context.IocLifetimeScope, fontSelector, haptics->CreateGenerator());
    context.Resolve<Desktop::CardHost>()->ShowIn(context.RootCanvas->Owner());
}

void InitProps(const InitContext& context, const Ref<IFontSelector>& fontSelector) {
    Prop::Initialise(context.Scope, {.DefaultLayer = VtxLayers::Default, .AudioPlayer = context.Resolve<QdAudioPlayer>()});
    VtxProp::Initialise(context.Scope, {.Clips = context.AudioClipLibrary,
                                        .Models = context.Resolve<ModelLibrary>(),
                                        .Textures = context.Resolve<TextureLibrary>()});
    LabelProp::Initialise(context.Scope, fontSelector);
}

} // namespace

void STATIC_TYPES::Init(const InitContext& context) {
    // A rejection that nobody takes is a screen leaving in mid-animation.
    Promise<>::Register([] {});

    // The clock counts from when it is first resolved.
    context.Resolve<IMonotonicClock>();

    QdBehaviour::Initialise(context.Resolve<ILifetimeScopeStore>());
    context.Scope->Join([] { QdBehaviour::Initialise(nullptr); });
    EditorExtensions::Initialise(context.Resolve<IQdEditor>());

    InitSound(context);
}

void STATIC_TYPES::InitControls(const InitContext& context) {
    // One selector serves both the frame and the label props, so their text takes its fonts from
    // the same place.
    const auto fontSelector = context.IocLifetimeScope->Create<VtxFontSelector>();
    InitGui(context, fontSelector);
    InitProps(context, fontSelector);
}

} // namespace Quandrel::Games::Vtx
