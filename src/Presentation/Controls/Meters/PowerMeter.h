#pragma once

#include "Presentation/Atlases/Interfaces/IPowerMeterSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Controls/Effects/Sparkle.h"
#include "Presentation/Models/PowerModel.h"

namespace Quandrel::Games {
class IQdAudioEmitter2D;
class Image3Patch;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A character's power level on a ball, and a bar of the points collected towards the next.
class PowerMeter final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const IPowerMeterSprites* Sprites = nullptr;
        bool WithAudio = false;
    };

    static Ref<PowerMeter> Create(const CreateArgs& args, const PowerModel& model);

    /// At once, without animation.
    void Redraw(const PowerModel& model);
    /// Shapes the texts that a redraw to the model will show: for a quiet frame before the one that shows them.
    void PrepareRedraw(const PowerModel& model) const;
    /// Then fills their meshes, for another quiet frame.
    void FillRedrawAhead(const PowerModel& model);

    IPromise<> DepletePowerPointsToZero();

    /// Pops the ball with the new level. Resolved when the bar starts to fill again.
    IPromise<> UpdatePowerLevel(PowerModel model);

    /// Makes the full bar throb from now on.
    void PulseMeter();

    void PulseBolt();
    void StopPulsingBolt();

    /// Where flying power points land.
    Engine::Vector2 GetBoltPosInSpaceOf(const Engine::Transform& target) const;

private:
    void CreateSounds(bool withAudio);
    void Create_Meter(const IPowerMeterSprites& sprites);
    void Create_PowerBall(const IPowerMeterSprites& sprites);
    IPromise<> Animate_PowerPointProgress(PowerModel model);

    void ShowCurrent();
    void ShowFull(bool isFull);
    void ShowCount(int progress);
    void ShowFraction(float fraction);

    Ref<Image> bolt;
    Ref<QdMaterial> commonMat;
    PowerModel curModel;
    Ref<Image3Patch> fillOff;
    Ref<Image3Patch> fillOn;
    Ref<Image> front;
    Ref<Label> levelLabel;
    Ref<Image> powerBall;
    Ref<Label> progressLabel;
    Ref<IQdAudioEmitter2D> sfxMeterDeplete;
    Ref<IQdAudioEmitter2D> sfxMeterFill;
    Ref<IQdAudioEmitter2D> sfxTwinkle;
    Ref<IQdAudioEmitter2D> sfxUpdatePowerLevel;
    Sparkles sparkles;
};

} // namespace Quandrel::Games::Vtx
