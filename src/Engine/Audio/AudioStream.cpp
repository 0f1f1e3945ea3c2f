#include "Engine/Audio/AudioStream.h"

#include "Engine/Audio/AudioDevice.h"

#include <AL/al.h>

#include <algorithm>

namespace Quandrel::Engine {

namespace {

constexpr int PiecesPerSecond = 25;
constexpr int PiecesAhead = PiecesPerSecond;

/// A sound tends to start with a screen, whose first frame is a long one. Decoding its first 0.4 s at once would make that
/// frame longer still, so it starts with a few pieces and the next frames decode a few more each, until the stream is that
/// far ahead; after that each frame adds a piece more than it has played.
constexpr int PiecesAtFirst = 2;
constexpr int PiecesWhileCatchingUp = 4;
constexpr int PiecesCaughtUp = 10;

int Query(unsigned voice, ALenum property) {
    ALint value = 0;
    alGetSourcei(voice, property, &value);
    return value;
}

} // namespace

AudioStream::AudioStream(unsigned voice, std::string_view encoded, const SoundFormat& format)
    : voice(voice), format(format), decoder(encoded, format) {
    while (std::ssize(pieces) < PiecesAtFirst) {
        QueuePiece();
    }
}

AudioStream::~AudioStream() {
    for (const Piece& piece : pieces) {
        alDeleteBuffers(1, &piece.Buffer);
    }
}

void AudioStream::Feed(bool loops) {
    // Asked first: a voice that runs dry later still holds played pieces, which starting it again would repeat.
    const bool hasRunDry = Query(voice, AL_SOURCE_STATE) == AL_STOPPED;
    const int played = DropPlayedPieces(loops);
    if (hasEnded) {
        return;
    }

    const auto queued = std::ssize(pieces);
    const auto catchingUp = std::min<std::ptrdiff_t>(PiecesWhileCatchingUp, PiecesCaughtUp - queued);
    const auto wanted = std::min<std::ptrdiff_t>(std::max<std::ptrdiff_t>(played + 1, catchingUp), PiecesAhead - queued);
    for (int count = 0; count < wanted && (loops || nextStart < format.Length); ++count) {
        QueuePiece();
    }
    if (hasRunDry) {
        alSourcePlay(voice);
    }
}

float AudioStream::Time() const {
    const int position = pieces.empty() ? nextStart : pieces.front().Start + Query(voice, AL_SAMPLE_OFFSET);
    return static_cast<float>(position % format.Length) / static_cast<float>(format.Frequency);
}

int AudioStream::DropPlayedPieces(bool loops) {
    const int played = Query(voice, AL_BUFFERS_PROCESSED);
    for (int count = 0; count < played; ++count) {
        Piece& piece = pieces.front();
        hasEnded |= !loops && piece.End == format.Length;
        alSourceUnqueueBuffers(voice, 1, &piece.Buffer);
        alDeleteBuffers(1, &piece.Buffer);
        pieces.pop_front();
    }
    return played;
}

void AudioStream::QueuePiece() {
    if (nextStart == format.Length) {
        decoder.Rewind();
        nextStart = 0;
    }

    const int length = std::min(format.Frequency / PiecesPerSecond + 1, format.Length - nextStart);
    const unsigned buffer = AudioDevice::CreateBuffer(format, decoder.Read(length));
    alSourceQueueBuffers(voice, 1, &buffer);
    pieces.push_back({buffer, nextStart, nextStart + length});
    nextStart += length;
}

} // namespace Quandrel::Engine
