#pragma once

#include "Engine/Audio/Sound.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Lifetime/Ref.h"

#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Quandrel::Engine {

class AudioSource;

/// The runtime's sound output. Loading the sound library's backends and making its mixer takes longer than a frame, so
/// that starts on a thread of its own as soon as the device exists, and the first sound loaded or played takes it over. Headless,
/// or with no sound card, it mixes into memory as frame time passes, so that sounds still end on time: at the end of each frame,
/// on the main thread, once the frame's time has been taken. A mix on a thread of its own left the main thread asleep, waiting
/// for it before the next frame, which then began with its caches cold.
class AudioDevice final : public Object {
public:
    explicit AudioDevice(bool headless);
    ~AudioDevice() override;

    /// Whether the mixer is ready for sounds; it is once this has returned true. With a window no frame waits for the
    /// opening, and a sound asked for meanwhile asks again in the next frame. Headless it waits, so that a run of the
    /// driver does not depend on how quickly another thread was. Throws when there is no mixer at all.
    bool Open();

    /// Headless, a sound waits for the work that it needs from another thread, rather than starting when that is done, for
    /// the same reason: for work begun in the same frame, in the mix after it (`OweStart`), so that the frame does not.
    bool WaitsForWork() const { return !wantsSoundCard; }

    /// A buffer of the open mixer, which the caller deletes.
    static unsigned CreateBuffer(const SoundFormat& format, const SoundSamples& samples);

    /// A buffer made on another thread, and the mixer it belongs to.
    struct MadeBuffer {
        unsigned Buffer = 0;
        std::uint64_t Mixer = 0;
    };
    /// On any thread: a buffer of the mixer open now, if one is, or else of the one being opened, which it waits for. It is
    /// the caller's to delete, through `DeleteMeanwhile` unless it has been taken on the main thread, or the mixer's to free
    /// when it closes first.
    static std::optional<MadeBuffer> CreateBufferMeanwhile(const SoundFormat& format, const SoundSamples& samples);
    /// On any thread; nothing when its mixer has closed.
    static void DeleteMeanwhile(const MadeBuffer& made);
    /// On any thread: `Fill` of a buffer made meanwhile that no voice holds, unless its mixer has closed.
    static bool RefillMeanwhile(const MadeBuffer& made, const SoundFormat& format, const SoundSamples& samples);
    /// Whether a buffer made meanwhile is one of this device's.
    bool Owns(const MadeBuffer& made) const { return made.Mixer != 0 && made.Mixer == serial; }
    /// One of this device's buffers, as one made meanwhile, so that it can be deleted on another thread.
    MadeBuffer Made(unsigned buffer) const { return {.Buffer = buffer, .Mixer = serial}; }
    /// Replaces what a buffer that no voice holds has; one of the same size keeps its memory.
    static void Fill(unsigned buffer, const SoundFormat& format, const SoundSamples& samples);

    /// Headless, the start of a sound that needs what the decoding thread began in this frame, which `Advance` joins
    /// before it mixes, in the order owed; the number that the source's start is joined by.
    std::uint64_t OweStart(AudioSource& source);

    /// Without a sound card, mixes the time passed.
    void Advance(float deltaTime);
    void SetPaused(bool paused);

    /// What the last frame mixed into memory: left and right in turn, from -1 to 1.
    std::span<const float> LastMix() const;

private:
    struct Opened {
        ALCdevice_struct* Device = nullptr;
        ALCcontext_struct* Context = nullptr;
        bool HasSoundCard = false;
        std::uint64_t Serial = 0;
    };

    /// On the opening thread: the mixer, made current and shared with the other threads as soon as it is open.
    static Opened OpenShared(bool wantsSoundCard);
    static Opened OpenMixer(bool wantsSoundCard);
    static Opened TryUse(ALCdevice_struct* opened, const int* attributes);
    void TakeOver(Opened opened);
    void JoinOwedStarts();

    struct OwedStart {
        Weak<AudioSource> Source;
        std::uint64_t Number;
    };

    std::future<Opened> opening;
    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
    std::vector<float> mix;
    std::vector<OwedStart> owedStarts;
    std::uint64_t startsOwed = 0;
    double unmixedFrames = 0;
    std::uint64_t serial = 0; ///< Of the mixer, once it is open; none is 0.
    bool wantsSoundCard;
    bool hasSoundCard = false;
};

} // namespace Quandrel::Engine
