#include "Engine/Audio/MixingThread.h"

#include "Quandrel.Core/Threading/JobThread.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <atomic>

namespace Quandrel::Engine::MixingThread {

namespace {

constexpr int Channels = 2;

/// Whether a mix is under way. The thread clears it once the mix is in memory, which orders the samples before it.
constinit std::atomic<bool> mixing = false;

} // namespace

void Start(ALCdevice* device, std::span<float> into) {
    // Never stopped, like the decoding thread: a sound let go late in the program's end may still await it.
    static JobThread* const thread = new JobThread("SoundMixing");

    Await();
    mixing.store(true, std::memory_order_relaxed);
    thread->Run([device, into] {
        alcRenderSamplesSOFT(device, into.data(), static_cast<ALCsizei>(into.size() / Channels));
        mixing.store(false, std::memory_order_release);
        mixing.notify_all();
    });
}

void Await() {
    while (mixing.load(std::memory_order_acquire)) {
        mixing.wait(true, std::memory_order_acquire);
    }
}

} // namespace Quandrel::Engine::MixingThread
