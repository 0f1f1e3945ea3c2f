/*
 * Passes pulses from Fire to one worker thread through a single slot guarded by a mutex. Work
 * sleeps in AwaitPulse until the slot fills, then calls the plug-in with the mutex free, so Fire
 * does not wait for a slow call.
 */
#include "Quandrel.Games.Core.Platforms.Android/HapticsAdapter.h"

#include "Quandrel.Core/Logging/QdLog.h"
#include "Quandrel.Core/Threading/WorkerThread.h"

#include <algorithm>
#include <utility>

namespace Quandrel::Games {

HapticsAdapter::HapticsAdapter(const Ref<IScope>& scope, const Ref<IAndroidBridge>& bridge)
    : QdBase(scope),
      instance(bridge->CreateObject("games.quandrel.core.HapticsAdapter")),
      thread([this](const std::stop_token& stop) { Work(stop); }) {}

void HapticsAdapter::Fire(float intensity) {
    if (enabled) {
        const std::lock_guard lock(mutex);
        pendingIntensity = std::clamp(intensity, 0.0f, 1.0f);
        wakeUp.notify_one();
    }
}

void HapticsAdapter::OnDispose() {
    // The stop request also wakes the wait in AwaitPulse; the join then lasts until a call in
    // progress returns.
    thread.request_stop();
    thread.join();
}

void HapticsAdapter::Work(const std::stop_token& stop) {
    WorkerThread::Begin("HapticsThread");

    while (const std::optional<float> intensity = AwaitPulse(stop)) {
        // An intensity of 0.5 gives 50 and 212, the 212.5 being cut; 0 gives 40 and 170, and 1
        // gives 60 and 255.
        const auto milliseconds = static_cast<std::int64_t>(40 + 20 * *intensity);
        const auto strength = static_cast<std::int32_t>(170 + 85 * *intensity);
        try {
            instance->CallStatic("fire", {milliseconds, strength});
        } catch (...) {
            QdLog::Error("Unable to IHapticGenerator.Fire.", std::current_exception());
        }
    }
}

std::optional<float> HapticsAdapter::AwaitPulse(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    wakeUp.wait(lock, stop, [this] { return pendingIntensity.has_value(); });
    // A stop wins over a waiting pulse, which is then not played.
    return stop.stop_requested() ? std::nullopt : std::exchange(pendingIntensity, std::nullopt);
}

} // namespace Quandrel::Games
