#pragma once

#include "Engine/Scene/Component.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Quandrel::Engine {

/// Readies every shader that the resources hold for drawing, a few in each frame, so that the frame that first shows one
/// need not wait for it to be compiled. A loading screen carries one; what it has not reached when it goes is readied
/// when it is first drawn, as without it. Once all are ready, the device frees what it keeps for compiling them. Without
/// frames drawn one after another it does nothing.
class ShaderPreparation final : public Component {
public:
    bool IsDone() const { return waiting && waiting->empty(); }

private:
    using Clock = std::chrono::steady_clock;

    void OnAttach() override;
    void OnEndOfFrame() override;

    std::optional<std::vector<std::string>> waiting; ///< Listed in the first frame.
    Clock::time_point start;
    Clock::duration spent{};
};

} // namespace Quandrel::Engine
