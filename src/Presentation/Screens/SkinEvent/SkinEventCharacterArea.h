/*
 * Declares a control that is made in one go through Create and keeps no fields of its own: the
 * build steps read what they need from CreateArgs.
 */
#pragma once

#include "Presentation/Atlases/Interfaces/ISkinEventSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Screens/SkinEvent/SkinEventModel.h"
#include "Presentation/Style/VtxColors.h"

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

class SkinEventPresenter;

/// One character in the event's skin, and under the card what the player can do about it.
class SkinEventCharacterArea final : public VtxControl {
public:
    // Build sets this as the control's width, with a height of 201, after the control has been
    // created from its own arguments.
    static constexpr float ContentWidth = 134;

    struct CreateArgs {
        ControlArgs Control;
        SkinEventModel::Character Character;
        SkinEventId EventId{};
        AppSkinEventStatus EventStatus{};
        Engine::Color HighlightColor = VtxColors::TextYellow;
        Ref<QdMaterial> Material;
        // Used only when a button is built; a locked or owned character's area never reads it.
        Ref<SkinEventPresenter> Presenter;
        // A plain pointer that starts as null, so the caller must set it: the tick and the collect
        // button read their sprites through it.
        const ISkinEventSprites* Sprites = nullptr;
    };

    static Ref<SkinEventCharacterArea> Create(const CreateArgs& args);

private:
    using Request = void (SkinEventPresenter::*)(CharacterId, SkinId);

    void Build(const CreateArgs& args);
    Ref<Control> CreateCard(const CreateArgs& args);
    void CreateTick(const CreateArgs& args);
    Ref<Control> CreateCollectButton(const CreateArgs& args);
    Ref<Control> CreatePurchaseButton(const CreateArgs& args, const Ref<Control>& card);
    ControlArgs ButtonArgs();
    void RaiseOnTap(const Ref<Control>& button, Request request, const CreateArgs& args);
};

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
