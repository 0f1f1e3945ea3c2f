/*
 * Maps named getters to resource paths and fetches the clips through one loader. A getter passes
 * its path to Load, which calls FromEngineResource, which asks the loader; nothing is kept on the
 * way, so a second call asks the loader again. The compiler cannot check the paths, so a renamed
 * resource must be changed here by hand.
 */
#pragma once

#include "Quandrel.Games.Core.Engine/Audio/AudioClipLoader.h"
#include "Quandrel.Games.Core.Engine/Audio/QdAudioClip.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// The catalogue of the game's sounds. It holds none: whoever plays a clip retains it.
class AudioClipLibrary final : public virtual Object {
public:
    // Takes a path that has no getter, and is also the last step of each getter, so a change here
    // reaches all the sounds of the class. The path goes to the loader as it stands, with no
    // folder or extension added.
    Ref<QdAudioClip> FromEngineResource(const std::string& filePath) const { return loader->LoadEngineResource(filePath); }

    // The endings differ from arena to arena: Brody has _Loop_02, Cho _Loop and Jatt _Loop_Long. A
    // path can therefore not be built from the character's name alone.
    Ref<QdAudioClip> Arena_Brody() const { return Load("Audio/Arenas/Brody_Loop_02"); }
    Ref<QdAudioClip> Arena_Cho() const { return Load("Audio/Arenas/Cho_Loop"); }
    Ref<QdAudioClip> Arena_Jatt() const { return Load("Audio/Arenas/Jatt_Loop_Long"); }
    Ref<QdAudioClip> Arena_JiYu() const { return Load("Audio/Arenas/JiYu_Loop"); }
    Ref<QdAudioClip> Arena_Kosmo() const { return Load("Audio/Arenas/Kosmo_Loop"); }
    Ref<QdAudioClip> Arena_Marva() const { return Load("Audio/Arenas/Marva_Loop_01"); }
    Ref<QdAudioClip> Arena_Nana() const { return Load("Audio/Arenas/Nana_Loop"); }
    Ref<QdAudioClip> Arena_Romy() const { return Load("Audio/Arenas/Romy_Loop_Long"); }
    Ref<QdAudioClip> Arena_Rune() const { return Load("Audio/Arenas/Rune_Loop_Long"); }
    Ref<QdAudioClip> Arena_Sherman() const { return Load("Audio/Arenas/Sherman_Loop_Short"); }

    Ref<QdAudioClip> CharacterInspector_Select() const { return Load("Audio/CharacterInspector/Select"); }

    Ref<QdAudioClip> CharacterUnlocked_CharacterReveal() const { return Load("Audio/CharacterUnlocked/Character_Reveal"); }

    Ref<QdAudioClip> CharacterUpgraded_LockBreak() const { return Load("Audio/CharacterUpgraded/Lock_Break"); }
    // The space in this file name is part of the path; the other paths have none.
    Ref<QdAudioClip> CharacterUpgraded_UpdatePowerLevel() const { return Load("Audio/CharacterUpgraded/Power Bulge"); }

    // The getter names the use and the path names the recording, so another recording can be put
    // in by changing the string alone, without touching the callers.
    Ref<QdAudioClip> Common_ButtonTap() const { return Load("Audio/Common/Button_Soft_01"); }
    Ref<QdAudioClip> Common_Challenge_Unlocked() const { return Load("Audio/Common/Challenge_Unlocked"); }
    Ref<QdAudioClip> Common_ElectricBuzz() const { return Load("Audio/Common/Electric_Buzz"); }
    Ref<QdAudioClip> Common_Flock() const { return Load("Audio/Common/Flock"); }
    Ref<QdAudioClip> Common_Flock_Currency() const { return Load("Audio/Common/Flock_Currency"); }
    Ref<QdAudioClip> Common_HalftoneIn() const { return Load("Audio/Common/HalftoneWhoosh"); }
    // Its file is not named after the halftone, unlike that of Common_HalftoneIn. Look for the
    // path as well as the getter's name before replacing a sound.
    Ref<QdAudioClip> Common_HalftoneOut() const { return Load("Audio/Common/Umpire_Swoosh_OUT"); }
    Ref<QdAudioClip> Common_LightDrop() const { return Load("Audio/Common/Light_Drop"); }
    // Repeat is only part of the file name; nothing in this getter asks for the clip to be
    // repeated.
    Ref<QdAudioClip> Common_MeterFill() const { return Load("Audio/Common/Meter_Repeat"); }
    Ref<QdAudioClip> Common_MeterOut() const { return Load("Audio/Common/Meter_OUT"); }
    Ref<QdAudioClip> Common_PowerBeep() const { return Load("Audio/Common/Power_Beep"); }
    Ref<QdAudioClip> Common_ScreenWipe_In() const { return Load("Audio/Common/ScreenWipe_In"); }
    Ref<QdAudioClip> Common_ScreenWipe_Out() const { return Load("Audio/Common/ScreenWipe_Out"); }
    Ref<QdAudioClip> Common_SpeechWhoosh() const { return Load("Audio/Common/SpeechWhoosh"); }
    Ref<QdAudioClip> Common_TokenPing() const { return Load("Audio/Common/Token_Ping"); }
    Ref<QdAudioClip> Common_TokenServo() const { return Load("Audio/Common/Token_Servo"); }
    // A different resource from PowerPackOpening_Twinkle, which has its own folder.
    Ref<QdAudioClip> Common_Twinkle() const { return Load("Audio/Common/Twinkle_02"); }

