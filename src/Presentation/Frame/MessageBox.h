#pragma once

#include "Core/Currency.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/IScope.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <vector>

namespace Quandrel::Games {
class Control;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class ScreenManager;

/// The four forms of a message box. Screens use the ready-made boxes of MessageBoxes.h.
namespace MessageBox {

enum class Button { Cancel, Delete, No, Ok, Update, Yes };
enum class Icon { Alert, Bolt, Coach, Cog, Coins, Credits, Gems, Paddle, Stopwatch, Tokens, WiFi };
enum class AskResult { Close, Negative, Positive };
enum class TellResult { Close, Acknowledge };

/// Controls of the screen beneath that show above the blur while the box is open.
using Surface = std::vector<Ref<Control>>;

/// What a box says. An empty title or body is left out.
struct Content {
    Text Header;
    Text Title;
    Text Body;
    MessageBox::Icon Icon = MessageBox::Icon::Paddle;

    bool HasTitle() const { return !Title.IsNullOrWhitespace(); }
    bool HasBody() const { return !Body.IsNullOrWhitespace(); }
};

struct AskOptions {
    Button PositiveButton = Button::Yes;
    Button NegativeButton = Button::No;
    Callback<bool()> OnPositiveTap; ///< Answers whether the box closes.
    Action OnNegativeTap;           ///< Also when the box is dismissed.
    Callback<void(AskResult)> OnResult;
    MessageBox::Surface Surface;
};

struct TellOptions {
    MessageBox::Button Button = MessageBox::Button::Ok;
    bool AllowModalClose = true;
    bool ShowCloseButton = true;
    Action OnAcknowledge; ///< Also when the box is dismissed.
    Callback<void(TellResult)> OnResult;
    Callback<bool()> OnButtonTapped; ///< For the button, in place of the two above. Answers whether the box closes.
    MessageBox::Surface Surface;
};

/// The manager is kept until `scope` ends.
void Initialise(const Ref<IScope>& scope, Ref<ScreenManager> screenManager);

void Ask(Content content, AskOptions options);
void Tell(Content content, TellOptions options);

/// A notice whose button shows a price.
void TellPrice(Content content, ICurrency price, TellOptions options);

/// A box without buttons, which stays until the token is completed. It readies what follows it in its build frames, a
/// part a frame until `readyAhead` answers that none is left.
Task<CompleteToken> Wait(Content content, bool showProgressBar, Callback<bool()> readyAhead = {});

} // namespace MessageBox

} // namespace Quandrel::Games::Vtx
