/*
 * Runs presenters' actions and screen changes without making the caller wait, and turns their
 * failures into log entries, handlers or a restart of the app. The `Try` pair serves arbitrary
 * actions; popups, top-screen replacements and navigations each go through a coroutine that
 * catches what the screen manager throws. The public and protected entry points start such a
 * coroutine and surface whatever still escapes it, such as an exception from a handler. Most
 * failure paths end in `RestartAppOnError`, which locks the view before it shows the box.
 */
#include "Presentation/Frame/Presenter.h"

#include "Application/Messages/LifecycleMessages.h"
#include "Presentation/Frame/MessageBoxes.h"
#include "Presentation/Frame/PopupScreen.h"
#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Frame/ScreenRegistry.h"
#include "Quandrel.Core/Text/Strings.h"
#include "Quandrel.Games.Core/Messaging/MessageBus.h"

namespace Quandrel::Games::Vtx {

void PresenterBase::BindView(Ref<VtxView> view) {
    // Set before `OnBind`, so that an override can already lock the view or start a navigation,
    // both of which use it.
    rootView = std::move(view);
    OnBind();
}

void PresenterBase::DisableTouchInput() {
    rootView->DisableTouchInput();
}

void PresenterBase::EnableTouchInput() {
    rootView->EnableTouchInput();
}

Ref<MessageBus> PresenterBase::MessageBus() const {
    return Resolve<Games::MessageBus>();
}

Ref<ScreenManager> PresenterBase::ScreenManager() const {
    return Resolve<Vtx::ScreenManager>();
}

// Covers only what the action does before it returns; an action that goes on asynchronously needs
// `TryAsync`.
void PresenterBase::Try(const Action& action, const TryOptions& options) {
    try {
        action();
    } catch (...) {
        HandleException(std::current_exception(), options);
    }
}

void PresenterBase::TryAsync(Callback<Task<>(const Ref<IScope>&)> action, TryOptions options) {
    RunAction(std::move(action), std::move(options)).SurfaceErrors();
}

Task<> PresenterBase::RunAction(Callback<Task<>(const Ref<IScope>&)> action, TryOptions options) {
    // Declared outside the `try`, so the scope also outlives the handlers in the catch blocks. The
    // action gets a reference to it and must not count on it after its task ends.
    const LocalScope scope;
    try {
        co_await action(scope);
    } catch (const OperationCanceledException&) {
        // Without `OnTaskCanceled` a cancellation counts as any other error: it goes to `OnError`,
        // and if that is missing too, it restarts the app.
        options.OnTaskCanceled ? options.OnTaskCanceled() : HandleException(std::current_exception(), options);
    } catch (...) {
        HandleException(std::current_exception(), options);
    }
}

void PresenterBase::HandleException(const std::exception_ptr& exception, const TryOptions& options) {
    // A handler takes over completely: nothing is logged here and the app does not restart.
    if (options.OnError) {
        options.OnError(exception);
    } else {
        QdLog::Error("Unhandled error in Presenter.Try. Restarting app.",
                     {Arg::String("key", IsNullOrWhitespace(options.ErrorLogKey) ? "-" : options.ErrorLogKey),
                      Arg::String("presenter", ShortNameOf(typeid(*this))), Arg::Exception(exception)});
        RestartAppOnError();
    }
}

void PresenterBase::TryOpenPopup(ModelFactory createModel, OpenPopupOptions options) {
    OpenPopup(std::move(createModel), std::move(options)).SurfaceErrors();
}

void PresenterBase::TryOpenPopup(ScreenModel model, OpenPopupOptions options) {
    TryOpenPopup([model] { return model; }, std::move(options));
}

Task<> PresenterBase::OpenPopup(ModelFactory createModel, OpenPopupOptions options) {
    // Stays "-" in the log when making the model or finding its name fails, since no screen is
    // known by then.
    std::string screenName = "-";
    try {
        const ScreenModel model = createModel();
        screenName = ScreenRegistry::NameOf(model.Type());

        const Ref<PopupScreen> popup = (co_await ScreenManager()->Create(model)).As<PopupScreen>();
        // The registry may map the model to a screen that is no popup. The throw lands in the
        // catch below and is handled like a failed opening.
        if (!popup) {
            throw QdInvalidOperationException(screenName + " is no popup.");
        }

        options.BeforeOpen(popup);
        // Joined before `Open`, so a popup that goes while it is still opening reports its result
        // too. The popup is held weakly, as a strong reference in its own callback would keep it
        // alive; the presenter is held strongly, to be there for the callback.
        popup->Join([self = Ref(this), closed = Weak(popup), onClose = options.OnClose] {
            // Run through `Try`, because the catch below no longer guards a callback that runs
            // after this coroutine has ended.
            self->Try([&] { onClose(closed.Lock()->Result()); }, {.ErrorLogKey = "TryOpenPopup.onClose"});
        });
        co_await popup->Open(options.Animate);
    } catch (...) {
        LogScreenError(options.RestartAppOnError ? "Unhandled error in Presenter.TryOpenPopup. Restarting app."
                                                 : "Unhandled error in Presenter.TryOpenPopup. Continuing.",
                       "screen", screenName);
        // Runs after the log entry and before the restart box, whichever way `RestartAppOnError`
        // is set.
        options.OnError();
        if (options.RestartAppOnError) {
            RestartAppOnError();
        }
    }
}

void PresenterBase::TryReplaceTopScreenWith(ModelFactory createModel, Action onClose) {
    ReplaceTopScreen(std::move(createModel), std::move(onClose)).SurfaceErrors();
}

Task<> PresenterBase::ReplaceTopScreen(ModelFactory createModel, Action onClose) {
    std::string screenName = "-";
    try {
        const ScreenModel model = createModel();
        screenName = ScreenRegistry::NameOf(model.Type());

        const Ref<Screen> screen = co_await ScreenManager()->ReplaceTopWith(model);
        // Both branches below use the same guarded action, so an error in `onClose` is logged
        // under one key and restarts the app, however early the screen closed.
        const Action guarded = [self = Ref(this), onClose] { self->Try(onClose, {.ErrorLogKey = "TryOpenScreen.onClose"}); };
        if (screen->IsDisposed()) {
            guarded(); // it closed while it was opening
        } else {
            screen->Join(guarded);
        }
    } catch (...) {
        LogScreenError("Unhandled error in Presenter.TryOpenScreen. Restarting app.", "screen", screenName);
        RestartAppOnError();
    }
}

void PresenterBase::TransitionTo(ScreenModel model, std::optional<Engine::Color> wipeColor, Callback<Task<>()> onScreenWiped) {
    // Locked before the navigation starts, so that a second tap can't start another. Nothing here
    // unlocks the view again, whether the navigation succeeds or not.
    DisableTouchInput();
    const Task<> navigation = ScreenManager()->TransitionTo(model, wipeColor, std::move(onScreenWiped));
    WatchNavigation(navigation, "TransitionTo", ScreenRegistry::NameOf(model.Type())).SurfaceErrors();
}

// The type is passed separately because no model exists yet, while the manager needs the screen's
// kind and the log its name straight away.
void PresenterBase::TransitionMaking(const std::type_info& modelType, ModelFactory makeModel,
                                     std::optional<Engine::Color> wipeColor, Callback<Task<>()> onScreenWiped) {
    DisableTouchInput();
    const Task<> navigation = ScreenManager()->TransitionTo(modelType, std::move(makeModel), wipeColor, std::move(onScreenWiped));
    WatchNavigation(navigation, "TransitionTo", ScreenRegistry::NameOf(modelType)).SurfaceErrors();
}

void PresenterBase::ReplacingAllMaking(const std::type_info& modelType, ModelFactory makeModel) {
    DisableTouchInput();
    const Task<> navigation = ScreenManager()->ReplaceAll(modelType, std::move(makeModel));
    WatchNavigation(navigation, "ReplaceAllScreensWith", ScreenRegistry::NameOf(modelType)).SurfaceErrors();
}

Task<> PresenterBase::WatchNavigation(Task<> navigation, std::string operation, std::string destination) {
    try {
        co_await navigation;
    } catch (const OperationCanceledException&) {
        co_return;
    } catch (...) {
        LogScreenError("Unable to " + operation + ".", "destination", destination);
        RestartAppOnError();
    }
}

// Call it only from within a catch block; elsewhere `std::current_exception` is null and the entry
// would lack its error.
void PresenterBase::LogScreenError(std::string_view message, std::string screenArg, const std::string& screenName) const {
    QdLog::Error(message, {Arg::String("presenter", ShortNameOf(typeid(*this))), Arg::String(std::move(screenArg), screenName),
                           Arg::Exception(std::current_exception())});
}

void PresenterBase::RestartAppOnError() {
    DisableTouchInput();
    // The bus is resolved now and captured alone, so the acknowledgement needs nothing of the
    // presenter.
    MessageBoxes::GeneralError([bus = MessageBus()] { bus->Broadcast(RestartApp{}); });
}

void PresenterBase::FeatureInDevelopment(Action onAcknowledge) {
    MessageBoxes::FeatureInDevelopment(std::move(onAcknowledge));
}

} // namespace Quandrel::Games::Vtx
