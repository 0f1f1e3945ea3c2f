/*
 * Registers the tutorial's match screen through a static object, and builds its view with a prop
 * container and the audio listener that the match view inside it needs, its own tap sound switched
 * off.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Tutorial/TutorialMatchPresenter.h"
#include "Presentation/Tutorial/TutorialMatchView.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"

namespace Quandrel::Games::Vtx {

namespace {

class TutorialMatchScreen final : public ScreenOf<TutorialMatchView> {
    Ref<TutorialMatchView> CreateView(View::CreateArgs args) override {
        args.Control.TapAudioEnabled = false;
        return View::Create<TutorialMatchView>(args, CreatePropContainer(), Resolve<IGuiAudioListener>());
    }
};

const ScreenRegistration<TutorialMatchScreen> Registration;

} // namespace

} // namespace Quandrel::Games::Vtx
