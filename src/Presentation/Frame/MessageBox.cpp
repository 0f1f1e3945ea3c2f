/*
 * Turns the Ask, Tell, TellPrice and Wait forms into MessageBoxModel screens, made by one shared
 * screen manager. For boxes with buttons, the callbacks in the options are folded into a single
 * reaction, which maps the tapped button or a dismissal to the caller's handlers and answers
 * whether the box closes. Initialise has to come before the first box.
 */
#include "Presentation/Frame/MessageBox.h"

#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Screens/Messages/MessageBoxModel.h"

#include <utility>

namespace Quandrel::Games::Vtx::MessageBox {

namespace {

using Screens::Messages::ButtonModel;
using Screens::Messages::MessageBoxModel;
using Screens::Messages::MessageBoxResult;

Ref<ScreenManager> screens;

// The opening is started but not awaited: the caller gets the screen once it is created, and
// errors of the opening are surfaced separately.
Task<Ref<Screen>> Show(MessageBoxModel model) {
    const Ref<Screen> screen = co_await screens->Create(std::move(model));
    screen->Open(false).SurfaceErrors();
    co_return screen;
}

void ShowNotice(Content content, ButtonModel button, TellOptions options) {
    // OnButtonTapped, when set, takes over the button completely, and its answer decides whether
    // the box stays. Without it, the button and a dismissal both acknowledge and close, differing
    // only in the TellResult.
    const auto react = [options](MessageBoxResult result) {
        const bool isButton = result == MessageBoxResult::Button1;
        if (isButton && options.OnButtonTapped) {
            return options.OnButtonTapped();
        }

        options.OnAcknowledge();
        options.OnResult(isButton ? TellResult::Acknowledge : TellResult::Close);
        return true;
    };

    Show({.Content = std::move(content),
          .AllowModalClose = options.AllowModalClose,
          .Button1 = std::move(button),
          .ShowCloseButton = options.ShowCloseButton,
          .Surface = options.Surface,
          .OnInteraction = react})
        .SurfaceErrors();
}

} // namespace

void Initialise(const Ref<IScope>& scope, Ref<ScreenManager> screenManager) {
    screens = std::move(screenManager);
    scope->Join([] { screens = nullptr; });
}

void Ask(Content content, AskOptions options) {
    const auto react = [options](MessageBoxResult result) {
        if (result == MessageBoxResult::Button1) {
            // With no OnPositiveTap the box closes. OnResult hears Positive even when the handler
            // answers false and the box stays up.
            const bool closes = !options.OnPositiveTap || options.OnPositiveTap();
            options.OnResult(AskResult::Positive);
            return closes;
        }

        // Button2 and a dismissal share OnNegativeTap; only OnResult tells them apart.
        options.OnNegativeTap();
        options.OnResult(result == MessageBoxResult::Button2 ? AskResult::Negative : AskResult::Close);
        return true;
    };

    Show({.Content = std::move(content),
          .Button1 = ButtonModel::Standard(options.PositiveButton),
          .Button2 = ButtonModel::Standard(options.NegativeButton),
          .Surface = options.Surface,
          .OnInteraction = react})
        .SurfaceErrors();
}

void Tell(Content content, TellOptions options) {
    ShowNotice(std::move(content), ButtonModel::Standard(options.Button), options);
}

void TellPrice(Content content, ICurrency price, TellOptions options) {
    ShowNotice(std::move(content), ButtonModel::Price(price), std::move(options));
}

Task<CompleteToken> Wait(Content content, bool showProgressBar, Callback<bool()> readyAhead) {
    const Weak<Screen> box = co_await Show({.Content = content,
                                            .AllowModalClose = false,
                                            .ShowCloseButton = false,
                                            .ShowProgressBar = showProgressBar,
                                            .ReadyAhead = std::move(readyAhead)});
    // The token holds the box weakly, so completing it after the screen is gone does nothing.
    co_return CompleteToken([box] {
        if (const Ref<Screen> screen = box.Lock()) {
            screen->Close();
        }
    });
}

} // namespace Quandrel::Games::Vtx::MessageBox
