#pragma once

#include "Engine/Scene/Component.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Ioc/Container.h"

#include <chrono>
#include <optional>
#include <string>

namespace Quandrel::Games::Vtx {

/// Prints a line when the first frame has been shown, and the frame rate under each screen when it gives way to the next.
/// tools/measure reads them.
class TimingsPrinter final : public Engine::Component {
public:
    explicit TimingsPrinter(Task<Ref<Container>> launch);

private:
    using Clock = std::chrono::steady_clock;

    /// The frames shown since a screen came on top.
    struct Spell {
        std::string Screen;
        Clock::time_point Start;
        int Frames = 0;
        Clock::duration LongestFrame{};
    };

    void OnEndOfFrame() override;
    void OnDestroy() override { EndSpell(); }
    void EndSpell() const;
    std::string TopScreen() const;

    Task<Ref<Container>> launch;
    std::optional<Spell> spell;
    Clock::time_point lastFrame;
};

} // namespace Quandrel::Games::Vtx
