#include "Engine/Audio/AudioDevice.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Console.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace Quandrel::Engine {

namespace {

constexpr int LoopbackRate = 8000; // nobody hears it, so the cheapest rate will do
constexpr int LoopbackChannels = 2;

/// The mixer that other threads may make buffers on, which closing waits for.
struct SharedMixer {
    std::mutex Guard;
    std::condition_variable Settled; ///< Told as each opening ends.
    std::uint64_t Serial = 0;        ///< None is open while 0.
    std::uint64_t LastSerial = 0;
    int Openings = 0; ///< Under way on their threads.
};

SharedMixer& TheSharedMixer() {
    static SharedMixer open;
    return open;
}

/// The serial of the mixer that has opened, which other threads may now make buffers on; 0 for one that failed to.
std::uint64_t EndOpening(bool opened) {
    SharedMixer& open = TheSharedMixer();
    const std::lock_guard lock(open.Guard);
    --open.Openings;
    if (opened) {
        open.Serial = ++open.LastSerial;
    }
    open.Settled.notify_all();
    return opened ? open.Serial : 0;
}

} // namespace

AudioDevice::AudioDevice(bool headless) : wantsSoundCard(!headless) {
    {
        SharedMixer& open = TheSharedMixer();
        const std::lock_guard lock(open.Guard);
        ++open.Openings;
    }
    opening = std::async(std::launch::async, &AudioDevice::OpenShared, wantsSoundCard);
}

AudioDevice::~AudioDevice() {
    if (opening.valid()) {
        try {
            TakeOver(opening.get());
        } catch (const std::exception&) {
            return; // there was no mixer to close
        }
    }
    if (device == nullptr) {
        return; // its opening failed when it was taken over
    }
    {
        SharedMixer& open = TheSharedMixer();
        const std::lock_guard lock(open.Guard);
        if (open.Serial == serial) {
            open.Serial = 0;
        }
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

bool AudioDevice::Open() {
    if (device != nullptr) {
        return true;
    }
    if (wantsSoundCard && opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return false;
    }

    TakeOver(opening.get());
    if (wantsSoundCard && !hasSoundCard) {
        Console::Write(Console::Kind::Warning, "There is no sound device; the game runs silent.");
    }
    return true;
}

AudioDevice::Opened AudioDevice::OpenShared(bool wantsSoundCard) {
    Opened opened;
    try {
        opened = OpenMixer(wantsSoundCard);
        alcMakeContextCurrent(opened.Context);
        alDistanceModel(AL_NONE); // sources work out their own roll-off
    } catch (...) {
        EndOpening(false);
        throw;
    }
    // Shared as soon as it is open, so that the decoding thread makes the buffers of the short sounds loaded meanwhile,
    // rather than leaving each to the frame that first plays it once the main thread has taken the mixer over.
    opened.Serial = EndOpening(true);
    return opened;
}

AudioDevice::Opened AudioDevice::OpenMixer(bool wantsSoundCard) {
    if (wantsSoundCard) {
        // Each of the mixer's voices keeps the state of every effect send, and the game has no effects.
        constexpr std::array Attributes{ALC_MAX_AUXILIARY_SENDS, 0, 0};
        if (Opened card = TryUse(alcOpenDevice(nullptr), Attributes.data()); card.Device != nullptr) {
            card.HasSoundCard = true;
            return card;
        }
    }

    constexpr std::array Format{ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                LoopbackRate,
                                ALC_MAX_AUXILIARY_SENDS,
                                0,
                                0};
    const Opened loopback = TryUse(alcLoopbackOpenDeviceSOFT(nullptr), Format.data());
    if (loopback.Device == nullptr) {
        throw std::runtime_error("Unable to open the sound mixer.");
    }
    return loopback;
}

AudioDevice::Opened AudioDevice::TryUse(ALCdevice* opened, const int* attributes) {
    if (opened == nullptr) {
        return {};
    }

    ALCcontext* const created = alcCreateContext(opened, attributes);
    if (created == nullptr) {
        alcCloseDevice(opened);
        return {};
    }
    return {.Device = opened, .Context = created};
}

void AudioDevice::TakeOver(Opened opened) {
    device = opened.Device;
    context = opened.Context;
    hasSoundCard = opened.HasSoundCard;
    serial = opened.Serial;
}

unsigned AudioDevice::CreateBuffer(const SoundFormat& format, const SoundSamples& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Fill(buffer, format, samples);
    return buffer;
}

std::optional<AudioDevice::MadeBuffer> AudioDevice::CreateBufferMeanwhile(const SoundFormat& format,
                                                                          const SoundSamples& samples) {
    SharedMixer& open = TheSharedMixer();
    std::unique_lock lock(open.Guard);
    // Nothing can play before the mixer has opened, so waiting for it delays no sound.
    open.Settled.wait(lock, [&open] { return open.Serial != 0 || open.Openings == 0; });
    if (open.Serial == 0) {
        return std::nullopt;
    }
    return MadeBuffer{.Buffer = CreateBuffer(format, samples), .Mixer = open.Serial};
}

void AudioDevice::DeleteMeanwhile(const MadeBuffer& made) {
    SharedMixer& open = TheSharedMixer();
    const std::lock_guard lock(open.Guard);
    if (made.Mixer != 0 && made.Mixer == open.Serial) {
        alDeleteBuffers(1, &made.Buffer);
    }
}

bool AudioDevice::RefillMeanwhile(const MadeBuffer& made, const SoundFormat& format, const SoundSamples& samples) {
    SharedMixer& open = TheSharedMixer();
    const std::lock_guard lock(open.Guard);
    if (made.Mixer == 0 || made.Mixer != open.Serial) {
        return false;
    }
    Fill(made.Buffer, format, samples);
    return true;
}

void AudioDevice::Fill(unsigned buffer, const SoundFormat& format, const SoundSamples& samples) {
    alBufferData(buffer, format.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), format.Frequency);
}

std::uint64_t AudioDevice::OweStart(AudioSource& source) {
    owedStarts.push_back({.Source = &source, .Number = ++startsOwed});
    return startsOwed;
}

void AudioDevice::JoinOwedStarts() {
    for (const OwedStart& owed : owedStarts) {
        if (const Ref<AudioSource> source = owed.Source.Lock()) {
            source->JoinStart(owed.Number, *this);
        }
    }
    owedStarts.clear();
}

void AudioDevice::Advance(float deltaTime) {
    JoinOwedStarts();
    if (device == nullptr || hasSoundCard) {
        return;
    }

    unmixedFrames += static_cast<double>(deltaTime) * LoopbackRate;
    const auto frames = static_cast<int>(unmixedFrames);
    unmixedFrames -= frames;

    mix.resize(static_cast<std::size_t>(frames) * LoopbackChannels);
    if (frames > 0) {
        alcRenderSamplesSOFT(device, mix.data(), frames);
    }
}

std::span<const float> AudioDevice::LastMix() const {
    return mix;
}

void AudioDevice::SetPaused(bool paused) {
    if (hasSoundCard) {
        paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
    }
}

} // namespace Quandrel::Engine
