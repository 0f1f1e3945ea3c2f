#pragma once

#include "Core/UpdatedField.h"
#include "Presentation/Atlases/Interfaces/ICurrencyTraySprites.h"
#include "Presentation/Bases/VtxControl.h"

#include <optional>

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class Flocker;
struct FlockFlight;

/// The capsule that shows one balance. Its owner keeps the value up to date.
class CurrencyTray final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Engine::Vector2 ClusterOffset{}; ///< Of its centre from the tray's top left.
        Sprite ClusterSprite;
        bool Interactable = false; ///< Adds the plus.
        float LabelOffsetX = 35;
        Ref<QdMaterial> Material;
        const ICurrencyTraySprites* Sprites = nullptr;

        /// These arguments with the name, place and picture of one currency in the row at the parent's top right.
        CreateArgs ForFirmCcy(float offsetY = 0) const;
        CreateArgs ForHardCcy(float offsetY = 0) const;
        CreateArgs ForSoftCcy(float offsetY = 0) const;
    };

    static Ref<CurrencyTray> Create(const CreateArgs& args, int value);

    int Value() const { return value; }
    void SetValue(int amount);

    void Pulse();
    void StopPulsing();

    /// Where flying currency lands.
    Engine::Vector2 GetClusterPosInSpaceOf(const Engine::Transform& target) const;

    /// Flies a flock into the tray, which pulses and counts from the old balance to the new with a haptic tick at each landing.
    /// The flight's target and progress callback are filled in.
    IPromise<> Receive(Ref<Flocker> flocker, FlockFlight flight, UpdatedField<int> balance);

    /// These also hide and show the plus; a tray without one ignores them.
    void DisableTouchInput() override;
    void EnableTouchInput() override;

private:
    void Build(const CreateArgs& args);
    /// Shapes the text of a value that the next landing is to show in the frame after this one, and fills the label's mesh
    /// for it two frames later, between two landings, rather than in the frame of the landing.
    IPromise<> PrepareValue(int amount);

    Ref<Image> cluster;
    Ref<Label> label;
    Ref<Image> plusIcon;
    int value = 0;
};

} // namespace Quandrel::Games::Vtx
