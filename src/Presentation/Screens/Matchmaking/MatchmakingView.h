#pragma once

#include "Presentation/Controls/Effects/Sparkle.h"
#include "Presentation/Frame/VtxView.h"
#include "Presentation/Screens/Matchmaking/MatchmakingModel.h"

namespace Quandrel::Games::Vtx {
class INavFooterLeft;
class PowerBall;
class SpeechBubble;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

class CharacterCarousel;
class MatchmakingPresenter;
class PlayerHeader;
class Searching;
class SwitchArenaButton;

/// The player above a golden line, and the search for an opponent below it.
class MatchmakingView final : public ViewOf<MatchmakingModel, MatchmakingPresenter> {
public:
    /// Once the opponent is found, well before they are revealed: shapes their name and their banter's title over quiet
    /// frames of the search, a text a frame, and makes their header, hidden, in the next, so that the frame that reveals
    /// them finds all of it made. Their banter is drawn only as they are revealed, so it is shaped then.
    IPromise<> ShapeOpponentAhead(MatchmakingModel::Player player2);
    /// Reveals the opponent, and ends by asking to play.
    void MatchMade(const MatchmakingModel::Player& player2);
    /// Halts the sequence for good.
    void StopMatchmaking();
    void UnableToGetMatch();

    void ShowArenaSwitchButton(ArenaId arenaId);
    void SetArenaImage_Character();
    void SetArenaImage_Coach();

private:
    /// Over two frames.
    Task<> BuildOverFrames() override;
    Task<> OnOpen(bool animate) override;

    void BuildBackgrounds();
    void BuildCharacters();
    void BuildVersus();
    void BuildFooter();
    void BuildSwitchArenaButton();
    Ref<PlayerHeader> CreateOpponentHeader(const MatchmakingModel::Player& player2);
    Ref<SpeechBubble> Create_SpeechBubble(int playerNum, const Ref<Control>& character, const MatchmakingModel::Player& player);

    IPromise<> AnimateIn(float delay);
    IPromise<> PopCharacter();
    IPromise<> BurstVersus();
    IPromise<> OfferArenaSwitch();
    IPromise<> Reveal(MatchmakingModel::Player player2);

    Ref<Image> character1;
    Ref<CharacterCarousel> character2Carousel;
    Ref<QdMaterial> commonMat;
    Ref<Control> homeGround2Slot; ///< Holds the opponent's arena, once they are known.
    bool isStopped = false;
    Ref<INavFooterLeft> navFooterLeft;
    Ref<PlayerHeader> playerHeader2; ///< Once the opponent is known.
    Ref<PowerBall> powerBall1;
    float screenMiddle = 0; ///< From the top of the safe area down to the line.
    Ref<Searching> searching;
    Ref<QdAudioEmitter2D> sfxVersus;
    Ref<SpeechBubble> speechBubble1;
    Ref<SwitchArenaButton> switchArenaButton;
    Ref<Image> versusSmash;
    Sparkles versusSparkles;
    Ref<Image> versusText;
};

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
