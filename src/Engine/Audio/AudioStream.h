#pragma once

#include "Engine/Audio/Sound.h"

#include <deque>
#include <string_view>

namespace Quandrel::Engine {

/// Keeps a voice of the mixer supplied with the next second of a long sound, so that no frame has to decode all of it and it is
/// never in memory whole. The bytes must outlive the stream, and the voice must be deleted before it.
class AudioStream {
public:
    /// Queues the beginning; the caller starts the voice.
    AudioStream(unsigned voice, std::string_view encoded, const SoundFormat& format);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Once in every frame in which the voice is meant to sound.
    void Feed(bool loops);

    bool HasEnded() const { return hasEnded; }

    /// The position in the sound, in seconds.
    float Time() const;

private:
    struct Piece {
        unsigned Buffer;
        int Start; ///< In samples of each channel, as is the end.
        int End;
    };

    /// Gives their number.
    int DropPlayedPieces(bool loops);
    void QueuePiece();

    unsigned voice;
    SoundFormat format;
    Vorbis::Decoder decoder;
    std::deque<Piece> pieces;
    int nextStart = 0;
    bool hasEnded = false;
};

} // namespace Quandrel::Engine
