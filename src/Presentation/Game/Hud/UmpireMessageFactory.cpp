#include "Presentation/Game/Hud/UmpireMessageFactory.h"

#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Game/Hud/UmpireMessage.h"

namespace Quandrel::Games::Vtx {

namespace {

/// Seconds: long enough that a frame of it is neither the one that asks nor the one that makes.
constexpr float ShortestDelayToPrepareIn = 0.1f;

class UmpireMessageView final : public ViewOf<UmpireMessageModel> {
public:
    void Build() override {
        message = UmpireMessage::Create({.Parent = this}, *model);
        // The screen is pushed in the next frame, which starts the entrance and draws the message for the first time.
        PrepareToDraw();
    }

    IPromise<> Open() {
        SetInteractive(false);
        SetVisible(true);
        return message->AnimateIn();
    }

private:
    Ref<UmpireMessage> message;
};

class UmpireMessageScreen final : public ScreenOf<UmpireMessageView> {
    Task<> OnOpen(bool) override {
        co_await view->Open();
        Close();
    }
};

const ScreenRegistration<UmpireMessageScreen> Registration;

} // namespace

Task<> UmpireMessageFactory::Create(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay) {
    if (!model.Wipe) {
        return ShowMessage(parent, std::move(model), delay);
    }

    const QdTaskCompletionSource<> wiped(parent);
    model.OnWiped = [wiped] { wiped.TrySetResult(); };
    ShowWipingMessage(parent, std::move(model), delay).SurfaceErrors();
    return wiped.Task();
}

Task<> UmpireMessageFactory::ShowMessage(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay) {
    if (delay && *delay >= ShortestDelayToPrepareIn) {
        // The frame that asks for a message has just ended a point, and the one that makes it lays out all its lines: their
        // texts are shaped in a frame between.
        const IPromise<> waited = parent->Wait(*delay);
        co_await parent->WaitForNextFrame();
        UmpireMessage::PrepareTexts(model);
        co_await waited;
    } else if (delay) {
        co_await parent->Wait(*delay);
    }

    const Ref<Screen> screen = co_await screenManager.Lock()->Create(std::move(model));
    co_await screen->Open(false);
}

/// The match waits for the wipe, so it is told to go on even when the message has failed before it.
Task<> UmpireMessageFactory::ShowWipingMessage(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay) {
    try {
        co_await ShowMessage(parent, model, delay);
    } catch (...) {
        model.OnWiped();
        throw;
    }
}

} // namespace Quandrel::Games::Vtx
