/*
 * Plays clips through the mixer and judges them by the samples it puts out, by the state of
 * promises and by whether clips are disposed. The fixture installs settings shared by all sources
 * and takes them away again at its end; LevelAfter moves frames and sound on together and reads
 * the current level. Many tests use a clip of constant level, so a measured value is simply level
 * times volume, and sounds that overlap add up. Clips are held by scopes, players, emitters and
 * zones, and a clip ends when the last hold is let go.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/Support/LogCapture.h"
#include "Quandrel.Games.Core.Engine/Audio/AudioClipLoader.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter2D.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioEmitter3D.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioPlayer.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioSource.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioZone.h"
#include "Quandrel.Games.Core.Engine/Support/GuiTest.h"
#include "Quandrel.Games.Core/Messaging/FrameMessages.h"

namespace Quandrel::Games {
namespace {

using testing::ElementsAre;

const std::string ShippedClip = "Audio/Arenas/Cho_Loop";
/// Over four seconds of a mono effect: too large to be decoded whole, so it is streamed.
const std::string StreamedClip = "Audio/CharacterUnlocked/Character_Reveal";
/// Two seconds of a mono effect, decoded whole as it loads.
const std::string WholeClip = "Audio/Match/Boost_Ready_Loop";

// Starts switched on; a test turns the sound off by setting the field on the shared object.
struct Switch final : IAudioSettings {
    bool Enabled() const override { return IsOn; }
    bool IsOn = true;
};

/// Listens to what the mixer puts out.
class AudioTest : public GuiTest {
protected:
    // The settings are shared static state. Member initialisers run before this body, so the
    // object already exists here, and the destructor clears the state so that the next test does
    // not inherit it.
    AudioTest() { QdAudioSource::Initialise(settings); }
    ~AudioTest() override { QdAudioSource::Initialise(nullptr); }

    /// A stereo clip of one constant level, which the mixer passes on as it is.
    static Ref<QdAudioClip> Tone(float seconds, float level = 0.5f, int channels = 2) {
        // One second is 8000 frames of sound. The sample buffer holds one value for each channel
        // of each frame, so a stereo second has 16000.
        const Engine::SoundFormat format{.Channels = channels, .Frequency = 8000, .Length = static_cast<int>(seconds * 8000)};
        const Engine::SoundSamples samples(static_cast<std::size_t>(format.Length) * channels,
                                           static_cast<std::int16_t>(level * 32767));
        return Make<QdAudioClip>(Make<Engine::AudioClip>("tone", format, samples));
    }

    /// Runs on and gives the left channel's last sample.
    float LevelAfter(float seconds) {
        // Counts in sixtieths of a second. Rounding matters because a product such as 0.7 times 60
        // may fall just short of 42, and truncation would lose a frame.
        for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
            // Emitters are ticked by hand here, before each step, so their fades and delays move
            // along with the frames.
            QdAudioEmitter2D::OnFrameTick({});
            Step();
        }
        const auto mix = runtime.Audio().LastMix();
        // The samples alternate left and right, so the last but one is the latest on the left.
        // Before anything has been mixed the level counts as 0.
        return mix.empty() ? 0 : mix[mix.size() - 2];
    }

    Ref<QdAudioZone> PlayZone(std::vector<QdTrack> tracks, std::optional<float> fadeTime = {}) {
        // Without a fade time the empty value is passed on and the zone decides.
        const auto zone = Make<QdAudioZone>("music", view, std::move(tracks));
        zone->Play(fadeTime);
        return zone;
    }

    static constexpr float Tolerance = 0.03f;

    Testing::LogCapture log;
    Ref<Switch> settings = Make<Switch>();
    Ref<QdAudioPlayer> player = QdAudioPlayer::Create();
};

TEST_F(AudioTest, AClipIsSharedUntilItsLastHolderEnds) {
    const auto loader = Make<AudioClipLoader>();
    const auto clip = loader->LoadEngineResource(ShippedClip);
    const auto first = Make<Scope>();
    const auto second = Make<Scope>();
    clip->Retain(first);
    clip->Retain(second);

    first->Dispose();
    EXPECT_EQ(loader->LoadEngineResource(ShippedClip), clip);
    second->Dispose();
    EXPECT_TRUE(clip->IsDisposed());
    // The test still refers to the disposed clip, so the new one cannot reuse its address and the
    // comparison is sound.
    EXPECT_NE(loader->LoadEngineResource(ShippedClip), clip);

    // A missing clip is replaced by a silent one-sample clip rather than null. It is asked for
    // twice, yet the log below holds one message.
    EXPECT_EQ(loader->LoadEngineResource("Audio/None")->NumSamples(), 1);
    EXPECT_EQ(loader->LoadEngineResource("Audio/None")->Name(), "NullAudioClip");
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to find Resource AudioClip at path: Audio/None"));
}

TEST_F(AudioTest, AScopeThatHasEndedTakesNoHoldOnAClip) {
    const auto clip = Tone(1);
    const auto ended = Make<Scope>();
    const auto holder = Make<Scope>();
    ended->Dispose();
    // The live scope has to take its hold first. If the ended scope then took one, the clip would
    // outlive the live scope; if it let go of one at once, the clip would end too early.
    clip->Retain(holder);
    clip->Retain(ended);
    EXPECT_FALSE(clip->IsDisposed());

    holder->Dispose();
    EXPECT_TRUE(clip->IsDisposed());
}

TEST_F(AudioTest, EachHoldOnAClipIsLetGoAlsoWhenOneScopeHoldsItTwice) {
    const auto once = Tone(1);
    const auto scope = Make<Scope>();
    once->Retain(scope);
    once->Retain(scope);
    scope->Dispose();
    EXPECT_TRUE(once->IsDisposed());

    const auto shared = Tone(1);
    const auto first = Make<Scope>();
    const auto second = Make<Scope>();
    // Four holds in two scopes: ending the first scope lets go of two and leaves two, so holds are
    // counted per call and not per scope.
    for (const auto& holder : {first, first, second, second}) {
        shared->Retain(holder);
    }
    first->Dispose();
    EXPECT_FALSE(shared->IsDisposed());
    second->Dispose();
    EXPECT_TRUE(shared->IsDisposed());
}

TEST_F(AudioTest, AShippedClipIsHeardAndADamagedOneIsRefused) {
    player->Play(Make<AudioClipLoader>()->LoadEngineResource(ShippedClip));
    LevelAfter(1);
    EXPECT_GT(std::ranges::max(runtime.Audio().LastMix()), 0.001f);

    const std::string bytes = Engine::Resources::Read(ShippedClip + ".ogg").value();
    const Engine::SoundFormat format = Engine::Vorbis::ReadFormat(bytes).value();
    EXPECT_FALSE(Engine::Vorbis::ReadFormat(bytes.substr(0, 100)));
    // The list holds whole strings that live until the loop ends, so the views into them stay
    // valid. The cases are a file cut short, one lacking its last byte and one lacking its first;
    // both ends have to be intact.
    for (const std::string_view damaged : {bytes.substr(0, 100), bytes.substr(0, bytes.size() - 1), bytes.substr(1)}) {
        EXPECT_FALSE(Engine::Vorbis::PeekFormat(damaged, damaged));
    }
    // An eighth of the file still yields the full number of samples asked for, so a caller can
    // rely on the length that the format states.
    EXPECT_EQ(std::ssize(Engine::Vorbis::Decoder(bytes.substr(0, bytes.size() / 8), format).Read(format.Length)),
              format.Length * format.Channels);
}

TEST_F(AudioTest, AClipLoadedAgainIsTheSameSoundAndAMissingOneStaysMissing) {
    const Ref<Engine::AudioClip> first = Engine::AudioClip::Load(ShippedClip);
    const Ref<Engine::AudioClip> again = Engine::AudioClip::Load(ShippedClip);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(again->Name(), "Cho_Loop");
    EXPECT_EQ(again->Format().Length, first->Format().Length);
    EXPECT_EQ(again->Format().Channels, first->Format().Channels);

    // The second attempt covers a path already known to be missing, which must still give null.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Engine::AudioClip::Load("Audio/Arenas/Absent"), nullptr);
    }
    EXPECT_TRUE(Engine::ContentReport::Take().Missing.contains("Audio/Arenas/Absent"));
}

TEST(SoundFormatTest, EveryShippedSoundHasTheSameFormatFromItsPagesAsFromTheDecoder) {
    int sounds = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Engine::Resources::Root() / "Audio")) {
        if (entry.path().extension() != ".ogg") {
            continue;
        }
        // Reads just the two ends of the file; the result must agree with that of the decoder,
        // which is given the whole file.
        const auto ends = Engine::Resources::ReadEnds(entry.path(), Engine::Vorbis::PeekedStart, Engine::Vorbis::PeekedEnd);
        const auto peeked = Engine::Vorbis::PeekFormat(ends.value().Start, ends->End);
        const auto read = Engine::Vorbis::ReadFormat(Engine::Resources::MapFile(entry.path())->Bytes());
        ASSERT_TRUE(peeked && read) << entry.path();
        EXPECT_EQ(std::tuple(peeked->Channels, peeked->Frequency, peeked->Length),
                  std::tuple(read->Channels, read->Frequency, read->Length))
            << entry.path();
        ++sounds;
    }
    // Guards against passing without having compared anything, for instance when the folder is
    // nearly empty.
    EXPECT_GT(sounds, 50);
}

TEST_F(AudioTest, ALongClipIsStreamedRoundItsLoopThroughAStallAndToTheEndOfItsPass) {
    // A clip decoded whole goes the same way on the voice's own loop.
    for (const std::string& path : {StreamedClip, WholeClip}) {
        SCOPED_TRACE(path);
        const auto source = Engine::SceneObject::Create("source")->AddComponent<Engine::AudioSource>();
        source->SetClip(Engine::AudioClip::Load(path));
        const float length = source->Clip()->Format().Seconds();
        // The steps below run half a second into a pass and then to just short of its end, so the
        // clip needs room for both.
        ASSERT_GT(length, 1.5f);
        source->SetLoop(true);
        source->Play();

        LevelAfter(length + 0.5f);
        // Half a second more than the length has wrapped round once, so the position is 0.5 again
        // and not length plus 0.5.
        EXPECT_NEAR(source->Time(), 0.5f, Tolerance);

        // Five seconds are mixed in one go with no frames between, more than a stream can have
        // ready. The sound must pick up again afterwards.
        runtime.Audio().Advance(5);
        LevelAfter(0.1f);
        EXPECT_GT(std::ranges::max(runtime.Audio().LastMix()), 0.001f);

        source->SetLoop(false);
        // Stops 0.05 seconds short of the end. With looping off, the pass under way is played out,
        // so the source still plays here and has ended 0.1 seconds later.
        LevelAfter(length - source->Time() - 0.05f);
        EXPECT_TRUE(source->IsPlaying());
        LevelAfter(0.1f);
        EXPECT_FALSE(source->IsPlaying());
        // Otherwise this source would live on into the next round and could be heard there.
        source->Owner().Destroy();
    }
}

TEST_F(AudioTest, AStreamSoonGetsFarEnoughAheadToSoundThroughALongFrame) {
    const auto source = Engine::SceneObject::Create("source")->AddComponent<Engine::AudioSource>();
    source->SetClip(Engine::AudioClip::Load(StreamedClip));
    source->SetLoop(true);
    source->Play();

    // Two frames are the time the stream gets to build up its lead before a single long one of 0.3
    // seconds.
    LevelAfter(2.0f / 60);
    runtime.Audio().Advance(0.3f);
    const auto mix = runtime.Audio().LastMix();
    const auto end = mix.subspan(mix.size() - mix.size() / 10);
    // Looks at the last tenth of the long frame, where a stream that ran dry would have fallen
    // silent. The projection finds the sample furthest from zero but returns it with its sign,
    // hence the outer absolute value.
    EXPECT_GT(std::abs(std::ranges::max(end, {}, [](float sample) { return std::abs(sample); })), 0.001f);
}

TEST_F(AudioTest, AStreamPausedStoppedOrLetGoBeforeItsFirstPiecesArriveLosesNothing) {
    const auto source = Engine::SceneObject::Create("source")->AddComponent<Engine::AudioSource>();
    const auto isSilent = [&] {
        return std::ranges::all_of(runtime.Audio().LastMix(), [](float sample) { return sample == 0; });
    };
    const auto play = [&] {
        source->SetClip(Engine::AudioClip::Load(StreamedClip));
        source->SetLoop(true);
        source->Play();
    };

    play();
    source->Pause();
    LevelAfter(0.5f);
    EXPECT_TRUE(isSilent());
    // The position does not move during the pause, so after resuming for half a second it stands
    // at 0.5 and nothing of the start is skipped.
    EXPECT_EQ(source->Time(), 0);
    source->UnPause();
    LevelAfter(0.5f);
    EXPECT_FALSE(isSilent());
    EXPECT_NEAR(source->Time(), 0.5f, Tolerance);

    play();
    source->Stop();
    LevelAfter(0.2f);
    EXPECT_TRUE(isSilent());
    EXPECT_FALSE(source->IsPlaying());

    play();
    // Taking the clip away or destroying the source must also drop pieces still on their way, or
    // they would sound later.
    source->SetClip(nullptr);
    LevelAfter(0.2f);
    EXPECT_TRUE(isSilent());
    play();
    source->Owner().Destroy();
    LevelAfter(0.2f);
    EXPECT_TRUE(isSilent());
}

TEST_F(AudioTest, OneShotsMixWaitForTheirDelayAndReleaseTheirClip) {
    const auto clip = Tone(1, 0.2f);
    player->Play(clip);
    player->Play(clip, {.Delay = 0.5f, .Volume = 0.5f});
    player->Play(nullptr);

    // The first sound alone gives 0.2. At 0.7 seconds the delayed one adds 0.2 times 0.5, making
    // 0.3. At 1.2 the first has ended and 0.1 is left.
    EXPECT_NEAR(LevelAfter(0.3f), 0.2f, Tolerance);
    EXPECT_NEAR(LevelAfter(0.4f), 0.3f, Tolerance);
    EXPECT_NEAR(LevelAfter(0.5f), 0.1f, Tolerance);
    EXPECT_FALSE(clip->IsDisposed());

    // The delayed sound ends at 1.5 seconds, and with it goes the last hold on the clip.
    LevelAfter(0.5f);
    EXPECT_TRUE(clip->IsDisposed());
    EXPECT_THAT(log.Messages(), ElementsAre("Unable to play audio clip in QdAudioPlayer."));
}

TEST_F(AudioTest, ATapSoundsAfterAHandlerHasClosedTheControl) {
    Control::Initialise(services, {.DefaultLayer = Layer(root->Layer()), .AudioPlayer = player, .TapAudioClip = Tone(1)});
    const auto button = Panel::Create({.Control = At(0, 0, 50, 50), .Interactable = true});
    // The handler disposes the button during the tap itself, so the sound has to come from the
    // player and not depend on the button.
    button->Tapped().Add(button, {button, &Panel::Dispose});

    Tap({10, 10});

    EXPECT_NEAR(LevelAfter(0.2f), 0.5f, Tolerance);
}

TEST_F(AudioTest, AnEmitterEndsOnTimeAtItsPitchAlsoWithTheSoundOff) {
    settings->IsOn = false;
    const auto emitter = view->AddAudioEmitter(Tone(1));
    // Pitch 2 halves the one-second clip, so it is due at 0.5 seconds; the checks at 0.45 and 0.55
    // enclose that moment.
    const IPromise<> played = emitter->Play({.Pitch = 2});

    EXPECT_EQ(LevelAfter(0.45f), 0);
    // Playing an emitter that already plays returns the running promise and does not start over.
    EXPECT_EQ(emitter->Play(), played);
    EXPECT_TRUE(played.IsPending());

    LevelAfter(0.1f);
    EXPECT_TRUE(played.IsFulfilled());
}

TEST_F(AudioTest, ALoopFadesInAfterItsDelayAndEndsWithItsPass) {
    const auto emitter = view->AddAudioEmitter(Tone(1), 0.8f, true);
    // Nothing is playing yet, so there is no pass to finish and the answer is false.
    EXPECT_FALSE(emitter->StopRespectingLoop());
    const IPromise<> played = emitter->Play({.Delay = 1, .FadeTime = 0.5f});

    EXPECT_NEAR(LevelAfter(1), 0, Tolerance);
    // Full level is 0.5 times 0.8, or 0.4. A quarter second into the half-second fade gives half
    // of that.
    EXPECT_NEAR(LevelAfter(0.25f), 0.2f, Tolerance);
    EXPECT_NEAR(LevelAfter(1.25f), 0.4f, Tolerance);

    // Playback began at 1 second and 2.5 have passed, so the second pass is half done. It is
    // played out until 3 seconds: still heard at 2.9, resolved at 3.1.
    emitter->StopRespectingLoop();
    EXPECT_NEAR(LevelAfter(0.4f), 0.4f, Tolerance);
    LevelAfter(0.2f);
    EXPECT_TRUE(played.IsFulfilled());
}

TEST_F(AudioTest, FadingOutResolvesAPlayAndDisposingAbandonsIt) {
    const auto clip = Tone(1);
    // The emitter loops, so the play cannot end by itself and the promise is resolved by the fade.
    const auto emitter = view->AddAudioEmitter(clip, {}, true);
    const IPromise<> faded = emitter->Play();
    emitter->FadeOut(0.5f);
    LevelAfter(0.6f);
    EXPECT_TRUE(faded.IsFulfilled());

    const IPromise<> abandoned = emitter->Play({.Volume = 1});
    view->Dispose();

    EXPECT_NEAR(LevelAfter(0.2f), 0, Tolerance);
    // Disposal leaves the promise pending, so handlers chained to it do not run once the owner has
    // gone.
    EXPECT_TRUE(abandoned.IsPending());
    EXPECT_TRUE(clip->IsDisposed());
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndFadesWithDistance) {
    const auto emitter = QdAudioEmitter3D::Create({.AudioClip = Tone(1, 0.5f, 1), .SpatialBlend = 1});
    const auto leftLevelAt = [&](float x) {
        emitter->Play({x, 0, 0});
        return LevelAfter(0.2f);
    };
    const float near = leftLevelAt(-1);
    EXPECT_GT(near, 0.3f);
    // A straight fall from full at distance 1 to nothing at 10 is at half by 5.5.
    EXPECT_NEAR(leftLevelAt(-5.5f), near / 2, Tolerance);
    EXPECT_NEAR(leftLevelAt(1), 0, Tolerance);
}

TEST_F(AudioTest, AZonePlaysItsListRoundAndReleasesItsClipsWhenStopped) {
    const auto quiet = Tone(1, 0.2f);
    const auto zone = PlayZone({{quiet}, {.AudioClip = quiet, .Volume = 0.5f}, {Tone(1, 0.6f)}}, 0.2f);

    // Measured in the middle of each one-second track, so the changes between tracks do not blur
    // the level. The fourth reading, 0.2, is the first track again.
    EXPECT_NEAR(LevelAfter(0.5f), 0.2f, Tolerance);
    for (const float expected : {0.1f, 0.6f, 0.2f}) {
        EXPECT_NEAR(LevelAfter(1), expected, Tolerance);
    }

    zone->Stop(0.2f);
    EXPECT_NEAR(LevelAfter(0.4f), 0, Tolerance);
    // Once faded out, the zone disposes itself, which also lets go of the clip that two of its
    // tracks share.
    EXPECT_TRUE(zone->IsDisposed() && quiet->IsDisposed());
}

TEST_F(AudioTest, UnPausingCallsOffAFadingPauseButNotAFadingStop) {
    const auto zone = PlayZone({{Tone(1)}});
    zone->Pause(0.2f);
    EXPECT_NEAR(LevelAfter(2), 0, Tolerance);
    zone->UnPause();
    EXPECT_NEAR(LevelAfter(0.1f), 0.5f, Tolerance);

    zone->Pause(0.5f);
    LevelAfter(0.25f);
    // The fade is half done here. Calling it off brings the level back to full and keeps the pause
    // from taking hold later.
    zone->UnPause();
    EXPECT_NEAR(LevelAfter(1), 0.5f, Tolerance);

    zone->Pause(0.5f);
    // The stop comes on top of a pause that is still fading. Resuming may undo the pause, but the
    // stop runs to its end.
    zone->Stop(0.5f);
    LevelAfter(0.25f);
    zone->UnPause();
    LevelAfter(0.5f);
    EXPECT_TRUE(zone->IsDisposed());
}

TEST_F(AudioTest, AZoneWithNothingToPlayLetsTheFramesGoOn) {
    const auto unloaded = Tone(1);
    // A disposed clip stays in the list as a track that cannot play. Looking for the next playable
    // track must give up, or the frame would never end.
    unloaded->Dispose();

    for (const auto& zone : {PlayZone({}, 1), PlayZone({{unloaded}})}) {
        EXPECT_EQ(LevelAfter(0.1f), 0);
        zone->Stop();
    }
}

} // namespace
} // namespace Quandrel::Games
