/*
 * Turns a standard choice or a price into the text, colour and currency that a button shows.
 */
#include "Presentation/Screens/Messages/MessageBoxModel.h"

#include "Quandrel.Games.Core.Engine/Gui/Controls/Control.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

namespace Quandrel::Games::Vtx::Screens::Messages {

ButtonModel ButtonModel::Standard(MessageBox::Button button) {
    using enum MessageBox::Button;
    const TextProvider& texts = Control::Texts();

    switch (button) {
    case Cancel: return {.Text = texts.Get("popup.button.cancel")};
    // The only red one; the others keep the default blue.
    case Delete: return {.Text = texts.Get("popup.button.delete"), .Color = ButtonColor::Red};
    case No: return {.Text = texts.Get("popup.button.no")};
    case Update: return {.Text = texts.Get("popup.button.update")};
    case Yes: return {.Text = texts.Get("popup.button.yes")};
    // Also takes any value without a case of its own.
    default: return {.Text = texts.Get("popup.button.ok")};
    }
}

ButtonModel ButtonModel::Price(ICurrency price) {
    // `N0` groups the digits and drops decimals, so 1500 reads as 1,500 in English.
    return {.Text = Format("{0:N0}", price.Amount), .Currency = price.Type};
}

} // namespace Quandrel::Games::Vtx::Screens::Messages
