#include "Engine/Audio/MixingThread.h"

#include "Quandrel.Core/Threading/WorkerThread.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>
#include <thread>

namespace Quandrel::Engine::MixingThread {

namespace {

constexpr int Channels = 2;

/// What the main thread asks for. It writes the fields before the mix starts and the thread reads them after, so the
/// switch of `state` orders them.
struct Mix {
    ALCdevice* Device = nullptr;
    std::span<float> Into;
};

enum State : int { Idle, Mixing };

constinit std::atomic<int> state = Idle;
constinit Mix next;

void Work() {
    WorkerThread::Begin("SoundMixing");
    while (true) {
        state.wait(Idle, std::memory_order_acquire);
        alcRenderSamplesSOFT(next.Device, next.Into.data(), static_cast<ALCsizei>(next.Into.size() / Channels));
        state.store(Idle, std::memory_order_release);
        state.notify_all();
    }
}

} // namespace

void Start(ALCdevice* device, std::span<float> into) {
    // Never joined, like the decoding thread: a sound let go late in the program's end may still await it.
    static const bool started = [] {
        std::thread(Work).detach();
        return true;
    }();
    (void)started;

    Await();
    next = {.Device = device, .Into = into};
    state.store(Mixing, std::memory_order_release);
    state.notify_one();
}

void Await() {
    for (int seen = state.load(std::memory_order_acquire); seen != Idle; seen = state.load(std::memory_order_acquire)) {
        state.wait(seen, std::memory_order_acquire);
    }
}

} // namespace Quandrel::Engine::MixingThread
