#pragma once

#include "Engine/Audio/Sound.h"
#include "Quandrel.Core/Lifetime/Object.h"

#include <span>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Quandrel::Engine {

/// The runtime's sound output, opened when the first sound plays. Headless, or with no sound card, it mixes into memory as frame
/// time passes, so that sounds still end on time.
class AudioDevice final : public Object {
public:
    explicit AudioDevice(bool headless) : wantsSoundCard(!headless) {}
    ~AudioDevice() override;

    /// Does nothing when it is open already.
    void Open();

    /// A buffer of the open mixer, which the caller deletes.
    static unsigned CreateBuffer(const SoundFormat& format, const SoundSamples& samples);

    void Advance(float deltaTime);
    void SetPaused(bool paused);

    /// What the last frame mixed into memory: left and right in turn, from -1 to 1.
    std::span<const float> LastMix() const { return mix; }

private:
    bool TryUse(ALCdevice_struct* opened, const int* attributes);

    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
    std::vector<float> mix;
    double unmixedFrames = 0;
    bool wantsSoundCard;
    bool hasSoundCard = false;
};

} // namespace Quandrel::Engine
