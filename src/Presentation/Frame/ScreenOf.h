#pragma once

#include "Presentation/Frame/PopupScreen.h"
#include "Presentation/Frame/ScreenRegistry.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace Quandrel::Games::Vtx {

/// The screen that shows a `TView`: a popup for a popup's view, else a full screen. It makes the view and its presenter and
/// introduces them to each other and to the model.
template <class TView>
class ScreenOf : public std::conditional_t<std::derived_from<TView, PopupView>, PopupScreen, Screen> {
public:
    using ModelType = TView::ModelType;
    using PresenterType = TView::PresenterType;

    /// Ends when the view has been built, which may take frames; never when the screen goes first.
    Task<> Assemble(Screen::CreateArgs args, ScreenModel screenModel) {
        constexpr bool hasPresenter = !std::same_as<PresenterType, NoPresenter>;

        this->Prepare(args);
        model = screenModel.As<ModelType>();
        if constexpr (hasPresenter) {
            presenter = this->template Construct<PresenterType>();
        }

        view = CreateView(this->PrepareView());
        this->AdoptView(view);
        view->Attach(model, presenter);

        if constexpr (hasPresenter) {
            presenter->Attach(model, view);
        }
        co_await Ref<VtxView>(view)->BuildOverFrames();
        if constexpr (hasPresenter) {
            presenter->ViewBuilt();
        }
        this->OnCreated();
    }

protected:
    /// A screen that chooses between several views, or gives its view more to start from, overrides this.
    virtual Ref<TView> CreateView(View::CreateArgs args) {
        if constexpr (std::is_abstract_v<TView> || !std::is_default_constructible_v<TView>) {
            throw QdInvalidOperationException(this->ClassName() + " must override CreateView.");
        } else {
            return View::Create<TView>(args);
        }
    }

    std::shared_ptr<ModelType> model;
    Ref<PresenterType> presenter;
    Ref<TView> view;
};

/// Makes a screen known under its model's type. The screen's source file defines one.
template <class TScreen>
struct ScreenRegistration {
    ScreenRegistration() {
        const auto create = [](const ControlArgs& args) -> Ref<Screen> { return Control::Create<TScreen>(args); };
        const auto assemble = [](Screen& screen, const Screen::CreateArgs& args, const ScreenModel& model) {
            return static_cast<TScreen&>(screen).Assemble(args, model);
        };
        ScreenRegistry::Add(typeid(typename TScreen::ModelType), {ShortNameOf(typeid(TScreen)), create, assemble});
    }
};

} // namespace Quandrel::Games::Vtx
