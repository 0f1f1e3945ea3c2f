#pragma once

#include "Presentation/Atlases/Interfaces/IWinStreakMeterSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Presentation/Models/WinStreakModels.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>
#include <vector>

namespace Quandrel::Games {
class Image;
class Label;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A tube that fills past three notches as a streak of wins grows, and glows when it is full.
class WinStreakMeter final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        std::optional<Text> InitialText; ///< In place of the count, until the first update.
        Ref<QdMaterial> Material;
        bool ShowProgressText = true;
        bool ShowStreak = true;
        const IWinStreakMeterSprites* Sprites = nullptr;
    };

    static Ref<WinStreakMeter> Create(const CreateArgs& args, const WinStreakMeterModel& model);

    /// Its `Progress` follows `UpdateProgress`.
    const WinStreakMeterModel& Model() const { return model; }
    void UpdateProgress(int value);

    /// The share of the tube that so many wins fill.
    float Calculate_FilReveal(int progress) const;

    void SwitchToGreen();
    void SwitchToRed();

    Engine::Bounds Bounds() const override { return bounds; }

private:
    void Build(const CreateArgs& args);
    Ref<Image> CreatePart(std::string name, const Layout& layout, const Sprite& sprite);
    void ShowFill();

    Engine::Bounds bounds;
    Ref<QdMaterial> commonMat;
    Ref<Image> fill;
    std::vector<Ref<Image>> glows;
    Ref<Label> label;
    WinStreakMeterModel model;
    Ref<QdMaterial> redMat;
};

} // namespace Quandrel::Games::Vtx
