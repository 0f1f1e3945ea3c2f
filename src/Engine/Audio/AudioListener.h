#pragma once

#include "Engine/Scene/Component.h"

namespace Quandrel::Engine {

/// The place from which positional sounds are heard. Of several, the one that started running last counts.
class AudioListener final : public Component {
public:
    /// Null when none is running; all sounds are then heard as they are.
    static const AudioListener* Current();

private:
    void OnStartRunning() override;
    void OnStopRunning() override;
};

} // namespace Quandrel::Engine
