#pragma once

#include "Engine/Math/Color.h"
#include "Presentation/Frame/ScreenModel.h"
#include "Presentation/Frame/ServiceAccess.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/IScope.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Quandrel::Games {
class MessageBus;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class PopupScreen;
class ScreenManager;
class VtxView;

/// Who hears of an action's failure. One that nobody takes is logged, and restarts the app through the general-error box.
struct TryOptions {
    Callback<void(std::exception_ptr)> OnError; ///< Any error but a cancellation that `OnTaskCanceled` takes.
    Action OnTaskCanceled;                      ///< `TryAsync` only.
    std::string ErrorLogKey;
};

struct OpenPopupOptions {
    bool Animate = false;
    Callback<void(const Ref<PopupScreen>&)> BeforeOpen;
    Callback<void(const PopupResult&)> OnClose; ///< Also when the popup goes with the whole stack.
    Action OnError;                             ///< When it fails to open, besides the log entry.
    bool RestartAppOnError = true;
};

/// What all presenters share: how an action fails, and how to get to another screen. The caller waits for none of it.
class PresenterBase : public virtual Object, public ServiceAccess {
public:
    /// Makes a screen's model when it is due, so that a failure counts as the opening's.
    using ModelFactory = Callback<ScreenModel()>;

    void DisableTouchInput();
    void EnableTouchInput();

    /// Called by the screen.
    void ViewBuilt() { OnViewBuilt(); }

protected:
    void BindView(Ref<VtxView> view);

    /// Model and view are there, but the view has no controls yet.
    virtual void OnBind() {}
    virtual void OnViewBuilt() {}

    Ref<Games::MessageBus> MessageBus() const;
    Ref<Vtx::ScreenManager> ScreenManager() const;

    void Try(const Action& action, const TryOptions& options = {});

    /// The action may take a scope, which ends once the action and the handlers are done.
    void TryAsync(Callback<Task<>(const Ref<IScope>&)> action, TryOptions options = {});

    template <class Builder, class... Args>
    ModelFactory ModelFrom(Args... args) {
        return [self = Ref(this), args...]() -> ScreenModel { return self->template BuildModel<Builder>(args...); };
    }

    void TryOpenPopup(ModelFactory createModel, OpenPopupOptions options = {});
    void TryOpenPopup(ScreenModel model, OpenPopupOptions options = {});
    void TryReplaceTopScreenWith(ModelFactory createModel, Action onClose = nullptr);

    /// These two lock the view. Without a colour the wipe takes the destination's.
    void TransitionTo(ScreenModel model, std::optional<Engine::Color> wipeColor = {}, Callback<Task<>()> onScreenWiped = nullptr);
    /// The same, with the model made in the next frame, while the wipe closes, rather than beside making the wipe and
    /// the touch's sounds. A failure to make it counts as the transition's.
    template <class Model>
    void TransitionTo(Callback<Model()> makeModel, std::optional<Engine::Color> wipeColor = {},
                      Callback<Task<>()> onScreenWiped = nullptr) {
        TransitionMaking(
            typeid(Model), [makeModel]() -> ScreenModel { return makeModel(); }, wipeColor, std::move(onScreenWiped));
    }
    /// That, with the model that a new `Builder` builds from copies of the arguments.
    template <class Builder, class... Args>
    void TransitionToModelFrom(Args... args) {
        TransitionMaking(typeid(BuiltModel<Builder, Args...>), ModelFrom<Builder>(std::move(args)...), {}, nullptr);
    }
    /// Replaces every screen with one of the model that `makeModel` makes in the next frame, under the still of the screens,
    /// rather than beside taking it and the touch's sounds. A failure to make it counts as the replacement's.
    template <class Model>
    void ReplaceAllScreensWith(Callback<Model()> makeModel) {
        ReplacingAllMaking(typeid(Model), [makeModel]() -> ScreenModel { return makeModel(); });
    }
    /// That, with the model that a new `Builder` builds from copies of the arguments.
    template <class Builder, class... Args>
    void ReplaceAllScreensWithModelFrom(Args... args) {
        ReplacingAllMaking(typeid(BuiltModel<Builder, Args...>), ModelFrom<Builder>(std::move(args)...));
    }

    /// Locks the view and shows the general-error box, whose acknowledgement restarts the app.
    void RestartAppOnError();
    void FeatureInDevelopment(Action onAcknowledge = nullptr);

private:
    template <class Builder, class... Args>
    using BuiltModel = std::remove_cvref_t<decltype(std::declval<Builder&>().Build(std::declval<const Args&>()...))>;

    void TransitionMaking(const std::type_info& modelType, ModelFactory makeModel, std::optional<Engine::Color> wipeColor,
                          Callback<Task<>()> onScreenWiped);
    void ReplacingAllMaking(const std::type_info& modelType, ModelFactory makeModel);
    Task<> RunAction(Callback<Task<>(const Ref<IScope>&)> action, TryOptions options);
    Task<> OpenPopup(ModelFactory createModel, OpenPopupOptions options);
    Task<> ReplaceTopScreen(ModelFactory createModel, Action onClose);
    Task<> WatchNavigation(Task<> navigation, std::string operation, std::string destination);

    void HandleException(const std::exception_ptr& exception, const TryOptions& options);

    /// Logs the exception that is being handled.
    void LogScreenError(std::string_view message, std::string screenArg, const std::string& screenName) const;

    Ref<VtxView> rootView;
};

/// Answers the requests of one screen's view. The container makes it, so its constructor may ask for services.
template <class TModel, class TView>
class Presenter : public PresenterBase {
public:
    /// Called by the screen.
    void Attach(std::shared_ptr<TModel> sharedModel, Ref<TView> boundView) {
        model = std::move(sharedModel);
        view = std::move(boundView);
        BindView(view);
    }

protected:
    std::shared_ptr<TModel> model; ///< The same object as the view's.
    Ref<TView> view;               ///< Also the scope for the presenter's subscriptions.
};

} // namespace Quandrel::Games::Vtx
