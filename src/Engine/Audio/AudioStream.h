#pragma once

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Scene/BegunInFrame.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Quandrel::Engine {

/// Keeps a voice of the mixer supplied with the next second of a long sound, so that it is never in memory whole. The file is
/// opened, decoded and copied into the mixer's buffers on the decoding thread, so that neither the frame that starts the sound
/// nor the ones that follow do any of it: this only queues the buffers on the voice. The voice must be deleted before the
/// stream.
class AudioStream {
public:
    /// Asks for the beginning. The voice starts in the first frame after it has been decoded; with `waits` it starts in the
    /// frame that first feeds it, which waits for what was asked for before, so that a run does not depend on how quickly
    /// the decoding thread was: for what was asked for in that same frame, not in the frame but in `Join`, as the frame's
    /// sound is mixed.
    AudioStream(unsigned voice, std::filesystem::path file, const SoundFormat& format, bool waits);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Once in every frame in which the voice is meant to sound.
    void Feed(bool loops);
    /// Whether the last feeding left the pieces asked for in its frame to `Join`.
    bool IsJoinOwed() const { return owedPieces.has_value(); }
    /// Once the frame's own work has ended, before its sound is mixed: waits for the pieces that the frame's feeding left,
    /// queues them and starts the voice, as the feeding would have.
    void Join();

    bool HasEnded() const { return hasEnded; }

    /// The position in the sound, in seconds.
    float Time() const;

private:
    struct Piece {
        AudioDevice::MadeBuffer Buffer; ///< Of no mixer when it was made here.
        int Start;                      ///< In samples of each channel, as is the end.
        int End;
    };
    class Decoding;

    void DropPlayedPieces(bool loops);
    /// Hands a buffer that no voice holds back to be filled again, or deletes one made here.
    void Release(const AudioDevice::MadeBuffer& buffer);
    /// With `upTo`, waits for the pieces asked for until that many had been, and queues those.
    void QueueDecodedPieces(std::optional<std::ptrdiff_t> upTo);
    void StartIfIdle(bool isIdle);
    void AskFor(std::ptrdiff_t count, bool loops);

    unsigned voice;
    SoundFormat format;
    std::shared_ptr<Decoding> decoding; ///< Shared with the decoding thread.
    std::deque<Piece> pieces;           ///< Queued on the voice.
    std::ptrdiff_t asked = 0;           ///< Pieces asked for and not yet queued.
    int nextStart = 0;                  ///< Of the next piece to ask for.
    int queuedEnd = 0;                  ///< Of the last piece queued.
    bool waits;
    bool hasEnded = false;
    std::optional<BegunInFrame> lastAsked;    ///< When pieces were last asked for.
    std::optional<std::ptrdiff_t> owedPieces; ///< Those asked for in all, up to the feeding that left them to `Join`.
    /// The buffers of the pieces that a frame queues or drops, handed to the voice in one call, as each call takes the
    /// mixer's locks; kept, so that a frame takes no memory for it.
    std::vector<unsigned> handed;
};

} // namespace Quandrel::Engine
