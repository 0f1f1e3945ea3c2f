#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioStream.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Support/EngineTest.h"
#include "Quandrel.Core/Async/MainThread.h"

#include <AL/al.h>

#include <algorithm>
#include <optional>

namespace Quandrel::Engine {
namespace {

class AudioStreamTest : public EngineTest {};

TEST_F(AudioStreamTest, AStreamThatPlaysKeepsBetweenOneAndTwoSecondsQueuedAndAsksForMoreAboutOnceASecond) {
    // A stream's pieces are a 25th of a second; it asks for pieces with a wake of the decoding thread, and headless those
    // asked for in a frame are queued in the next, so each ask shows as one frame in which the voice has more queued.
    constexpr int PiecesPerSecond = 25;
    constexpr int Seconds = 12;
    const Ref<AudioClip> clip = AudioClip::Load("Audio/Arenas/Cho_Loop");
    ASSERT_TRUE(clip);
    while (!runtime.Audio().Open()) {
        Step();
    }
    unsigned voice = 0;
    alGenSources(1, &voice);
    std::optional<AudioStream> stream;
    stream.emplace(voice, Resources::PathOf("Audio/Arenas/Cho_Loop.ogg"), clip->Format(), true);

    int fewestQueued = PiecesPerSecond * Seconds;
    int mostQueued = 0;
    int asks = 0;
    int lastQueued = 0;
    for (int frame = 0; frame < Seconds * 60; ++frame) {
        int queued = 0;
        MainThread::Post([&] {
            stream->Feed(true);
            if (stream->IsJoinOwed()) {
                stream->Join();
            }
            alGetSourcei(voice, AL_BUFFERS_QUEUED, &queued);
        });
        Step();
        asks += queued > lastQueued ? 1 : 0;
        lastQueued = queued;
        if (frame >= 60) {
            fewestQueued = std::min(fewestQueued, queued);
        }
        mostQueued = std::max(mostQueued, queued);
    }
    alDeleteSources(1, &voice);
    stream.reset();

    EXPECT_GE(fewestQueued, PiecesPerSecond);
    EXPECT_EQ(mostQueued, 2 * PiecesPerSecond);
    EXPECT_LE(asks, Seconds + 1); // and the first
}

} // namespace
} // namespace Quandrel::Engine
