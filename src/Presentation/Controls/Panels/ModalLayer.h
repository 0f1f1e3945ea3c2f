#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/GraphicControl.h"

namespace Quandrel::Games::Vtx {

/// The graphic of both modal layers: one quad, whose look is its material's alone.
using QuadRenderer = RectangleGraphic;

/// Blurs and darkens all that lies under a popup, and takes its touches. Without a layout it covers the screen.
class ModalLayer final : public GraphicControl {
public:
    struct CreateArgs {
        ControlArgs Control;
        float Darkness = 0.3f;
    };

    static Ref<ModalLayer> Create(CreateArgs args);

    IPromise<> AnimateIn(float time, float darkness);

    /// The layer stays enabled.
    IPromise<> AnimateOut(float time);
};

/// Dims the screen behind whatever the player is to look at.
class ISimpleModalLayer : public virtual Object {
public:
    virtual int SiblingIndex() const = 0;
    virtual void SetSiblingIndex(int index) = 0;

    /// Enables the layer and fades it in from nothing.
    virtual IPromise<> AnimateIn(float time, float targetAlpha) = 0;

    /// Ends with the layer disabled.
    virtual IPromise<> AnimateOut(float time) = 0;
};

/// A black layer that starts clear and takes every touch. Without a layout it covers the screen.
class SimpleModalLayer final : public GraphicControl, public ISimpleModalLayer {
public:
    static Ref<SimpleModalLayer> Create(ControlArgs args);

    int SiblingIndex() const override { return Control::SiblingIndex(); }
    void SetSiblingIndex(int index) override { Control::SetSiblingIndex(index); }

    IPromise<> AnimateIn(float time, float targetAlpha) override;
    IPromise<> AnimateOut(float time) override;
};

/// Stands in where no dimming is wanted.
class NullSimpleModalLayer final : public ISimpleModalLayer {
public:
    int SiblingIndex() const override { return siblingIndex; }
    void SetSiblingIndex(int index) override { siblingIndex = index; }

    IPromise<> AnimateIn(float, float) override { return Promise<>::Resolved(); }
    IPromise<> AnimateOut(float) override { return Promise<>::Resolved(); }

private:
    int siblingIndex = 0;
};

} // namespace Quandrel::Games::Vtx
