#pragma once

#include "Engine/Platform/FrameTally.h"
#include "Engine/Scene/Component.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Ioc/Container.h"
#include "Quandrel.Core/Lifetime/Scope.h"

#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

/// Prints a line when the first frame has been shown, and the frame rate under each screen when it gives way to the next.
/// The time spent in the background counts for nothing. tools/measure reads them.
class TimingsPrinter final : public Engine::Component {
public:
    explicit TimingsPrinter(Task<Ref<Container>> launch);

private:
    using Clock = Engine::FrameTally::Clock;

    /// The frames shown since a screen came on top.
    struct Spell {
        std::string Screen;
        Engine::FrameTally Tally;
    };

    void OnEndOfFrame() override;
    void OnDestroy() override;
    void OnPauseChanged(bool isPaused);
    void EndSpell() const;
    std::string TopScreen() const;

    Task<Ref<Container>> launch;
    std::optional<Spell> spell;
    Ref<Scope> subscriptions = Make<Scope>();
};

} // namespace Quandrel::Games::Vtx