    Ref<QdAudioClip> Home_ButtonPlay() const { return Load("Audio/Home/Button_Play"); }

    // The four bat sounds are separate getters with no lookup by shot, so the caller decides which
    // one fits the hit.
    Ref<QdAudioClip> Match_BallHitBat_Backspin() const { return Load("Audio/Match/BallHitBat_Backspin"); }
    Ref<QdAudioClip> Match_BallHitBat_Mishit() const { return Load("Audio/Match/BallHitBat_Mishit"); }
    Ref<QdAudioClip> Match_BallHitBat_Smash() const { return Load("Audio/Match/BallHitBat_Smash"); }
    Ref<QdAudioClip> Match_BallHitBat_Topspin() const { return Load("Audio/Match/BallHitBat_Topspin"); }
    Ref<QdAudioClip> Match_BallHitFloor() const { return Load("Audio/Match/BallHitFloor"); }
    Ref<QdAudioClip> Match_BallHitNet() const { return Load("Audio/Match/BallHitNet"); }
    Ref<QdAudioClip> Match_BallHitTable() const { return Load("Audio/Match/BallHitTable"); }
    Ref<QdAudioClip> Match_Boost_Earned() const { return Load("Audio/Match/Boost_Earned"); }
    Ref<QdAudioClip> Match_Boost_Ready_Loop() const { return Load("Audio/Match/Boost_Ready_Loop"); }
    Ref<QdAudioClip> Match_Boost_Used() const { return Load("Audio/Match/Boost_Used"); }
    Ref<QdAudioClip> Match_Challenge_Complete_In() const { return Load("Audio/Match/Challenge_Complete_In"); }
    Ref<QdAudioClip> Match_Challenge_Complete_Out() const { return Load("Audio/Match/Challenge_Complete_Out"); }
    // Progress has only this one sound here, while a completed challenge has one for coming in and
    // one for going out.
    Ref<QdAudioClip> Match_Challenge_Progress_In() const { return Load("Audio/Match/Challenge_Progress_In"); }
    Ref<QdAudioClip> Match_HeartBeat() const { return Load("Audio/Match/HeartBeat"); }
    Ref<QdAudioClip> Match_Point_Lose() const { return Load("Audio/Match/Point_Lose"); }
    Ref<QdAudioClip> Match_Point_Win() const { return Load("Audio/Match/Point_Win"); }
    Ref<QdAudioClip> Match_Scorer_Clash() const { return Load("Audio/Match/Scorer_Clash"); }
    Ref<QdAudioClip> Match_Scorer_PanelSweep() const { return Load("Audio/Match/Scorer_PanelSweep"); }
    // The file is called Triangle, so a search for the serve meter among the resources will not
    // find it.
    Ref<QdAudioClip> Match_ServeMeter_Alert() const { return Load("Audio/Match/Triangle"); }
    Ref<QdAudioClip> Match_ServeMeter_Countdown() const { return Load("Audio/Match/Serve_Meter_Countdown"); }
    // One clip stands for both directions, unlike the screen wipe, which has a getter for each.
    Ref<QdAudioClip> Match_ServeMeter_InOut() const { return Load("Audio/Match/Serve_Meter_IN_OUT"); }
    Ref<QdAudioClip> Match_ServeMeter_Tick() const { return Load("Audio/Match/Tick"); }
    // Loop is also the name of a shot type, so the word does not by itself mean that this clip
    // repeats.
    Ref<QdAudioClip> Match_Shots_Loop() const { return Load("Audio/Match/Loop"); }
    // The same ten characters have an arena sound above. A new character needs a getter in both
    // groups, and the caller has to map the character to the getter.
    Ref<QdAudioClip> Match_WinningPoint_Brody() const { return Load("Audio/Match/WinningPoint/Brody_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_Cho() const { return Load("Audio/Match/WinningPoint/Cho_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_Jatt() const { return Load("Audio/Match/WinningPoint/Jatt_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_JiYu() const { return Load("Audio/Match/WinningPoint/JiYu_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_Kosmo() const { return Load("Audio/Match/WinningPoint/Kosmo_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_Marva() const { return Load("Audio/Match/WinningPoint/Marva_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_Nana() const { return Load("Audio/Match/WinningPoint/Nana_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_Romy() const { return Load("Audio/Match/WinningPoint/Romy_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_Rune() const { return Load("Audio/Match/WinningPoint/Rune_Winning_Point"); }
    Ref<QdAudioClip> Match_WinningPoint_Sherman() const { return Load("Audio/Match/WinningPoint/Sherman_Winning_Point"); }
    // This path begins its file name in lower case, as does the one for Matchmaking_Vs. Keep the
    // case, since a lookup may tell the two apart.
    Ref<QdAudioClip> Match_Won() const { return Load("Audio/Match/matchWon"); }

    Ref<QdAudioClip> Matchmaking_CarouselFlick() const { return Load("Audio/Matchmaking/CarouselFlick"); }
    // Separate from the reveal in CharacterUnlocked, whose file name has an underscore.
    Ref<QdAudioClip> Matchmaking_CharacterReveal() const { return Load("Audio/Matchmaking/CharacterReveal"); }
    Ref<QdAudioClip> Matchmaking_Vs() const { return Load("Audio/Matchmaking/vs"); }

    Ref<QdAudioClip> MatchResults_BadLuck() const { return Load("Audio/MatchResults/Bad_Luck"); }
    Ref<QdAudioClip> MatchResults_Glow() const { return Load("Audio/MatchResults/Glow"); }
    Ref<QdAudioClip> MatchResults_MeterIn() const { return Load("Audio/MatchResults/Meter_IN"); }
    Ref<QdAudioClip> MatchResults_ScoreMove() const { return Load("Audio/MatchResults/Score_Move"); }
    Ref<QdAudioClip> MatchResults_Swoop() const { return Load("Audio/MatchResults/Swoop"); }
    Ref<QdAudioClip> MatchResults_TrophyIn() const { return Load("Audio/MatchResults/Trophy_IN"); }
    Ref<QdAudioClip> MatchResults_Winner() const { return Load("Audio/MatchResults/Winner"); }

    // Music is fetched in the same way as the short effects; no looping or volume is set here.
    Ref<QdAudioClip> Music_Matchmaking() const { return Load("Audio/Music/Matchmaking"); }
    Ref<QdAudioClip> Music_Main1() const { return Load("Audio/Music/Main1"); }
    Ref<QdAudioClip> Music_Main2() const { return Load("Audio/Music/Main2"); }

    Ref<QdAudioClip> PowerPackOpening_Twinkle() const { return Load("Audio/PowerPackOpening/Twinkle"); }
    // The file is named for the opening of the pack, not for the swipes.
    Ref<QdAudioClip> PowerPackOpening_Swipes() const { return Load("Audio/PowerPackOpening/Power_Pack_Open"); }

    Ref<QdAudioClip> StarLeaguePrizeReveal_Chest_Burst() const { return Load("Audio/StarLeaguePrizeReveal/Chest_Burst"); }
    // The knocks are three getters, not one that takes an index, so a caller that counts knocks
    // must turn 1, 2 or 3 into the right call.
    Ref<QdAudioClip> StarLeaguePrizeReveal_Chest_Knock_01() const { return Load("Audio/StarLeaguePrizeReveal/Chest_Knock_01"); }
    Ref<QdAudioClip> StarLeaguePrizeReveal_Chest_Knock_02() const { return Load("Audio/StarLeaguePrizeReveal/Chest_Knock_02"); }
    Ref<QdAudioClip> StarLeaguePrizeReveal_Chest_Knock_03() const { return Load("Audio/StarLeaguePrizeReveal/Chest_Knock_03"); }

private:
    // Builds the std::string that FromEngineResource expects from the getter's literal. The path
    // must not be null, because a string cannot be made from a null pointer.
    Ref<QdAudioClip> Load(const char* path) const { return FromEngineResource(path); }

    // Made together with the library, so the getters need no set-up call first. Each library
    // constructed this way makes a loader of its own.
    Ref<AudioClipLoader> loader = Make<AudioClipLoader>();
};

} // namespace Quandrel::Games::Vtx
