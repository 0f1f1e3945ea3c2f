#include "Engine/Audio/AudioDevice.h"

#include "Engine/Platform/Console.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <stdexcept>

namespace Quandrel::Engine {

namespace {

constexpr int LoopbackRate = 8000; // nobody hears it, so the cheapest rate will do
constexpr int LoopbackChannels = 2;

} // namespace

AudioDevice::~AudioDevice() {
    if (device != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
}

void AudioDevice::Open() {
    if (device != nullptr) {
        return;
    }

    if (wantsSoundCard) {
        // Each of the mixer's voices keeps the state of every effect send, and the game has no effects.
        constexpr std::array Attributes{ALC_MAX_AUXILIARY_SENDS, 0, 0};
        hasSoundCard = TryUse(alcOpenDevice(nullptr), Attributes.data());
        if (hasSoundCard) {
            return;
        }
        Console::Write(Console::Kind::Warning, "There is no sound device; the game runs silent.");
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
    if (!TryUse(alcLoopbackOpenDeviceSOFT(nullptr), Format.data())) {
        throw std::runtime_error("Unable to open the sound mixer.");
    }
}

bool AudioDevice::TryUse(ALCdevice* opened, const int* attributes) {
    if (opened == nullptr) {
        return false;
    }

    context = alcCreateContext(opened, attributes);
    if (context == nullptr) {
        alcCloseDevice(opened);
        return false;
    }

    device = opened;
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE); // sources work out their own roll-off
    return true;
}

unsigned AudioDevice::CreateBuffer(const SoundFormat& format, const SoundSamples& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, format.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), format.Frequency);
    return buffer;
}

void AudioDevice::Advance(float deltaTime) {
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

void AudioDevice::SetPaused(bool paused) {
    if (hasSoundCard) {
        paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
    }
}

} // namespace Quandrel::Engine
