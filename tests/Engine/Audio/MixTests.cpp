#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/DecodingThread.h"
#include "Engine/Support/EngineTest.h"
#include "Quandrel.Core/Async/MainThread.h"
#include "Quandrel.Core/Threading/AwaitAwake.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Quandrel::Engine {
namespace {

using namespace std::string_literals;

/// Plays sounds headless over frames and sums up, frame by frame, what the mixer put out and where each sound was.
class MixTest : public EngineTest {
protected:
    /// A sawtooth, whose every sample differs, so that a change of level, pitch or start shows in the mix.
    static Ref<AudioClip> Wave(float seconds, float hertz, int channels) {
        const SoundFormat format{.Channels = channels, .Frequency = 8000, .Length = static_cast<int>(seconds * 8000)};
        SoundSamples samples(static_cast<std::size_t>(format.Length) * channels);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const float phase = std::fmod(static_cast<float>(index / channels) * hertz / 8000, 1.0f);
            samples[index] = static_cast<std::int16_t>((phase - 0.5f) * 20000 * static_cast<float>(1 + index % channels));
        }
        return Make<AudioClip>("wave", format, samples);
    }

    void Add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash = (hash ^ ((value >> (byte * 8)) & 0xff)) * 0x100000001b3;
        }
    }

    void AddMix() {
        const std::span<const float> mix = runtime.Audio().LastMix();
        Add(mix.size());
        for (const float sample : mix) {
            Add(std::bit_cast<std::uint32_t>(sample));
        }
        for (const Ref<AudioSource>& source : sources) {
            Add(source->IsPlaying());
            Add(std::bit_cast<std::uint32_t>(source->Time()));
        }
    }

    std::vector<Ref<AudioSource>> sources;
    std::uint64_t hash = 0xcbf29ce484222325;
};

// What this run mixes when the main thread mixes each frame's sound itself, at the frame's end, and makes each clip's buffer as
// it first plays, and keeps a streamed one far enough ahead that its long frames at a high pitch never run it dry: a mix that a
// change between frames reached while it was under way would differ.
constexpr std::uint64_t SeededRun = 17877961980283851275u;

TEST_F(MixTest, ASeededRunMixesTheSameSamplesWhateverTheMainThreadChangesBetweenFrames) {
    std::minstd_rand random(2024);
    const auto pick = [&](std::uint32_t count) { return static_cast<std::uint32_t>(random() % count); };
    for (int index = 0; index < 6; ++index) {
        sources.push_back(SceneObject::Create("Voice")->AddComponent<AudioSource>());
    }
    std::vector<Ref<AudioClip>> clips{Wave(0.3f, 220, 1), Wave(0.7f, 330, 2), Wave(1.2f, 97, 1)};
    // Changes made between frames, where a mix beside the main thread would still be under way, so that one they reached shows.
    const auto change = [&] {
        Ref<AudioSource>& source = sources[pick(sources.size())];
        switch (pick(5)) {
        case 0:
            source->SetClip(clips[pick(clips.size())]);
            source->SetLoop(pick(3) == 0);
            source->Play(static_cast<float>(pick(4)) * 0.05f);
            break;
        case 1: source->SetVolume(static_cast<float>(pick(11)) / 10); break;
        case 2: source->SetPitch(0.5f + static_cast<float>(pick(8)) / 4); break;
        case 3: pick(2) == 0 ? source->Pause() : source->UnPause(); break;
        default: source->Stop();
        }
    };

    sources[0]->SetClip(clips[1]);
    sources[0]->Play();
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 5) {
            // Loaded once the mixer is open, so decoded meanwhile straight into its buffer; the long one is streamed.
            clips.push_back(AudioClip::Load("Audio/Common/Token_Ping"));
            clips.push_back(AudioClip::Load("Audio/Arenas/Cho_Loop"));
        }
        // Some long frames, whose mixes take longer.
        Step(1, pick(8) == 0 ? 0.25f : Runtime::DefaultFrameTime);
        for (std::uint32_t changes = pick(3); changes > 0; --changes) {
            change();
        }
        AddMix();
    }

    EXPECT_EQ(hash, SeededRun);
}

TEST_F(MixTest, AShortSoundLoadedBeforeAnyHasPlayedOpensTheMixerForItsDecodingToMakeItsBuffer) {
    Step();
    ASSERT_TRUE(runtime.Audio().LastMix().empty());

    // Its buffer is made on the decoding thread only if a mixer is open there, else in the frame that first plays it.
    const Ref<AudioClip> clip = AudioClip::Load("Audio/Common/Token_Ping"); // a short one, decoded whole
    Step();
    EXPECT_FALSE(runtime.Audio().LastMix().empty());
}

/// Notes at the end of each frame whether another thread has work that it does or waits to begin.
class OtherThreadsWork final : public Component {
public:
    bool Seen = false;

private:
    void OnAttach() override { ListenTo(FramePhase::EndOfFrame); }
    void OnEndOfFrame() override { Seen = OutstandingWork::Any(); }
};

