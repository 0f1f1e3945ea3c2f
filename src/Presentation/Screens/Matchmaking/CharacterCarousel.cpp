/*
 * Flicks at random through ten dark figures that share one material, then puts the opponent's own
 * image in their place. Show keeps the one visible figure in selected, and both the flicking and
 * the opponent go through it. SelectCharacter must come before RevealCharacter, because it makes
 * the power ball that the reveal needs. Stop drops the pending waits, so a rotation that is cut
 * short goes no further.
 */
#include "Presentation/Screens/Matchmaking/CharacterCarousel.h"

#include "Presentation/Atlases/Matchmaking.h"
#include "Presentation/Controls/Badges/PowerBall.h"
#include "Presentation/Controls/Effects/SlideIn.h"
#include "Presentation/Gui.h"
#include "Presentation/Resources/CharacterPowerBallOffsets.h"
#include "Quandrel.Core/Collections/Sequences.h"
#include "Quandrel.Core/Text/Enum.h"

namespace Quandrel::Games::Vtx::Screens::Matchmaking {

namespace {

const auto& atlas = Atlases::Matchmaking::Instance;

constexpr float StartDarken = 0.06f;
constexpr float FlickTime = 0.15f; // seconds
constexpr int MaxRepicks = 100;

} // namespace

Ref<CharacterCarousel> CharacterCarousel::Create(const CreateArgs& args) {
    auto carousel = Control::Create<CharacterCarousel>(args.Control);
    carousel->Build(args);
    return carousel;
}

void CharacterCarousel::Build(const CreateArgs& args) {
    commonMat = QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultF3_MultFAlpha(), args.Texture);
    SetBrightness(StartDarken);
    sfxCarouselFlick = AddAudioEmitter(AudioClipLibrary().Matchmaking_CarouselFlick());
    sfxCharacterReveal = AddAudioEmitter(AudioClipLibrary().Matchmaking_CharacterReveal());

    using enum CharacterId;
    for (const CharacterId id : {Brody, Cho, Jatt, Jiyu, Kosmo, Marva, Nana, Romy, Rune, Sherman}) {
        characters.push_back(Image::Create({.Control = {.Parent = this,
                                                        .Enabled = false,
                                                        .Layout = BottomCenter().Offset(CharOffsetX, 0),
                                                        .Name = Format("character_{0}", EnumName(id))},
                                            .Flop = true,
                                            .Material = commonMat,
                                            .Sprite = atlas.GetCharacter_FullBody(id)}));
    }
}

IPromise<> CharacterCarousel::RotateCharacters(float timeToWait) {
    sfxCarouselFlick->Play({.Loop = true});
    for (float elapsed = 0; elapsed < timeToWait; elapsed += FlickTime) {
        Fire_Moderate(HapticGenerator());
        Show(PickAnother());
        co_await Wait(FlickTime);
    }
    sfxCarouselFlick->StopRespectingLoop();
}

void CharacterCarousel::SelectCharacter(CharacterId characterId, SkinId skinId, int powerLevel) {
    // A rotation still running would replace the opponent with another figure at its next flick.
    Stop();
    Show(Image::Create({.Control = {.Parent = this, .Layout = BottomCenter().Offset(CharOffsetX, 0), .Name = "character2"},
                        .Flop = true,
                        .Texture = TextureLibrary().Character_FullBody(characterId, skinId)}));

    const auto ballOffset = CharacterPowerBallOffsets::GetFor_Matchmaking_P2(characterId, skinId);
    powerBall = PowerBall::Create({.Control = {.Parent = selected,
                                               .Enabled = false,
                                               .Layout = TopRight().Offset(ballOffset),
                                               .Name = "powerBall2",
                                               .ScaleF = 0.75f},
                                   .Material = commonMat,
                                   .PowerLevel = powerLevel,
                                   .Sprite = atlas.PowerMeter_PowerBall()});
}

IPromise<> CharacterCarousel::RevealCharacter() {
    Stop();
    sfxCarouselFlick->Stop();
    // Before SelectCharacter there is no ball and no opponent to reveal. The promise still
    // completes, so the caller goes on.
    if (!powerBall) {
        co_return;
    }

    sfxCharacterReveal->Play();
    // The ball is drawn with commonMat too, so the brightness has to reach 1 before it slides in.
    // That slide is not awaited.
    co_await Tween(0.2f, [this](float brightness) { SetBrightness(brightness); }, StartDarken, 1);
    co_await ScaleTo_WithBounce(selected, {.Time1 = 0.1f, .Time2 = 0.1f});
    SlideInFromRight(powerBall, {.Time = 0.2f, .Delay = 0.1f});
}

void CharacterCarousel::Stop() {
    DestroyAllWaits();
    // A rotation whose wait is destroyed does not get to its own call of this, so the loop has to
    // be ended here.
    sfxCarouselFlick->StopRespectingLoop();
}

void CharacterCarousel::Show(Ref<Image> character) {
    if (selected) {
        // Disabling comes before enabling, so that a figure picked twice in a row ends up visible.
        selected->Disable();
    }
    selected = std::move(character);
    selected->Enable();
}

Ref<Image> CharacterCarousel::PickAnother() const {
    Ref<Image> pick = PickRandom(characters);
    // The cap ends the search if the draw keeps giving the current figure, which is then returned
    // again. Before the first flick selected is null, so the first draw stands.
    for (int repicks = 0; pick == selected && repicks < MaxRepicks; ++repicks) {
        pick = PickRandom(characters);
    }
    return pick;
}

void CharacterCarousel::SetBrightness(float brightness) {
    commonMat->SetColor(ShaderProps::Color, {brightness, brightness, brightness});
}

} // namespace Quandrel::Games::Vtx::Screens::Matchmaking
