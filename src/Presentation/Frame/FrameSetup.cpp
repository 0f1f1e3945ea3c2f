/*
 * Wires the presentation frame in two steps: RegisterFrame tells the container builder how to make
 * the screen manager and the point-of-sale agent, and InitialiseFrame later resolves services from
 * the finished container and hands them to controls, labels, catalogues and message boxes. The
 * second step resolves the ScreenManager that the first registers, so it needs a container on
 * which RegisterFrame's registrations were made.
 */
#include "Presentation/Frame/FrameSetup.h"

#include "Application/IAnalytics.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Bases/VtxLayers.h"
#include "Presentation/Frame/MessageBox.h"
#include "Presentation/Frame/PointOfSaleAgent.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Gui.h"
#include "Presentation/Style/FontLibrary.h"
#include "Presentation/Texts/VtxTextFormatter.h"
#include "Quandrel.Core/Ioc/ContainerBuilder.h"
#include "Quandrel.Core/Localisation/LocaleManager.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"

#include <utility>

namespace Quandrel::Games::Vtx {

void RegisterFrame(ContainerBuilder& builder, Ref<IControlContainer> canvas, Ref<IPropContainer> world) {
    // The factory keeps its own references to canvas and world, because it can run after this
    // function has returned.
    builder.RegisterSingleton<ScreenManager>([canvas, world](Container& container) {
        return Make<ScreenManager>(&container, canvas, world, container.Resolve<IAnalytics>());
    });
    builder.RegisterSingleton<PointOfSaleAgent>();
}

void InitialiseFrame(const Ref<IScope>& scope, Container& container, Ref<IFontSelector> fontSelector,
                     Ref<IHapticGenerator> hapticGenerator) {
    // One clip library serves both the tap sound of the controls and the catalogues below.
    const auto clips = container.Resolve<AudioClipLibrary>();
    const auto tapAudioClip = clips->Common_ButtonTap();
    tapAudioClip->Retain(scope);

    Control::Initialise(scope, {.DefaultLayer = VtxLayers::OrthoGui,
                                .LocaleProvider = container.Resolve<ILocaleProvider>(),
                                .TextProvider = container.Resolve<TextProvider>(),
                                .AudioPlayer = container.Resolve<QdAudioPlayer>(),
                                .TapAudioClip = tapAudioClip});
    Label::Initialise(scope, std::move(fontSelector), Make<VtxTextFormatter>());
    Catalogues::Initialise(scope, {.AudioClipLibrary = clips,
                                   .BackgroundAudioPlayer = container.Resolve<BackgroundAudioPlayer>(),
                                   .FontLibrary = container.Resolve<FontLibrary>(),
                                   .HapticGenerator = std::move(hapticGenerator),
                                   .TextureLibrary = container.Resolve<TextureLibrary>()});
    // Until this has run, MessageBox has no manager with which to create its screens.
    MessageBox::Initialise(scope, container.Resolve<ScreenManager>());
}

} // namespace Quandrel::Games::Vtx
