#include "Presentation/Game/Hud/UmpireMessageFactory.h"

#include "Engine/Scene/Scene.h"
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Game/Hud/UmpireMessage.h"
#include "Quandrel.Core/Lifetime/Scope.h"

#include <cmath>
#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace Quandrel::Games::Vtx {

namespace {

/// Seconds: long enough that a frame of it is neither the one that asks nor the one that makes.
constexpr float ShortestDelayToPrepareIn = 0.1f;
/// Frames before the one that ends the delay: the frames right after a point are busy with its end, the last ones quiet,
/// and as many of them as a message made ahead takes, a part a frame and one more to make it ready to draw.
constexpr int MadeAheadFrames = UmpireMessage::MostFramesToCreate + 1;

/// Ends in the frame from which a delay started in the same frame has no more than `frames` left, at that frame's rate, so
/// that what is made in them is done in time at any steady frame rate. In the frames just before it, it runs `parts`, one in
/// each, and those that a shorter delay leaves no frame for in the first frame after this one. What a part throws ends it
/// early, kept in `failure`.
Engine::Routine UntilFramesLeft(float delay, int frames, std::vector<UmpireMessage::TextPreparation> parts,
                                std::shared_ptr<std::exception_ptr> failure) {
    // A frame that the delay reaches into only by the rounding of the time summed counts for none.
    constexpr float Rounding = 1e-3f;
    return [delay, frames, parts = std::move(parts), failure = std::move(failure), prepared = std::size_t{0}, elapsed = 0.0f,
            isFirstStep = true]() mutable {
        // As for a wait, the frame of the call never counts.
        if (std::exchange(isFirstStep, false)) {
            return true;
        }
        const float frameTime = Engine::Scene::Current().DeltaTime();
        elapsed += frameTime;
        const float framesLeft = std::ceil((delay - elapsed) / frameTime - Rounding);
        try {
            for (; prepared < parts.size() && framesLeft <= static_cast<float>(frames + parts.size() - prepared); ++prepared) {
                parts[prepared]();
            }
        } catch (...) {
            *failure = std::current_exception();
            return false;
        }
        return framesLeft > static_cast<float>(frames);
    };
}

class UmpireMessageView final : public ViewOf<UmpireMessageModel> {
public:
    /// `ahead`: made in quiet frames before it is pushed, a part in each, rather than all in the frame before.
    explicit UmpireMessageView(bool ahead) : ahead(ahead) {}

    void Build() override {
        message = UmpireMessage::Create({.Parent = this}, *model);
        // The screen is pushed in the next frame, which starts the entrance and draws the message for the first time.
        PrepareToDraw();
    }

    Task<> BuildOverFrames() override {
        if (!ahead) {
            Build();
            co_return;
        }
        message = co_await UmpireMessage::CreateOverFrames({.Parent = this}, *model, [this] { return NextBuildFrame(); });
        co_await NextBuildFrame();
        PrepareToDraw();
    }

    IPromise<> Open() {
        SetInteractive(false);
        SetVisible(true);
        return message->AnimateIn();
    }

private:
    bool ahead;
    Ref<UmpireMessage> message;
};

class UmpireMessageScreen final : public ScreenOf<UmpireMessageView> {
    Ref<UmpireMessageView> CreateView(View::CreateArgs args) override {
        return View::Create<UmpireMessageView>(args, Resolve<ScreenManager>()->IsMadeAhead(*this));
    }

    Task<> OnOpen(bool) override {
        co_await view->Open();
        Close();
    }
};

const ScreenRegistration<UmpireMessageScreen> Registration;

/// Pushes a message made ahead once `due` has ended, as one asked for then would be, and opens it; one never pushed goes.
template <class Due>
Task<> OpenWhenDue(Ref<ScreenManager> screens, Ref<Screen> made, Due due) {
    const LocalScope unpushed;
    unpushed->Join([screens, made] { screens->Discard(made); });
    co_await due;

    const Ref<Screen> screen = co_await screens->Push(made);
    co_await screen->Open(false);
}

} // namespace

Task<> UmpireMessageFactory::Create(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay) {
    return Announce(std::move(parent), std::move(model), delay);
}

Task<> UmpireMessageFactory::CreateAfter(Ref<Control> parent, UmpireMessageModel model, Task<> before) {
    return Announce(std::move(parent), std::move(model), std::move(before));
}

Task<> UmpireMessageFactory::Announce(Ref<Control> parent, UmpireMessageModel model, When when) {
    if (!model.Wipe) {
        return ShowMessage(parent, std::move(model), std::move(when));
    }

    const QdTaskCompletionSource<> wiped(parent);
    model.OnWiped = [wiped] { wiped.TrySetResult(); };
    ShowWipingMessage(parent, std::move(model), std::move(when)).SurfaceErrors();
    return wiped.Task();
}

Task<> UmpireMessageFactory::ShowMessage(Ref<Control> parent, UmpireMessageModel model, When when) {
    if (Task<>* before = std::get_if<Task<>>(&when)) {
        return ShowAfter(std::move(parent), std::move(model), std::move(*before));
    }
    return ShowAfterDelay(std::move(parent), std::move(model), std::get<std::optional<float>>(when));
}

Task<> UmpireMessageFactory::ShowAfterDelay(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay) {
    const Ref<ScreenManager> screens = screenManager.Lock();
    if (!delay || *delay < ShortestDelayToPrepareIn) {
        if (delay) {
            co_await parent->Wait(*delay);
        }
        const Ref<Screen> screen = co_await screens->Create(std::move(model));
        co_await screen->Open(false);
        co_return;
    }

    // The frame that asks for a message has just ended a point, and the one that would make it lays out all its lines and
    // fills them: the frames right after it are busy with the point's end, so their texts are shaped, a part in each, in the
    // quiet frames before the message is made in those near the end of the delay, while the end of the rally stays in view.
    // It is pushed, made, in the frame that would have made it.
    const IPromise<> waited = parent->Wait(*delay);
    const auto failure = std::make_shared<std::exception_ptr>();
    co_await parent->StartCo(UntilFramesLeft(*delay, MadeAheadFrames, UmpireMessage::TextPreparations(model), failure));
    if (*failure) {
        std::rethrow_exception(*failure);
    }
    co_await OpenWhenDue(screens, co_await screens->CreateAhead(std::move(model)), waited);
}

Task<> UmpireMessageFactory::ShowAfter(Ref<Control> parent, UmpireMessageModel model, Task<> before) {
    const Ref<ScreenManager> screens = screenManager.Lock();
    // Its texts are shaped in the frame after the one that asks, and the message made from the next, while what goes
    // before it plays.
    co_await parent->WaitForNextFrame();
    UmpireMessage::PrepareTexts(model);
    co_await parent->WaitForNextFrame();
    co_await OpenWhenDue(screens, co_await screens->CreateAhead(std::move(model)), std::move(before));
}

/// The match waits for the wipe, so it is told to go on even when the message has failed before it.
Task<> UmpireMessageFactory::ShowWipingMessage(Ref<Control> parent, UmpireMessageModel model, When when) {
    try {
        co_await ShowMessage(parent, model, std::move(when));
    } catch (...) {
        model.OnWiped();
        throw;
    }
}

} // namespace Quandrel::Games::Vtx
