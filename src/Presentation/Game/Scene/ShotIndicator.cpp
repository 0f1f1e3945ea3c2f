/*
 * Makes 23 hidden sprite quads up front and, for one struck ball at a time, moves the indicator to
 * the spot and plays a few of them. Show takes a ShotIndication, Animate maps it to signs and
 * their moves, and the promise that comes back hides the whole indicator when it resolves. Several
 * indications share signs, so Show hides the previous ones before new moves start. The groups are
 * spans into one vector, which must therefore keep its storage in place.
 */
#include "Presentation/Game/Scene/ShotIndicator.h"

#include "Presentation/Atlases/Match.h"
#include "Presentation/Audio/AudioClipLibrary.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Quandrel.Games.Core.Engine/Geometry/Conversions.h"
#include "Quandrel.Games.Core.Engine/Rendering/ShaderStore.h"

#include <stdexcept>

namespace Quandrel::Games::Vtx {

Ref<ShotIndicator> ShotIndicator::Create(const CreateArgs& args) {
    const auto indicator = Prop::Create<ShotIndicator>(args.Prop);
    indicator->Build(args);
    return indicator;
}

void ShotIndicator::Build(const CreateArgs& args) {
    // Retained from the start because Animate_Warning plays this clip later, at the moment of the
    // warning.
    Clips().Match_ServeMeter_Alert()->Retain(this);
    targetTrans = args.TargetTrans;

    // Found once for the two dozen signs.
    const Engine::Shader* const shader = ShaderStore::Custom_ShotIndicator();
    const Ref<QdTexture> texture = Textures().Match();
    signs.reserve(23); // the signs of all the groups below
    const auto group = [&](const std::string& name, const Sprite& sprite, std::size_t count = 1, float extraScale = 0) {
        // The spans already handed out point into the vector's storage, so a push_back that
        // reallocated would leave them dangling. Whoever adds a sign below must raise the reserved
        // number too; otherwise this throws while the indicator is built.
        if (signs.size() + count > signs.capacity()) {
            throw std::length_error("The shot indicator has more signs than room for them.");
        }
        const std::size_t first = signs.size();
        for (std::size_t i = 0; i < count; ++i) {
            signs.push_back(
                SpriteQuad::Create<ShotSign>({.Prop = {.Name = count > 1 ? name + std::to_string(i) : name, .Parent = this},
                                              .Shader = shader,
                                              .Texture = texture,
                                              .Sprite = sprite,
                                              .Scale = args.GeneralScale + extraScale}));
            signs.back()->Material()->SetRenderQueue(args.RenderQueue);
        }
        return Group(signs).subspan(first, count);
    };

    const auto& atlas = Atlases::Match::Instance;
    chop = group("chop", atlas.Hit_Chop());
    chopBoost = group("chopBoost", atlas.Hit_Chop_Boost());
    drive = group("drive", atlas.Hit_Drive(), 3);
    driveBoost = group("driveBoost", atlas.Hit_Drive_Boost());
    // The last argument is added to GeneralScale, not multiplied by it: with a LobScale of 0.5 the
    // exclamation marks are built 0.1 larger than the general scale, and the smashable stars 0.5
    // larger.
    exclamation = group("exclamation", atlas.Exclamation_Grey(), 2, 0.2f * args.LobScale);
    loopBoost = group("loopBoost", atlas.Hit_Loop_Boost(), 3);
    push = group("push", atlas.Hit_Push());
    pushBoost = group("pushBoost", atlas.Hit_Push_Boost());
    smash = group("smash", atlas.Hit_Smash(), 2);
    smashable = group("smashable", atlas.Hit_Smashable(), 4, args.LobScale);
    smashBoost = group("smashBoost", atlas.Hit_Smash_Boost());
    warningAttack = group("warningAttack", atlas.Hit_Attack_Warning(), 1, 0.001f);
    warningBackspin = group("warningBackspin", atlas.Hit_Defend_Warning(), 1, 0.001f);
    warningGeneral = group("warningGeneral", atlas.ServeTimer_Alert(), 1, 0.001f);

    ListenTo(Engine::FramePhase::LateFrame);
}

void ShotIndicator::OnLateFrame(float) {
    // Copies the target's yaw alone, so the signs stay upright when it pitches or rolls. Once the
    // target is gone, the last rotation stays.
    if (const Ref<Prop> target = targetTrans.Lock()) {
        SetWorldRotEuler({0, target->WorldRotEuler().y, 0});
    }
}

void ShotIndicator::Show(QdVector3 pos, ShotIndication indication) {
    if (indication == ShotIndication::None) {
        Disable();
        return;
    }

    // Of the two dozen signs, only the few of the last shot may still be showing.
    for (const Ref<ShotSign>& sign : signs) {
        if (sign->Owner().IsActive()) {
            sign->Disable();
        }
    }
    Enable();
    // Must come before Animate, because Animate_Smashable_Exclaiming reads the world position to
    // tell which half of the table the ball was struck on.
    SetWorldPos(ToEngine(pos));
    Animate(indication).Then(Action(this, &ShotIndicator::Hide));
}

// The promise returned here decides when the indicator hides, so a case with several signs must
// return the one that ends last, or its companions are cut off.
IPromise<> ShotIndicator::Animate(ShotIndication indication) {
    using enum ShotIndication;

    switch (indication) {
    case FastServe: return smash[0]->Shrink();
    case FastServeBoost: return smashBoost[0]->Shrink();
    // The chop's second picture is the push sign, so Chop and Push cannot show side by side.
    case Chop: return Animate_Backspin_Pro(chop, push);
    case ChopBoost: return Animate_Backspin_Pro(chopBoost, pushBoost);
    case Drive: return drive[0]->Rise(3, 7, 3);
    case DriveBoost: return driveBoost[0]->Rise(3, 7, 3);
    case ShortDrive: return drive[0]->Rise(6, 10, 6);
    case Flip:
    case Loop: return Animate_Topspin_Pro(drive);
    case LoopBoost: return Animate_Topspin_Pro(loopBoost);
    case Push: return push[0]->Sink();
    case PushBoost: return pushBoost[0]->Sink();
    case Smash: return Animate_Smash();
    case SmashBoost: return smashBoost[0]->Burst();
    case Smashable: return Animate_Smashable_Exclaiming();
    case BackspinnedSmash:
    case SmashableMistimed: return Animate_Smashable();
    case WarningAttack: return Animate_Warning(warningAttack);
    case WarningBackspin: return Animate_Warning(warningBackspin);
    case WarningGeneral: return Animate_Warning(warningGeneral);
    case None: break;
    }
    return Promise<>::Resolved();
}

// Slice ends after 11 beats and SinkAfterSlice after 5 + 4 + 7 = 16, so the second promise is the
// one to return.
IPromise<> ShotIndicator::Animate_Backspin_Pro(const Group& slice, const Group& sink) {
    slice[0]->Slice();
    return sink[0]->SinkAfterSlice();
}

// Three copies of one picture light up one above the other, 2 beats apart. A flash lasts 8 beats
// after its delay, so the top one ends last, at beat 12. The group must hold at least three signs.
IPromise<> ShotIndicator::Animate_Topspin_Pro(const Group& stack) {
    stack[0]->Flash(0, 0);
    stack[1]->Flash(0.081f, 2);
    return stack[2]->Flash(0.162f, 4);
}

// Both moves take 12 beats: the shockwave waits out the 5 beats in which the first sign swells,
// then spreads for the 7 in which that sign collapses.
IPromise<> ShotIndicator::Animate_Smash() {
    smash[0]->Implode();
    return smash[1]->Shockwave();
}

// The large star wobbles for 18 beats while three small ones flare around it. Delay, rise and fall
// add up to 18, 21 and 21 beats, so the last flare can stand for the whole group.
IPromise<> ShotIndicator::Animate_Smashable() {
    smashable[0]->Wobble();
    smashable[1]->Flare({{0, 0.29f, {-0.06f, -0.06f, 0}, 40}, 8, 4, 6, 0.16f, 1.69f, 59});
    smashable[2]->Flare({{0, 0.09f, {-0.06f, 0.06f, 0}, -9}, 9, 5, 7, 0.32f, 0.79f, 49});
    return smashable[3]->Flare({{0, 0.29f, {0.06f, 0.06f, 0}, -9}, 14, 4, 3, 0.32f, 1.45f, 49});
}

IPromise<> ShotIndicator::Animate_Smashable_Exclaiming() {
    // Only the opponent's slips are worth pointing out.
    if (WorldPos().z >= 0) {
        // These last 20 and 19 beats, less than the 21 of the stars, so their promises can be
        // dropped without the indicator hiding them early.
        exclamation[0]->Exclaim({0, 0.09f, {-0.05f, 0.238f, 0}, 8}, 0, 5);
        exclamation[1]->Exclaim({0, 0.09f, {0.05f, 0.318f, 0}, -8}, 2, 2);
    }
    return Animate_Smashable();
}

IPromise<> ShotIndicator::Animate_Warning(const Group& warning) {
    PlayAudioClip(Clips().Match_ServeMeter_Alert());
    return warning[0]->Warn();
}

} // namespace Quandrel::Games::Vtx
