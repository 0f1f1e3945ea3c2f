#include "Engine/Audio/AudioStream.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/DecodingThread.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Runtime.h"
#include "Quandrel.Core/Threading/AwaitAwake.h"

#include <AL/al.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

constexpr int PiecesPerSecond = 25;
/// Three seconds, so that two seconds' pieces can be asked for at once with a second still queued.
constexpr int PiecesAhead = 3 * PiecesPerSecond;

/// A sound tends to start with a screen, whose first frames are long ones, so it starts 0.4 s ahead.
constexpr int PiecesAtFirst = 10;
/// Waking the decoding thread costs the main thread about 10 us, far more than queueing a piece does, so a stream that plays
/// wakes it once every two seconds, for a second more of its pieces in the mixer's buffers (about 170 KB of a stereo track).
constexpr int PiecesAskedTogether = 2 * PiecesPerSecond;
/// The pieces that one job of the decoding thread decodes: the rest of an ask follow in a job of their own, posted behind
/// what was asked for meanwhile, so that a short sound loaded then waits for no more than these.
constexpr std::ptrdiff_t PiecesDecodedTogether = 5;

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
    std::optional<AudioDevice::MadeBuffer> Buffer; ///< Holding the samples, when a mixer was open.
    SoundSamples Samples;                          ///< Otherwise.
};

} // namespace

/// The decoder and what it has decoded: the main thread asks for pieces and takes them as they come, and the decoding thread
/// opens the file at the first and decodes them in order, each into a mixer's buffer that the main thread only queues. The
/// buffers of played pieces come back to be filled again there, and are deleted there when the stream has gone.
class AudioStream::Decoding {
public:
    Decoding(std::filesystem::path file, const SoundFormat& format) : file(std::move(file)), format(format) {}
    ~Decoding() {
        for (const AudioDevice::MadeBuffer& spare : spares) {
            AudioDevice::DeleteMeanwhile(spare);
        }
        for (const DecodedPiece& piece : ready) {
            if (piece.Buffer) {
                AudioDevice::DeleteMeanwhile(*piece.Buffer); // decoded after the stream had gone
            }
        }
    }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    /// Handed over to the decoding thread in one job, which wakes it once.
    void Ask(std::vector<Span> spans, const std::shared_ptr<Decoding>& self) {
        asked += std::ssize(spans);
        DecodingThread::PostAfterFrame([self, spans = std::move(spans)] mutable { DecodeFrom(self, std::move(spans), 0); });
    }

    /// The pieces asked for so far.
    std::ptrdiff_t Asked() const { return asked; }

    /// What has been decoded, in order; with `upTo`, once the pieces asked for until that many had been are, and only
    /// those. That wait is awake, as the main thread would begin what follows it with its caches cold.
    std::vector<DecodedPiece> Take(std::optional<std::ptrdiff_t> upTo) {
        if (upTo && decodedCount.load(std::memory_order_acquire) < *upTo) {
            DecodingThread::HandOver(); // what it waits for may have been asked for in this frame
            AwaitAwake([this, end = *upTo] { return decodedCount.load(std::memory_order_acquire) >= end; });
        }
        const std::lock_guard lock(mutex);
        const std::ptrdiff_t count = upTo ? *upTo - taken : std::ssize(ready);
        std::vector<DecodedPiece> pieces(std::make_move_iterator(ready.begin()), std::make_move_iterator(ready.begin() + count));
        ready.erase(ready.begin(), ready.begin() + count);
        taken += count;
        return pieces;
    }

    /// A buffer that no voice holds any more, for a later piece.
    void GiveBack(const AudioDevice::MadeBuffer& buffer) {
        const std::lock_guard lock(mutex);
        spares.push_back(buffer);
    }

    /// Nobody takes any more pieces, so the rest need not be decoded.
    void Abandon() { isAbandoned = true; }

private:
    /// On the decoding thread: a few of the spans from `first`, and the rest in a job posted behind what waits.
    static void DecodeFrom(const std::shared_ptr<Decoding>& self, std::vector<Span> spans, std::ptrdiff_t first) {
        const std::ptrdiff_t end = std::min(first + PiecesDecodedTogether, std::ssize(spans));
        for (std::ptrdiff_t index = first; index < end; ++index) {
            self->Decode(spans[static_cast<std::size_t>(index)]);
        }
        if (end < std::ssize(spans) && !self->isAbandoned) {
            DecodingThread::Post([self, spans = std::move(spans), end] mutable { DecodeFrom(self, std::move(spans), end); });
        }
    }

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
        std::optional<AudioDevice::MadeBuffer> buffer = Buffer(samples);

