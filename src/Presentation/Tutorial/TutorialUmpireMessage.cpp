/*
 * Shows an umpire message in two halves: the message animates in and out, then a wipe comes in and
 * stays until the coach's promise completes. Only then is the caller released and the wipe taken
 * away. The factory starts each message without awaiting it and returns a task that the wiped
 * callback completes.
 */
#include "Presentation/Tutorial/TutorialUmpireMessage.h"

#include "Presentation/Game/Hud/UmpireMessage.h"
#include "Presentation/Game/Hud/UmpireMessageHalftone.h"
#include "Presentation/Gui.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

namespace Quandrel::Games::Vtx {

namespace {

class TutorialUmpireMessage final : public UmpireMessage {
public:
    static Ref<TutorialUmpireMessage> Create(const CreateArgs& args, const Model& model, IPromise<> waitForCoach) {
        const auto message = Control::Create<TutorialUmpireMessage>(args);
        message->Build(args, model);
        message->DressWipe();
        message->waitForCoach = std::move(waitForCoach);
        return message;
    }

    IPromise<> AnimateIn() override {
        sfxAnimateIn->Play();
        AnimateInHalftone(false);
        co_await AnimateInControls(true);
        co_await Wait(1);

        // Not awaited, so the halftone shrinks while the controls animate out.
        imgHalfTone->ScaleTo(0.3f, {.x = 0}, {.Easing = Ease::InSext});
        co_await AnimateOutControls(AudioClipLibrary().Common_HalftoneOut());
        co_await AnimateInWipe();
        co_await IPromise<>(waitForCoach);
        // Called while the wipe is still fully in, so whoever awaits the factory's task can go on
        // before it animates out.
        onWiped();

        co_await Wait(0.11f);
        PlayAudioClip(AudioClipLibrary().Common_HalftoneOut());
        co_await AnimateOutWipe(0);
    }

private:
    /// The coach talks in front of the wipe, so it shows his training hall.
    void DressWipe() {
        // Without a wipe there is nothing to dress, and the hall image is left out.
        if (wipe) {
            Image::Create(
                {.Control = {.Parent = wipe, .Layout = Fill(), .Name = "hall"}, .Texture = TextureLibrary().Tutorial_Hall()});
        }
    }

    Held<IPromise<>> waitForCoach{this};
};

} // namespace

Task<> TutorialUmpireMessageFactory::Create(Ref<Control> parent, UmpireMessageModel model, std::optional<float>) {
    if (model.DisplayScore) {
        model.Message1 = Text::Empty;
        model.Message2 = Text::Empty;
    }

    const QdTaskCompletionSource<> released(parent);
    model.OnWiped = [released] { released.TrySetResult(); };
    // Left running: its errors go to SurfaceErrors, not into the returned task, which ends at the
    // wiped callback rather than with the message.
    Show(parent, std::move(model)).SurfaceErrors();
    return released.Task();
}

Task<> TutorialUmpireMessageFactory::CreateAfter(Ref<Control> parent, UmpireMessageModel model, Task<> before) {
    // If this task fails, its exception leaves here and no message is made.
    co_await before;
    co_await Create(std::move(parent), std::move(model), {});
}

Task<> TutorialUmpireMessageFactory::Show(Ref<Control> parent, UmpireMessageModel model) {
    const auto view = View::Create({.Control = {.Parent = parent, .Name = "TutorialUmpireMessageView"}, .Visible = true});
    co_await TutorialUmpireMessage::Create({.Parent = view}, model, waitForCoach())->AnimateIn();
    view->Dispose();
}

} // namespace Quandrel::Games::Vtx
