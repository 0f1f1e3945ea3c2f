/*
 * Lists the running listeners in the order they started, the last being the current one.
 */
#include "Engine/Audio/AudioListener.h"

#include <vector>

namespace Quandrel::Engine {

namespace {

std::vector<const AudioListener*> runningListeners;

} // namespace

const AudioListener* AudioListener::Current() {
    return runningListeners.empty() ? nullptr : runningListeners.back();
}

void AudioListener::OnStartRunning() {
    runningListeners.push_back(this);
}

void AudioListener::OnStopRunning() {
    // With A, B and C running, stopping C makes B current; stopping A changes nothing.
    std::erase(runningListeners, this);
}

} // namespace Quandrel::Engine
