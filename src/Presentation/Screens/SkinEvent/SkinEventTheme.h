#pragma once

#include "Domain.Static/Generated/AvatarId.h"
#include "Domain.Static/Models/Skin.h"
#include "Presentation/Atlases/Interfaces/IAvatarRewardSprites.h"
#include "Presentation/Atlases/Interfaces/ISkinEventSprites.h"
#include "Presentation/Style/VtxColors.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"
#include "Quandrel.Games.Core.Engine/Gui/Layout/Layout.h"
#include "Quandrel.Games.Core.Engine/Rendering/QdTexture.h"

#include <optional>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::SkinEvent {

/// All that sets one event's popup apart from another's: its pictures, its colours and where things stand.
struct SkinEventTheme {
    /// The avatar that comes with the event, and where it is advertised beside the subtitle.
    struct AvatarPrize {
        AvatarId Id{};
        Engine::Vector2 LogoOffset{};
        Engine::Vector2 Offset{};
        const IAvatarRewardSprites* Sprites = nullptr;
    };

    /// Hangs from the lower edge of the background.
    struct Decoration {
        bool IsBehind = false;
        const char* Name = "";
        Engine::Vector2 Offset{};
        Games::Sprite Sprite;
    };

    /// The strip that tells how points are won.
    struct FooterModel {
        Sprite HalftoneSprite;
        Engine::Color Highlight_Color = VtxColors::RadicalRed;
        Engine::Vector2 Item_Offset{};
        float Item_ScaleF = 1;
        Sprite Item_Sprite;
        float Text_Height = 40.5f;
        HorizontalTextAlignment Text_HorizontalAlignment = HorizontalTextAlignment::Left;
        Engine::Vector2 Text_Offset{};
        Pivot Text_Pivot = Pivot::TopLeft;
        float Text_Width = 264;
    };

    struct MeterLook {
        Engine::Vector2 Item_Offset{-55, 14.5f};
        Engine::Vector2 ItemGlow_Offset{-55, -25};
        Engine::Vector2 Offset{-6, -283};
    };

    struct SubtitleLook {
        Engine::Color Color = VtxColors::TextWhite;
        Engine::Color HighlightColor = VtxColors::TextYellow;
        Engine::Vector2 Offset{0, -238};
        Engine::Color OutlineColor = VtxColors::StrokeBlack;
        float Width = 266;
    };

    /// An unknown event looks like the tennis one.
    static SkinEventTheme CreateFor(SkinEventId eventId, bool isChallengeComplete);

    const ISkinEventSprites* Sprites = nullptr;
    Ref<QdTexture> Texture;

    std::optional<AvatarPrize> Avatar;
    Engine::Vector2 CloseButtonOffset{-34.6f, -82.1f};
    std::vector<Decoration> Decorations;
    FooterModel Footer;
    Engine::Color HightlightColor = VtxColors::TextYellow; ///< On the cards.
    MeterLook Meter;
    Engine::Vector2 ScrollViewOffset{19.2f, -390};
    SubtitleLook Subtitle;
    float TimerOffsetY = -348;
    Engine::Color TitleColor2 = VtxColors::TextYellow;
    float TitleOffsetY = -172.5f;
};

} // namespace Quandrel::Games::Vtx::Screens::SkinEvent
