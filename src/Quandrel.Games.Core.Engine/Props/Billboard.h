/*
 * Pairs a prop with the quad that draws it: `Create` makes and places the prop, then `Build` adds
 * the renderer that the accessors need.
 */
#pragma once

#include "Quandrel.Games.Core.Engine/Props/BillboardRenderer.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"

namespace Quandrel::Games {

/// A textured quad in the world.
class Billboard : public Prop, public IFadableInstance {
public:
    struct CreateArgs {
        PropArgs Prop;
        BillboardRenderer::CreateArgs Quad;
    };

    static Ref<Billboard> Create(const CreateArgs& args) { return Prop::Create<Billboard>(args.Prop)->Build(args); }

    const Ref<BillboardRenderer>& Renderer() const { return renderer; }

    // Alpha lives in the material, so billboards that were given the same material fade together.
    float Alpha() const override { return renderer->Material()->GetFloat(ShaderProps::Alpha); }
    void SetAlpha(float alpha) override { renderer->Material()->SetFloat(ShaderProps::Alpha, alpha); }

protected:
    Ref<Billboard> Build(const CreateArgs& args) {
        renderer = AddComponent<BillboardRenderer>()->Configure(args.Quad);
        return this;
    }

private:
    Ref<BillboardRenderer> renderer;
};

} // namespace Quandrel::Games
