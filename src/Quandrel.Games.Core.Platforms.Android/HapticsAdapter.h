#pragma once

#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core.Engine/IO/Haptics.h"
#include "Quandrel.Games.Core.Platforms.Android/AndroidBridge.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Quandrel::Games {

/// Vibrates through the plug-in, on a thread of its own because the call is slow. Pulses that pile up merge into the last.
class HapticsAdapter final : public QdBase, public IHapticsAdapter, public IHapticGenerator {
public:
    HapticsAdapter(const Ref<IScope>& scope, const Ref<IAndroidBridge>& bridge);

    Ref<IHapticGenerator> CreateGenerator() override { return this; }
    void Disable() override { enabled = false; }
    void Enable() override { enabled = true; }

    void Fire(float intensity) override;
    void Prepare() override {}

private:
    void OnDispose() override;

    void Work(const std::stop_token& stop);
    std::optional<float> AwaitPulse(const std::stop_token& stop);

    Ref<IAndroidObject> instance;
    bool enabled = false;

    std::mutex mutex;
    std::condition_variable_any wakeUp;
    std::optional<float> pendingIntensity;
    std::jthread thread;
};

} // namespace Quandrel::Games
