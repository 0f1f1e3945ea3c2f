#pragma once

#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Game/Hud/IUmpireMessageFactory.h"

#include <variant>

namespace Quandrel::Games::Vtx {

/// Plays each announcement on a short-lived screen of its own, on top of the stack.
class UmpireMessageFactory final : public IUmpireMessageFactory {
public:
    explicit UmpireMessageFactory(const Ref<ScreenManager>& screenManager) : screenManager(screenManager) {}

    Task<> Create(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay = {}) override;
    Task<> CreateAfter(Ref<Control> parent, UmpireMessageModel model, Task<> before) override;

private:
    /// A delay, or what goes before the message.
    using When = std::variant<std::optional<float>, Task<>>;

    Task<> Announce(Ref<Control> parent, UmpireMessageModel model, When when);
    Task<> ShowMessage(Ref<Control> parent, UmpireMessageModel model, When when);
    Task<> ShowAfterDelay(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay);
    /// Makes the message ahead over the frames that `before` takes.
    Task<> ShowAfter(Ref<Control> parent, UmpireMessageModel model, Task<> before);
    Task<> ShowWipingMessage(Ref<Control> parent, UmpireMessageModel model, When when);

    Weak<ScreenManager> screenManager;
};

} // namespace Quandrel::Games::Vtx
