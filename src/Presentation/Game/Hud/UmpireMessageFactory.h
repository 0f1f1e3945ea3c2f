#pragma once

#include "Presentation/Frame/ScreenManager.h"
#include "Presentation/Game/Hud/IUmpireMessageFactory.h"

namespace Quandrel::Games::Vtx {

/// Plays each announcement on a short-lived screen of its own, on top of the stack.
class UmpireMessageFactory final : public IUmpireMessageFactory {
public:
    explicit UmpireMessageFactory(const Ref<ScreenManager>& screenManager) : screenManager(screenManager) {}

    Task<> Create(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay = {}) override;

private:
    Task<> ShowMessage(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay);
    Task<> ShowWipingMessage(Ref<Control> parent, UmpireMessageModel model, std::optional<float> delay);

    Weak<ScreenManager> screenManager;
};

} // namespace Quandrel::Games::Vtx
