#pragma once

#include "Presentation/Screens/Home/HomeControl.h"
#include "Presentation/Screens/Home/PanelModels.h"
#include "Quandrel.Games.Core.Engine/Texts/Text.h"

#include <optional>

namespace Quandrel::Games::Vtx {
class NotificationBadge;
} // namespace Quandrel::Games::Vtx

namespace Quandrel::Games::Vtx::Screens::Home {

/// A picture with a caption that leads to another screen, and badges for what waits there.
class HomeIconButton final : public HomeControl {
public:
    /// The offsets are from the bottom left: to the picture's foot, and to the caption's middle.
    struct CreateArgs {
        ControlArgs Control;
        Engine::Vector2 IconOffset;
        Sprite IconSprite;
        Ref<QdMaterial> Material;
        std::optional<Sprite> NewIconSprite;
        Games::Text Text;
        Engine::Vector2 TitleOffset;
    };

    static Ref<HomeIconButton> Create(const CreateArgs& args, const HomeIconModel& model);

    void AttractAttention(float time, float scale, std::optional<Pivot> pivot) override;
    void ClearBadge_New();

private:
    void Build(const CreateArgs& args, const HomeIconModel& model);
    void ScaleContent(float time, float scale, const TweenOptions& options = {});
    void OnTouchStarted(TapEventData) override { ScaleContent(0.1f, 1.05f); }
    void OnTouchReleased(TapEventData) override { ScaleContent(0.1f, 1); }

    Ref<NotificationBadge> badgeNew;
    Ref<Image> icon;
    Ref<Label> title;
};

} // namespace Quandrel::Games::Vtx::Screens::Home
