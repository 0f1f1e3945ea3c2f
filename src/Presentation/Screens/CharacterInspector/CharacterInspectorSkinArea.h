#pragma once

#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/CharacterInspector/CharacterInspectorModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

namespace Quandrel::Games {
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::CharacterInspector {

class CharacterInspectorPresenter;

/// The card of one skin, over its price, a button that puts it on, or the word "selected".
class CharacterInspectorSkinArea final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Vtx::CharacterId CharacterId{};
        bool IsSelected = false;
        Ref<QdMaterial> Material;
        Ref<CharacterInspectorPresenter> Presenter;
        CharacterInspectorModel::Skin Skin;
    };

    static constexpr Engine::Vector2 Size{134, 201};

    static Ref<CharacterInspectorSkinArea> Create(const CreateArgs& args);
    /// The card alone, and the word "selected", for an area made a part a frame out of sight: `BuildRest` adds the buttons
    /// and the price.
    static Ref<CharacterInspectorSkinArea> CreateCard(const CreateArgs& args);
    void BuildRest(const CreateArgs& args);
    bool IsWhole() const { return selectButton != nullptr; }
    /// The label of the name on the card of a character's skin, for shaping it ahead of the area.
    static Label::CreateArgs NameLabel(CharacterId characterId, SkinId skinId);

    /// A skin that is worn is owned, so this also takes its price away.
    void Select();
    void Deselect();

private:
    void BuildCard(const CreateArgs& args);
    void BuildPrice(const CreateArgs& args);

    Ref<Control> card;
    Ref<Control> purchaseButton;
    Ref<Control> ribbon;
    Ref<Control> selectButton;
    Ref<Control> selected;
};

} // namespace Quandrel::Games::Vtx::Screens::CharacterInspector
