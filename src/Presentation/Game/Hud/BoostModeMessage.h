#pragma once

#include "Presentation/Bases/VtxControl.h"

#include <array>

namespace Quandrel::Games {
class Image;
class Label;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

class UmpireMessageHalftone;

/// The two-line banner that announces boost mode, with lightning flying from its corners.
class BoostModeMessage final : public VtxControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdTexture> Texture;
    };

    static Ref<BoostModeMessage> Create(const CreateArgs& args);

    Engine::Bounds Bounds() const override;

    /// Fulfilled when the text has slid in and the bolts have been started.
    IPromise<> AnimateIn(float delay);

    /// Fulfilled when the banner has left and is disabled.
    IPromise<> AnimateOut();

private:
    void Build(const Ref<QdTexture>& texture);
    void BuildBolts(const Ref<QdTexture>& texture);
    IPromise<> FlashTwice(Ref<Image> bolt, float delay, Engine::Vector2 direction);

    Ref<UmpireMessageHalftone> imgHalfTone;
    Ref<Label> label1;
    Ref<Label> label2;
    std::array<Ref<Image>, 4> bolts; ///< Top left, top right, bottom left, bottom right.
};

} // namespace Quandrel::Games::Vtx