        const std::lock_guard lock(mutex);
        ready.push_back(
            {.Start = span.Start, .End = span.End, .Buffer = buffer, .Samples = buffer ? SoundSamples() : std::move(samples)});
        decodedCount.fetch_add(1, std::memory_order_release);
    }

    /// On the decoding thread: a spare filled anew, as one of the same size keeps its memory, or else a new one.
    std::optional<AudioDevice::MadeBuffer> Buffer(const SoundSamples& samples) {
        std::optional<AudioDevice::MadeBuffer> spare;
        {
            const std::lock_guard lock(mutex);
            if (!spares.empty()) {
                spare = spares.back();
                spares.pop_back();
            }
        }
        if (spare && AudioDevice::RefillMeanwhile(*spare, format, samples)) {
            return spare;
        }
        return AudioDevice::CreateBufferMeanwhile(format, samples);
    }

    // Only the decoding thread touches these.
    std::filesystem::path file;
    SoundFormat format;
    std::unique_ptr<const Resources::MappedFile> mapped;
    std::optional<Vorbis::Decoder> decoder; ///< From the first piece; it reads the mapped file.
    int position = 0;

    // Only the main thread touches these.
    std::ptrdiff_t asked = 0;
    std::ptrdiff_t taken = 0;

    std::mutex mutex;
    std::vector<DecodedPiece> ready; ///< Under the mutex, as are the spares.
    std::vector<AudioDevice::MadeBuffer> spares;
    std::atomic<std::ptrdiff_t> decodedCount = 0; ///< Of the pieces asked for; written once each is ready.
    std::atomic<bool> isAbandoned = false;
};

AudioStream::AudioStream(unsigned voice, std::filesystem::path file, const SoundFormat& format, bool waits)
    : voice(voice), format(format), decoding(std::make_shared<Decoding>(std::move(file), format)), waits(waits) {
    AskFor(PiecesAtFirst, false);
}

AudioStream::~AudioStream() {
    // The voice has gone, so no piece is held; unmapping the file, freeing the decoder and deleting the buffers take time
    // as well, so they are left to the decoding thread.
    for (const Piece& piece : pieces) {
        Release(piece.Buffer);
    }
    decoding->Abandon();
    DecodingThread::PostAfterFrame([held = std::move(decoding)] {});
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

    // What was asked for in this frame is not waited for in it: the decoding thread begins it as the frame's own work ends.
    if (waits && lastAsked && !lastAsked->IsPast()) {
        owedPieces = decoding->Asked();
    } else {
        QueueDecodedPieces(waits ? std::optional(decoding->Asked()) : std::nullopt);
    }
    // A stream that is owed pieces asks for them in a frame whose end wakes the decoding thread anyway, for another stream's
    // ask or any other job, and so puts off the frame in which it would wake the thread for them alone.
    if (const auto missing = PiecesAhead - std::ssize(pieces) - asked;
        missing >= PiecesAskedTogether || (missing > 0 && DecodingThread::IsHandOverDue())) {
        AskFor(missing, loops);
    }
    StartIfIdle(isIdle);
}

void AudioStream::Join() {
    if (const std::optional<std::ptrdiff_t> upTo = std::exchange(owedPieces, std::nullopt)) {
        QueueDecodedPieces(upTo);
        const int state = Query(voice, AL_SOURCE_STATE);
        StartIfIdle(state == AL_STOPPED || state == AL_INITIAL);
    }
}

void AudioStream::StartIfIdle(bool isIdle) {
    if (isIdle && !pieces.empty()) {
        alSourcePlay(voice);
    }
}

float AudioStream::Time() const {
    const int position = pieces.empty() ? queuedEnd : pieces.front().Start + Query(voice, AL_SAMPLE_OFFSET);
    return static_cast<float>(position % format.Length) / static_cast<float>(format.Frequency);
}

void AudioStream::DropPlayedPieces(bool loops) {
    const auto played = static_cast<std::size_t>(Query(voice, AL_BUFFERS_PROCESSED));
    if (played == 0) {
        return;
    }
    handed.resize(played);
    alSourceUnqueueBuffers(voice, static_cast<ALsizei>(played), handed.data());
    for (std::size_t count = 0; count < played; ++count) {
        const Piece& piece = pieces.front();
        hasEnded |= !loops && piece.End == format.Length;
        Release(piece.Buffer);
        pieces.pop_front();
    }
}

void AudioStream::Release(const AudioDevice::MadeBuffer& buffer) {
    if (buffer.Mixer == 0) {
        alDeleteBuffers(1, &buffer.Buffer);
    } else {
        decoding->GiveBack(buffer);
    }
}

void AudioStream::QueueDecodedPieces(std::optional<std::ptrdiff_t> upTo) {
    const std::vector<DecodedPiece> decoded = decoding->Take(upTo);
    handed.clear();
    handed.reserve(decoded.size());
    for (const DecodedPiece& piece : decoded) {
        // One made for a mixer that has closed since would only be deleted; one decoded while none was open is handed over
        // here, and not used again.
        const bool isMade = piece.Buffer && Runtime::Current().Audio().Owns(*piece.Buffer);
        if (piece.Buffer && !isMade) {
            AudioDevice::DeleteMeanwhile(*piece.Buffer);
        }
        const AudioDevice::MadeBuffer buffer =
            isMade ? *piece.Buffer : AudioDevice::MadeBuffer{.Buffer = AudioDevice::CreateBuffer(format, piece.Samples)};
        handed.push_back(buffer.Buffer);
        pieces.push_back({buffer, piece.Start, piece.End});
        queuedEnd = piece.End;
        --asked;
    }
    if (!handed.empty()) {
        alSourceQueueBuffers(voice, static_cast<ALsizei>(handed.size()), handed.data());
    }
}

void AudioStream::AskFor(std::ptrdiff_t count, bool loops) {
    std::vector<Span> spans;
    spans.reserve(static_cast<std::size_t>(count));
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
        lastAsked.emplace();
        decoding->Ask(std::move(spans), decoding);
    }
}

} // namespace Quandrel::Engine
