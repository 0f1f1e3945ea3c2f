#pragma once

#include "Engine/Graphics/Primitives.h"
#include "Quandrel.Core/Lifetime/Held.h"
#include "Quandrel.Games.Core.Engine/Diagnostics/EngineDebugMarkerLocator.h"
#include "Quandrel.Games.Core.Engine/Props/Prop.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdMaterial.h"

#include <map>
#include <optional>
#include <string>

namespace Quandrel::Games {

/// A small coloured shape that marks a position in the world during development. It is found through the locator.
class DebugMarker final : public Prop, public IDebugMarker {
public:
    using PositionHandler = Callback<void(QdVector3 newPos, QdVector3 oldPos)>;

    struct CreateArgs {
        std::string Name;
        Ref<IPropContainer> Parent;
        Engine::Color Color{1, 0, 0};
        std::optional<Engine::Color> ColorOnSelect; ///< Else `Color`.
        bool Enabled = true;
        QdVector3 LocalPos;
        PositionHandler OnPosChanged;
        Engine::PrimitiveShape PrimitiveType = Engine::PrimitiveShape::Cylinder;
        QdVector3 Scale{0.05f, 0.025f, 0.05f};
        std::string Tag;
    };

    Engine::Color ColorOnSelect;
    std::map<std::string, std::string> Meta;

    /// The locator is kept until `scope` ends.
    static void Initialise(const Ref<IScope>& scope, Ref<EngineDebugMarkerLocator> locator);
    static void Create(const CreateArgs& args);

    /// Gives `dst` the settings and the place of `src`; it keeps its own material.
    static void Clone(const Ref<IDebugMarker>& src, const Ref<IDebugMarker>& dst);

    bool Enabled() const override { return Prop::Enabled(); }
    std::string Name() const override { return Owner().Name(); }
    std::string Tag() const override { return tag; }

    /// In its parent.
    QdVector3 Position() const override;
    void SetPosition(QdVector3 position) override;
    bool InSamePosAs(const IDebugMarker& other) const override { return Position().RoughlyEquals(other.Position(), 3); }

    void AddMeta(const std::string& name, const std::string& value) override { Meta[name] = value; }
    void ClearMeta() override { Meta.clear(); }

    void SetColor(Engine::Color color);
    void Select() { material->SetColor(ShaderProps::Color, ColorOnSelect); }
    void Deselect() { material->SetColor(ShaderProps::Color, originalColor); }

    IDebugMarker& Show(QdVector3 position) override;
    void Hide() override { Disable(); }
    /// Back to its first position and its own colour; a hidden marker stays hidden.
    void Reset() override;

private:
    void Build(const CreateArgs& args);
    void OnLateFrame(float deltaTime) override;

    QdVector3 initialPos;
    QdVector3 lastPos;
    Ref<QdMaterial> material;
    Held<PositionHandler> onPosChanged{this};
    Engine::Color originalColor;
    std::string tag;
};

} // namespace Quandrel::Games