TEST_F(MixTest, APlayedSoundsBufferIsDeletedOnTheDecodingThreadAfterTheFrameThatLetsTheSoundGo) {
    Ref<AudioSource> source = SceneObject::Create("Voice")->AddComponent<AudioSource>();
    source->SetClip(Wave(0.5f, 220, 1));
    source->Play();
    const Ref<OtherThreadsWork> work = SceneObject::Create("Work")->AddComponent<OtherThreadsWork>();
    const auto isSilent = [&] {
        return std::ranges::all_of(runtime.Audio().LastMix(), [](float sample) { return sample == 0; });
    };
    Step(2);
    ASSERT_TRUE(source->IsPlaying());
    ASSERT_FALSE(isSilent());
    ASSERT_FALSE(work->Seen);

    // Its object goes in mid-sound, which takes the voice away at once, so that none holds the buffer; the clip goes as the
    // source is freed, and its buffer is left to the decoding thread once the frame has ended.
    source->Owner().Destroy();
    source = nullptr;
    Step();
    EXPECT_TRUE(isSilent());
    EXPECT_TRUE(work->Seen);
}

/// Runs something once, as the frame's own work ends.
class AtFrameEnd final : public Component {
public:
    std::function<void()> Action;

private:
    void OnAttach() override { ListenTo(FramePhase::EndOfFrame); }
    void OnEndOfFrame() override {
        if (Action) {
            std::exchange(Action, nullptr)();
        }
    }
};

TEST_F(MixTest, AFrameThatStartsSoundsStillBeingDecodedDoesNotWaitForThemAndTheMixStartsThemOnTheSameSample) {
    const Ref<AtFrameEnd> frameEnd = SceneObject::Create("FrameEnd")->AddComponent<AtFrameEnd>();
    using Sources = std::vector<Ref<AudioSource>>;
    // What else the frame does with them once it has started them.
    const std::vector<std::pair<const char*, std::function<void(const Sources&)>>> thens{
        {"nothing", [](const Sources&) {}},
        {"pauses them", [](const Sources& sources) { std::ranges::for_each(sources, &AudioSource::Pause); }},
        {"pauses them and goes on",
         [](const Sources& sources) {
             std::ranges::for_each(sources, &AudioSource::Pause);
             std::ranges::for_each(sources, &AudioSource::UnPause);
         }},
        {"stops them and starts them again",
         [](const Sources& sources) {
             std::ranges::for_each(sources, &AudioSource::Stop);
             std::ranges::for_each(sources, [](const Ref<AudioSource>& source) { source->Play(); });
         }},
        {"stops them", [](const Sources& sources) { std::ranges::for_each(sources, &AudioSource::Stop); }},
    };
    // A short sound and a long one, played in the frame that loads them or in a later one, with the decoding thread kept busy
    // until the frame's own work has ended, as on a busy machine: a frame that waited for them would wait until the decoding
    // thread's patience ran out.
    const auto play = [&](bool loadsInTheFrame, const std::function<void(const Sources&)>& then, bool& waited) {
        const Sources sources{SceneObject::Create("Whole")->AddComponent<AudioSource>(),
                              SceneObject::Create("Streamed")->AddComponent<AudioSource>()};
        const auto load = [&] {
            sources[0]->SetClip(AudioClip::Load("Audio/Common/Token_Ping"));
            sources[1]->SetClip(AudioClip::Load("Audio/Arenas/Cho_Loop"));
        };
        if (!loadsInTheFrame) {
            load();
        }
        Step();
        struct Hold {
            std::atomic<bool> Released = false;
            std::atomic<bool> Waited = false; ///< Until its patience ran out.
        };
        const auto hold = std::make_shared<Hold>();
        MainThread::Post([&, hold] {
            DecodingThread::Post([hold] {
                const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(2);
                while (!hold->Released && std::chrono::steady_clock::now() < patience) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                hold->Waited = !hold->Released;
            });
            if (loadsInTheFrame) {
                load();
            }
            std::ranges::for_each(sources, [](const Ref<AudioSource>& source) { source->Play(); });
            then(sources);
        });
        frameEnd->Action = [hold] { hold->Released = true; };

        std::vector<float> heard;
        // 21 frames in all, whose 2,800 samples leave the next run to begin on a whole sample, as this one did.
        for (int frame = 0; frame < 18; ++frame) {
            Step();
            std::ranges::copy(runtime.Audio().LastMix(), std::back_inserter(heard));
            for (const Ref<AudioSource>& source : sources) {
                heard.push_back(source->IsPlaying() ? 1 : 0);
            }
        }
        std::ranges::for_each(sources, &AudioSource::UnPause);
        Step();
        std::ranges::copy(runtime.Audio().LastMix(), std::back_inserter(heard));
        for (const Ref<AudioSource>& source : sources) {
            source->Owner().Destroy();
        }
        Step();
        AwaitAwake([] { return !OutstandingWork::Any(); });
        waited = hold->Waited;
        return heard;
    };

    for (const auto& [name, then] : thens) {
        SCOPED_TRACE(name);
        bool waited = false;
        const std::vector<float> loadedInTheFrame = play(true, then, waited);
        EXPECT_FALSE(waited);
        const std::vector<float> loadedBefore = play(false, then, waited);
        EXPECT_EQ(loadedInTheFrame, loadedBefore);
        EXPECT_EQ(std::ranges::any_of(loadedBefore, [](float sample) { return sample != 0; }), name != "stops them"s);
    }
}

} // namespace
} // namespace Quandrel::Engine
