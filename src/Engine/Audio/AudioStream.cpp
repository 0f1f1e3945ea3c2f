#include "Engine/Audio/AudioStream.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/DecodingThread.h"
#include "Engine/Platform/Resources.h"

#include <AL/al.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

constexpr int PiecesPerSecond = 25;
constexpr int PiecesAhead = PiecesPerSecond;

/// A sound tends to start with a screen, whose first frames are long ones, so it starts 0.4 s ahead.
constexpr int PiecesAtFirst = 10;
/// Waking the decoding thread costs the main thread more than queueing a piece does, so it is not done in every frame.
constexpr int PiecesAskedTogether = 5;

int Query(unsigned voice, ALenum property) {
    ALint value = 0;
    alGetSourcei(voice, property, &value);
    return value;
}

struct Span {
    int Start;
    int End;
};

struct DecodedPiece {
    int Start;
    int End;
    SoundSamples Samples;
};

} // namespace

/// The decoder and what it has decoded: the main thread asks for pieces and takes them as they come, and the decoding thread
/// opens the file at the first and decodes them in order.
class AudioStream::Decoding {
public:
    Decoding(std::filesystem::path file, const SoundFormat& format) : file(std::move(file)), format(format) {}

    void Ask(std::vector<Span> spans, const std::shared_ptr<Decoding>& self) {
        {
            const std::lock_guard lock(mutex);
            pending += std::ssize(spans);
        }
        DecodingThread::Post([self, spans = std::move(spans)] {
            for (const Span& span : spans) {
                self->Decode(span);
            }
        });
    }

    /// What has been decoded, in order; with `waits`, once all that was asked for has been.
    std::vector<DecodedPiece> Take(bool waits) {
        std::unique_lock lock(mutex);
        if (waits) {
            decoded.wait(lock, [this] { return pending == 0; });
        }
        return std::exchange(ready, {});
    }

    /// Nobody takes any more pieces, so the rest need not be decoded.
    void Abandon() { isAbandoned = true; }

private:
    /// On the decoding thread.
    void Decode(const Span& span) {
        if (isAbandoned) {
            return;
        }
        if (!decoder) {
            // Whole, so that playing on touches no new page and a track takes as much memory however far it has played.
            mapped = Resources::MapFile(file, Resources::Paging::Whole);
            decoder.emplace(mapped ? mapped->Bytes() : std::string_view(), format);
        }
        if (span.Start == 0 && position != 0) {
            decoder->Rewind();
        }
        SoundSamples samples = decoder->Read(span.End - span.Start);
        position = span.End;

        const std::lock_guard lock(mutex);
        ready.push_back({span.Start, span.End, std::move(samples)});
        --pending;
        decoded.notify_all();
    }

    // Only the decoding thread touches these.
    std::filesystem::path file;
    SoundFormat format;
    std::unique_ptr<const Resources::MappedFile> mapped;
    std::optional<Vorbis::Decoder> decoder; ///< From the first piece; it reads the mapped file.
    int position = 0;

    std::mutex mutex;
    std::condition_variable decoded;
    std::vector<DecodedPiece> ready; ///< Under the mutex, as is the count.
    std::ptrdiff_t pending = 0;
    std::atomic<bool> isAbandoned = false;
};

AudioStream::AudioStream(unsigned voice, std::filesystem::path file, const SoundFormat& format, bool waits)
    : voice(voice), format(format), decoding(std::make_shared<Decoding>(std::move(file), format)), waits(waits) {
    AskFor(PiecesAtFirst, false);
}

AudioStream::~AudioStream() {
    for (const Piece& piece : pieces) {
        alDeleteBuffers(1, &piece.Buffer);
    }
    alDeleteBuffers(static_cast<ALsizei>(spareBuffers.size()), spareBuffers.data());

    // Unmapping the file and freeing the decoder take time as well, so they are left to the decoding thread.
    decoding->Abandon();
    DecodingThread::Post([held = std::move(decoding)] {});
}

void AudioStream::Feed(bool loops) {
    // Asked first: a voice that runs dry later still holds played pieces, which starting it again would repeat. One that has
    // not started yet had nothing to play.
    const int state = Query(voice, AL_SOURCE_STATE);
    const bool isIdle = state == AL_STOPPED || state == AL_INITIAL;
    DropPlayedPieces(loops);
    if (hasEnded) {
        return;
    }

    QueueDecodedPieces();
    if (const auto missing = PiecesAhead - std::ssize(pieces) - asked; missing >= PiecesAskedTogether) {
        AskFor(missing, loops);
    }
    if (isIdle && !pieces.empty()) {
        alSourcePlay(voice);
    }
}

float AudioStream::Time() const {
    const int position = pieces.empty() ? queuedEnd : pieces.front().Start + Query(voice, AL_SAMPLE_OFFSET);
    return static_cast<float>(position % format.Length) / static_cast<float>(format.Frequency);
}

void AudioStream::DropPlayedPieces(bool loops) {
    const int played = Query(voice, AL_BUFFERS_PROCESSED);
    for (int count = 0; count < played; ++count) {
        Piece& piece = pieces.front();
        hasEnded |= !loops && piece.End == format.Length;
        alSourceUnqueueBuffers(voice, 1, &piece.Buffer);
        spareBuffers.push_back(piece.Buffer);
        pieces.pop_front();
    }
}

void AudioStream::QueueDecodedPieces() {
    for (const DecodedPiece& piece : decoding->Take(waits)) {
        // Refilling a buffer of the same size spares the mixer making a new one.
        unsigned buffer = 0;
        if (spareBuffers.empty()) {
            buffer = AudioDevice::CreateBuffer(format, piece.Samples);
        } else {
            buffer = spareBuffers.back();
            spareBuffers.pop_back();
            AudioDevice::Fill(buffer, format, piece.Samples);
        }
        alSourceQueueBuffers(voice, 1, &buffer);
        pieces.push_back({buffer, piece.Start, piece.End});
        queuedEnd = piece.End;
        --asked;
    }
}

void AudioStream::AskFor(std::ptrdiff_t count, bool loops) {
    std::vector<Span> spans;
    for (; count > 0 && (loops || nextStart < format.Length); --count) {
        if (nextStart == format.Length) {
            nextStart = 0;
        }
        const int length = std::min(format.Frequency / PiecesPerSecond + 1, format.Length - nextStart);
        spans.push_back({nextStart, nextStart + length});
        nextStart += length;
    }
    if (!spans.empty()) {
        asked += std::ssize(spans);
        decoding->Ask(std::move(spans), decoding);
    }
}

} // namespace Quandrel::Engine
