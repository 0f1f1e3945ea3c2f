#pragma once

#include "Presentation/Atlases/Interfaces/INavFooterLeftSprites.h"
#include "Presentation/Atlases/Interfaces/INavFooterRightSprites.h"
#include "Presentation/Bases/VtxControl.h"
#include "Quandrel.Core/Lifetime/QdBase.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

namespace Quandrel::Games {
class Image;
class QdMaterial;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx {

/// A bar along the bottom of the screen, with one action written on it.
class NavFooter : public VtxControl {
protected:
    struct SidePieces {
        Ref<Image> Left;
        Ref<Image> Right;
    };

    /// The middle keeps its size; the sides reach the edges of the screen.
    SidePieces CreateBar(const Ref<QdMaterial>& material, const Image3PatchSprites& sprites);
    void CreateAction(const ControlArgs& control, std::string_view textId, HorizontalTextAlignment alignment, Pivot swellPivot);

    Event<> requested{this};
    bool ready = true;

private:
    void OnActionTapped();
};

/// The way back from a screen, where there may be none.
class INavFooterLeft : public virtual Object {
public:
    virtual IEvent<>& BackRequested() = 0;
    virtual IPromise<> AnimateOut(float delay = 0) = 0;
};

/// The footer that says "back".
class NavFooterLeft final : public NavFooter, public INavFooterLeft {
public:
    struct CreateArgs {
        ControlArgs Control;
        const INavFooterLeftSprites* LeftSprites = nullptr;
        Ref<QdMaterial> Material;
    };

    static Ref<NavFooterLeft> Create(const CreateArgs& args);

    IEvent<>& BackRequested() override { return requested; }

    /// Slides down, deaf to taps, and ends disabled.
    IPromise<> AnimateOut(float delay = 0) override;
};

/// Stands in on a screen without a way back.
class NullNavFooterLeft final : public INavFooterLeft, public QdBase {
public:
    explicit NullNavFooterLeft(const Ref<IScope>& scope) : QdBase(scope) {}

    IEvent<>& BackRequested() override { return backRequested; }
    IPromise<> AnimateOut(float = 0) override { return Promise<>::Resolved(); }

private:
    Event<> backRequested{this};
};

/// The footer that says "next".
class NavFooterRight final : public NavFooter {
public:
    struct CreateArgs {
        ControlArgs Control;
        Ref<QdMaterial> Material;
        const INavFooterRightSprites* Sprites = nullptr;
    };

    static Ref<NavFooterRight> Create(const CreateArgs& args);

    IEvent<>& NextRequested() { return requested; }

    /// Enables the footer and slides it up; it takes taps once it has arrived.
    IPromise<> AnimateIn(float delay = 0);
};

} // namespace Quandrel::Games::Vtx
