#pragma once

#include "Presentation/Controls/Effects/Stars.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorSkinArea.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspector_TabContent.h"
#include "Quandrel.Core/Async/Task.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <array>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Quandrel::Games {
class QdScrollViewHorizontal;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

/// The second page: the name and logo of the skin that is worn, over a strip of all the character's skins. Opening the
/// inspector builds one page: this one's top is made out of sight a part in each quiet frame once the inspector is open, or the
/// rest of it as the player turns to it if that comes first, and the skins of the strip one in each frame after that turn:
/// those made out of sight after the top are shown then, and the others made.
class CharacterInspector_Skins_TabContent final : public CharacterInspector_TabContent {
public:
    /// The model is the view's, which the presenter keeps up to date.
    static Ref<CharacterInspector_Skins_TabContent> Create(const CreateArgs& args,
                                                           std::shared_ptr<const CharacterInspectorModel> model);

    /// A skin's name in quotes, broken where its emphasised part begins or ends. Without such a part it stays as it is.
    static Text BreakSkinName(const Text& name);

    /// The label of a skin's name, for shaping it ahead of the page: first the worn one's at the top, then each card's in the
    /// strip's order, and none past the last. A character's first visit to the page shaped them in the frames that make it.
    std::optional<Label::CreateArgs> NameLabel(std::size_t index) const;
    /// The labels of the rest of the page's top, for shaping them ahead of it: where the worn skin was found, and the two
    /// lines over the strip.
    static std::array<Label::CreateArgs, 3> TopLabels();
    /// Whether the page, in sight, is still making its strip over frames, which are then busy.
    bool IsMakingStrip() const { return makingStrip && Owner().IsActiveInHierarchy(); }

    /// Makes the next part of the page's top while the page has not been shown, and gives what it made: none once there is
    /// none to make then. The turn to the page made it amid the drawing of all of it.
    std::vector<Ref<Engine::SceneObject>> BuildTopPartAhead();
    /// Then a part of the strip's next skin, hidden until the turn to the page shows it in the frame that would have made it:
    /// its card, then the rest, when it gives the skin made whole. None once there is none to make then. Making a skin beside
    /// drawing all of it was twice a frame that does either.
    std::optional<Ref<CharacterInspectorSkinArea>> BuildSkinPartAhead();
    /// The last of those made ahead and not yet shown, for a page that will not be shown: whether there was one.
    bool DropSkinAreaMadeAhead();

    void Focus() override;
    void UpdateSkin(CharacterId characterId, SkinId skinId) override;
    IPromise<> CelebratePurchase();

private:
    static Text GetCharacterNameText(SkinId skinId, CharacterId characterId);
    /// The worn skin's name at the top, but for its place.
    static Label::CreateArgs TopNameLabel(SkinId skinId, CharacterId characterId);

    static const std::array<void (CharacterInspector_Skins_TabContent::*)(), 6> TopParts;

    /// What is still missing, at once.
    void Build();
    void BuildTop();
    /// False when the top is whole.
    bool BuildTopPart();
    Task<> BuildSkinsOverFrames();
    void BuildBackground();
    void BuildStars();
    void BuildCharacter();
    void BuildName();
    void BuildLogo();
    void BuildSubtitle();
    void BuildStrip();
    CharacterInspectorSkinArea::CreateArgs SkinAreaArgs(std::size_t index) const;
    /// The next `count` skins of the strip.
    void BuildSkinAreas(std::size_t count);
    void Keep(const Ref<CharacterInspectorSkinArea>& area, std::size_t index);
    /// Whether one was left to show.
    bool ShowNextSkinAreaMadeAhead();

    Ref<QdMaterial> material;
    Held<Ref<CharacterInspectorPresenter>> presenter{this};
    std::shared_ptr<const CharacterInspectorModel> model;
    std::size_t builtTopParts = 0;
    bool isStripBegun = false;
    std::size_t builtSkins = 0;
    bool makingStrip = false;

    Ref<Image> logo;
    Ref<Label> nameLabel;
    Ref<QdAudioClip> purchaseSound;
    Ref<QdScrollViewHorizontal> scrollView;
    Ref<CharacterInspectorSkinArea> selectedArea;
    std::map<SkinId, Ref<CharacterInspectorSkinArea>> skinAreas;
    std::deque<Ref<CharacterInspectorSkinArea>> skinsMadeAhead; ///< In the strip's order.
    Ref<Stars> stars;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
