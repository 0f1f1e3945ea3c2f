#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioStream.h"
#include "Engine/Audio/DecodingThread.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Support/EngineTest.h"
#include "Quandrel.Core/Async/MainThread.h"

#include <AL/al.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace Quandrel::Engine {
namespace {

class AudioStreamTest : public EngineTest {
protected:
    /// A stream of the arena's loop on a voice of its own, fed as a source feeds it, and how many pieces the voice holds.
    class PlayedStream {
    public:
        PlayedStream() {
            alGenSources(1, &voice);
            stream.emplace(voice, Resources::PathOf("Audio/Arenas/Cho_Loop.ogg"),
                           AudioClip::Load("Audio/Arenas/Cho_Loop")->Format(), true);
        }
        PlayedStream(const PlayedStream&) = delete;
        PlayedStream& operator=(const PlayedStream&) = delete;
        ~PlayedStream() {
            alDeleteSources(1, &voice);
            stream.reset();
        }

        /// In a pass of the main thread.
        void Feed() {
            stream->Feed(true);
            if (stream->IsJoinOwed()) {
                stream->Join();
            }
            lastQueued = std::exchange(queued, 0);
            alGetSourcei(voice, AL_BUFFERS_QUEUED, &queued);
        }

        int Queued() const { return queued; }
        /// Headless, what was asked for in a frame is queued in the next, so each ask shows as one frame with more queued.
        bool HasAsked() const { return queued > lastQueued; }

    private:
        unsigned voice = 0;
        std::optional<AudioStream> stream;
        int queued = 0;
        int lastQueued = 0;
    };

    void OpenMixer() {
        while (!runtime.Audio().Open()) {
            Step();
        }
    }
};

constexpr int PiecesPerSecond = 25;

TEST_F(AudioStreamTest, AStreamThatPlaysKeepsBetweenOneAndThreeSecondsQueuedAndAsksForMoreAboutEveryTwoSeconds) {
    // A stream asks for pieces with a wake of the decoding thread.
    constexpr int Seconds = 12;
    OpenMixer();
    PlayedStream stream;

    int fewestQueued = PiecesPerSecond * Seconds;
    int mostQueued = 0;
    int asks = 0;
    for (int frame = 0; frame < Seconds * 60; ++frame) {
        MainThread::Post([&] { stream.Feed(); });
        Step();
        asks += stream.HasAsked() ? 1 : 0;
        if (frame >= 60) {
            fewestQueued = std::min(fewestQueued, stream.Queued());
        }
        mostQueued = std::max(mostQueued, stream.Queued());
    }

    EXPECT_GE(fewestQueued, PiecesPerSecond);
    EXPECT_EQ(mostQueued, 3 * PiecesPerSecond);
    EXPECT_LE(asks, Seconds / 2 + 2); // and the first two
}

TEST_F(AudioStreamTest, AStreamThatIsOwedPiecesAsksForThemInAFrameWhoseEndWakesTheDecodingThreadAnyway) {
    // Well short of wanting its next pieces, it is fed in frames that hand the decoding thread a job at their end, such as
    // another stream's ask or a sound's buffer to delete: only in those does it ask for the pieces it is owed.
    OpenMixer();
    PlayedStream stream;
    // Over a second after it asked for the rest of its first three seconds.
    for (int frame = 0; frame < 90; ++frame) {
        MainThread::Post([&] { stream.Feed(); });
        Step();
    }
    for (const bool isThreadWoken : {false, true}) {
        SCOPED_TRACE(isThreadWoken ? "a job for the frame's end" : "none");
        MainThread::Post([&] {
            if (isThreadWoken) {
                DecodingThread::PostAfterFrame([] {});
            }
            stream.Feed();
        });
        Step();
        MainThread::Post([&] { stream.Feed(); });
        Step();
        EXPECT_EQ(stream.HasAsked(), isThreadWoken);
    }
    EXPECT_GE(stream.Queued(), 3 * PiecesPerSecond - 1);
}

} // namespace
} // namespace Quandrel::Engine
