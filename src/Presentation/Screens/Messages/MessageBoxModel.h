#pragma once

#include "Presentation/Frame/MessageBox.h"

#include <optional>

namespace Quandrel::Games::Vtx::Screens::Messages {

/// `Close` stands for the close button and for a tap outside the box.
enum class MessageBoxResult { Button1, Button2, Close };

enum class ButtonColor { Blue, Red };

struct ButtonModel {
    Games::Text Text;
    ButtonColor Color = ButtonColor::Blue;
    std::optional<CurrencyType> Currency; ///< Makes it a price button.

    /// In the current language.
    static ButtonModel Standard(MessageBox::Button button);
    static ButtonModel Price(ICurrency price);
};

/// What a message box shows, and who hears of the player's choice.
struct MessageBoxModel {
    MessageBox::Content Content;
    bool AllowModalClose = true;
    std::optional<ButtonModel> Button1; ///< The right-hand or only one.
    std::optional<ButtonModel> Button2; ///< Shown only beside `Button1`.
    bool ShowCloseButton = true;
    bool ShowProgressBar = false;
    MessageBox::Surface Surface;

    /// What the box readies of what follows it, a part in each of its build frames that have the least to make until it
    /// answers that none is left: for a box that waits for an answer that then shows something of its own.
    Callback<bool()> ReadyAhead;

    /// Called at most once. It answers whether the box closes; one that stays takes no more touches.
    Callback<bool(MessageBoxResult)> OnInteraction;

    bool HasTitle() const { return Content.HasTitle(); }
    bool HasBody() const { return Content.HasBody(); }
};

} // namespace Quandrel::Games::Vtx::Screens::Messages
