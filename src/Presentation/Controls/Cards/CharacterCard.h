#pragma once

#include "Presentation/Atlases/Interfaces/ICharacterCardSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Meters/PowerMeter.h"
#include "Presentation/Models/CharacterCardModel.h"

#include <optional>

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class RarityBadge;
class SpeechBubble;

/// Where things go on a card that shows a character, from its top left corner.
struct CharacterCardPlacement {
    static constexpr float BubbleWidth = 108;

    Engine::Vector2 Portrait; ///< Its bottom left corner.
    Engine::Vector2 Bubble;   ///< Likewise.

    static CharacterCardPlacement For(CharacterId id);
};

/// A character's trading card: portrait, name, type, rarity and power meter, and perhaps a line of banter.
class CharacterCard final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> CommonMat;
        const ICharacterCardSprites* Sprites = nullptr;
        bool WithAudio = false;
    };

    /// The speech bubble starts enabled.
    static Ref<CharacterCard> Create(const CreateArgs& args, const CharacterCardModel& model);

    /// Shows another character, or another state, on the same card.
    void Redraw(const CharacterCardModel& model);
    /// Makes, hidden, the portrait, the rarity badge and the speech bubble of the model that the next `Redraw` is expected
    /// to show, shapes its texts in the next frame and fills their meshes in the one after, so that the redraw, which comes
    /// with a tap, has only to show them. A redraw to another model makes its own.
    IPromise<> PrepareRedraw(CharacterCardModel model);

    void UpdatePowerPoints(const PowerModel& update) { powerMeter->Redraw(update); }
    IPromise<> UpdatePowerLevel(const PowerModel& powerLevel) { return powerMeter->UpdatePowerLevel(powerLevel); }
    IPromise<> DepletePowerPointsToZero() { return powerMeter->DepletePowerPointsToZero(); }
    void PulsePowerMeterBolt() { powerMeter->PulseBolt(); }
    void StopPulsingPowerMeterBolt() { powerMeter->StopPulsingBolt(); }
    Engine::Vector2 GetPowerBoltPosInSpaceOf(const Engine::Transform& target) const {
        return powerMeter->GetBoltPosInSpaceOf(target);
    }

    void ShowSpeechBubble(bool show);
    /// Where the bubble is, if the card has one.
    Ref<Engine::SceneObject> SpeechBubblePart() const;
    /// Pops the bubble in, unless it shows already.
    void AnimateSpeechBubble();

private:
    /// What `PrepareRedraw` made, hidden, for a model.
    struct Prepared {
        CharacterId Id{};
        Ref<Image> Portrait;
        CharacterRarity Rarity{};
        Ref<RarityBadge> Badge; ///< Unless the card had the model's rarity already.
        std::optional<Text> Banter;
        Ref<SpeechBubble> Bubble;
        Text Name;
        Text Type;
    };

    void Build(const CreateArgs& args, const CharacterCardModel& model);
    void CreatePicture(const char* name, Engine::Vector2 offset, const Sprite& sprite);
    void CreateLabels(const CharacterCardModel& model);
    Ref<Image> CreatePortrait(CharacterId id, bool enabled = true);
    Ref<RarityBadge> CreateRarityBadge(CharacterRarity rarity, bool enabled = true);
    Ref<SpeechBubble> CreateSpeechBubble(const CharacterCardModel& model, bool enabled);
    /// What was prepared for the model, if anything; what was prepared for another is let go.
    std::optional<Prepared> TakePrepared(const CharacterCardModel& model);
    void LetGoPrepared();

    Ref<Image> characterImage;
    Ref<Label> characterTypeLabel;
    Ref<QdMaterial> commonMat;
    Ref<QdMaterial> hexagonMaterial;
    Ref<Label> nameLabel;
    Ref<PowerMeter> powerMeter;
    Ref<RarityBadge> rarityBadge;
    CharacterRarity rarity{}; ///< The badge's.
    Ref<SpeechBubble> speechBubble;
    std::optional<Prepared> prepared;
    const ICharacterCardSprites* sprites = nullptr;
};

} // namespace Quandrel::Games::Vtx
