/*
 * Registers the match screen and makes its view, giving it a container for props, a factory of
 * umpire messages and the GUI's audio listener.
 */
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Game/Hud/UmpireMessageFactory.h"
#include "Presentation/Game/MatchPresenter.h"
#include "Presentation/Game/MatchView.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"

namespace Quandrel::Games::Vtx {

namespace {

class MatchScreen final : public ScreenOf<MatchView> {
    Ref<MatchView> CreateView(View::CreateArgs args) override {
        return View::Create<MatchView>(args, CreatePropContainer(), Make<UmpireMessageFactory>(Resolve<ScreenManager>()),
                                       Resolve<IGuiAudioListener>());
    }
};

// Nothing calls this by name: its construction during static initialisation registers the screen.
const ScreenRegistration<MatchScreen> Registration;

} // namespace

} // namespace Quandrel::Games::Vtx
