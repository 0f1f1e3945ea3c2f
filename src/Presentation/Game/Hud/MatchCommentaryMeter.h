#pragma once

#include "Presentation/Bases/VtxControl.h"

namespace Quandrel::Games::Vtx {

/// A meter under a commentary, which fades along with it. A plain one shows nothing.
class MatchCommentaryMeter : public VtxControl, public IFadableInstance {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdTexture> Texture;
    };

    float Alpha() const final { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

private:
    float alpha = 1;
};

} // namespace Quandrel::Games::Vtx
