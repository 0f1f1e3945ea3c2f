#pragma once

#include "Application/UseCases/UseCaseFactory.h"
#include "Drive/HeadlessGame.h"
#include "Drive/Registry.h"
#include "Presentation/Frame/Screen.h"
#include "Presentation/Frame/ScreenManager.h"

#include <functional>
#include <string>
#include <utility>

namespace Quandrel::Games {
class View;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {
struct UserProfileState;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Drive {

/// An end for a timer to count down to.
DateTime InHours(double hours);

/// What a fixture sets its scene on: the started game, with a profile and a backdrop in place of its screens.
/// Whatever takes frames runs them before it returns.
class Stage {
public:
    explicit Stage(HeadlessGame& game);

    /// Opens the model's screen over the backdrop.
    template <class Model>
    Ref<Screen> Open(Model model) {
        const Ref<Screen> screen = game.Await(Resolve<ScreenManager>()->Create(std::move(model)));
        Show(screen);
        return screen;
    }

    /// An empty view that fills the screen, for a gallery of controls.
    Ref<View> Gallery();

    /// Replaces the player with one of tests/Journeys/Profiles, such as "mid-game", and starts their session.
    void LoadProfile(const std::string& name);

    /// Replaces the player with a changed copy.
    void EditProfile(const std::function<void(UserProfileState&)>& change);

    Ref<UserProfile> Profile() const { return game.Profile(); }
    HeadlessGame& Game() const { return game; }

    template <class Service>
    Ref<Service> Resolve() const {
        return game.Resolve<Service>();
    }

    template <class UseCase>
    Ref<UseCase> Use() const {
        return Resolve<IUseCaseFactory>()->Get<UseCase>();
    }

    /// Makes a model builder, or anything else that takes services.
    template <class T>
    Ref<T> Construct() const {
        return game.Services().Create<T>();
    }

    template <class Builder, class... Args>
    auto BuildModel(Args&&... args) const {
        return Construct<Builder>()->Build(std::forward<Args>(args)...);
    }

    /// Runs until the screens that are on their way are there.
    void Settle();

private:
    void Show(const Ref<Screen>& screen);

    HeadlessGame& game;
    Ref<Screen> backdrop;
};

/// What `open NAME` shows: `const Fixture Shop("Shop", [](Stage& stage) { stage.Open(...); });`
using Fixture = Registered<void(Stage& stage)>;

} // namespace Quandrel::Games::Vtx::Drive
