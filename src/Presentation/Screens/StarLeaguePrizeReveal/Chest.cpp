/*
 * Assembles a chest from the parts of a ChestDesign and plays its poses: a wobble while it waits,
 * then three knocks, the burst pose, the flight of the parts and a fade. Build fills the map from
 * names to controls, through which Place and Explode later find their targets. Open first stops
 * the wobble, since both turn the chest itself.
 */
#include "Presentation/Screens/StarLeaguePrizeReveal/Chest.h"

#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Gui.h"

#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal {

Ref<Chest> Chest::Create(const CreateArgs& args, ChestDesign design) {
    auto chest = Control::Create<Chest>(args.Control);
    chest->design = std::move(design);
    chest->Build(args);
    return chest;
}

void Chest::Build(const CreateArgs& args) {
    // The images share this one material, so Open can fade the whole chest with a single alpha.
    commonMat = CreateFadableMaterial(this, args.CommonMat->MainTexture());
    aclChestBurst = Retained(AudioClipLibrary().StarLeaguePrizeReveal_Chest_Burst(), this);
    aclChestKnocks = {Retained(AudioClipLibrary().StarLeaguePrizeReveal_Chest_Knock_01(), this),
                      Retained(AudioClipLibrary().StarLeaguePrizeReveal_Chest_Knock_02(), this),
                      Retained(AudioClipLibrary().StarLeaguePrizeReveal_Chest_Knock_03(), this)};

    // A parent must be listed before its children, as PartNamed throws std::out_of_range for a
    // name not yet in the map.
    for (const ChestDesign::Part& part : design.Parts) {
        const ControlArgs control{.Parent = &PartNamed(part.Parent),
                                  .Layout = TopCenter().Pivot_MiddleCenter().Offset(part.Offset),
                                  .Name = std::string(part.Name),
                                  .ScaleF = part.Scale};
        if (part.Sprite) {
            parts[part.Name] = Image::Create({.Control = control, .Material = commonMat, .Sprite = part.Sprite});
        } else {
            parts[part.Name] = ControlContainer::Create(control);
        }
    }
}

Control& Chest::PartNamed(std::string_view name) {
    return name == ChestDesign::Whole ? *this : *parts.at(name);
}

IPromise<> Chest::Idle() {
    ScaleTo(0.4f, 1.01f, {.Looper = BackAndForth()});
    co_await RotateBy(0.25f, 0.4f);
    // From +0.4 a turn of -0.8 ends at -0.4, so the loop swings evenly about the starting angle.
    RotateBy(0.5f, -0.8f, {.Looper = BackAndForth()});
}

IPromise<> Chest::Open(Action onExplosionStarted) {
    DestroyAllTweens();
    DestroyAllWaits();

    for (std::size_t knock = 0; knock < design.Knocks.size(); ++knock) {
        PlayAudioClip(aclChestKnocks[knock], {.Volume = 0.5f});
        Place(design.Knocks[knock]);
        co_await Wait(0.3f);
    }

    PlayAudioClip(aclChestBurst);
    Place(design.Burst);
    for (const ChestDesign::Pose& pose : design.Explosion) {
        Explode(pose);
    }
    onExplosionStarted();
    co_await Wait(0.2f);

    // The fade ends 0.5 s after the burst, before the 0.6 s flights do, so no part is seen to
    // stop.
    co_await Tween(0.3f, [this](float alpha) { commonMat->SetFloat(ShaderProps::Alpha, alpha); }, 1, 0,
                   {.Easing = Ease::OutQuad});
}

void Chest::Place(const std::vector<ChestDesign::Pose>& poses) {
    for (const ChestDesign::Pose& pose : poses) {
        Control& part = PartNamed(pose.Name);
        part.SetLocalRotEulerZ(pose.Rotation);
        if (pose.Position) {
            part.SetAnchoredPos(*pose.Position);
            part.SetScaleF(pose.Scale);
        }
    }
}

void Chest::Explode(const ChestDesign::Pose& pose) {
    constexpr float Time = 0.6f;
    constexpr float Distance = 150;

    Control& part = PartNamed(pose.Name);
    // The remainder picks the short way: an angle read as 353 counts as -7, so a target of 24.2
    // turns the part by 31.2, not by -328.8.
    part.RotateBy(Time, pose.Rotation - std::remainder(part.LocalRotEulerZ(), 360.0f));
    part.ScaleTo(Time, pose.Scale);

    const Engine::Vector2 way = pose.Position.value() - part.AnchoredPos();
    // The way is stretched or cut to 150 units: (56.8, -21.8) is 60.8 long and becomes (140,
    // -53.7). A part already at its target has no direction, and the check avoids a division by
    // zero.
    if (const float length = std::hypot(way.x, way.y); length >= 1e-5f) {
        part.MoveBy(Time, way * (Distance / length), {.Easing = Ease::OutQuad});
    }
}

} // namespace Quandrel::Games::Vtx::Screens::StarLeaguePrizeReveal
