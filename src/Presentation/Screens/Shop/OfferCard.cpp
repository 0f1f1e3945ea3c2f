/*
 * Turns an offer model into a carousel card. The two public overloads pick a theme, that is a text
 * name, a texture and a picture offset, and hand it to the private overload, which builds what the
 * cards have in common: picture, titles, price and tap handling. A simple offer ends there, while
 * a global offer gets its timer and captions on top afterwards. Texts are looked up by the theme's
 * name, so a new theme needs matching text ids.
 */
#include "Presentation/Screens/Shop/OfferCard.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Controls/Timers/Timers.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/ShopParts.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

Ref<OfferCard> OfferCard::Create(const CreateArgs& args, const SimpleOfferModel& model) {
    // Shifts the picture 7.5 left and 7 up from the card's corner, so it starts outside the card's
    // bounds. The global offer leaves the offset at zero.
    constexpr Engine::Vector2 bleed{-7.5f, 7};

    switch (model.PackId) {
    case SpecialPacks::Welcome: return Create(args, {"welcome", TextureLibrary().Shop_Offers_Welcome(), bleed}, model.Price);
    case SpecialPacks::StarPack: return Create(args, {"starPack", TextureLibrary().Shop_Offers_StarPack(), bleed}, model.Price);
    // A pack without a theme yields null before any control is made. Offers::CreateCards counts on
    // this to skip the offer.
    default: return nullptr;
    }
}

Ref<OfferCard> OfferCard::Create(const CreateArgs& args, const GlobalOfferModel& model) {
    const auto card = Create(args, {"winter", TextureLibrary().Shop_Offers_Winter()}, model.Price);

    // Added after the shared parts, so the timer is a later sibling and lies over the picture. Its
    // offset lets it stick out past the card's top left corner.
    EventTimer::Create({.Control = {.Parent = card, .Layout = TopLeft().Offset(-9, 8.5f).Size(170, 46), .Name = "timer"},
                        .ExpiredText = Texts().Get("general.timer.expired.lastChance"),
                        .LongRunningMin = TimeSpan::FromHours(24),
                        .LongRunningText = Texts().Get("general.timer.longRunning.limitedTime"),
                        .Material = args.CommonMat,
                        .RunningText = Texts().Get("general.timer.running.offerEnds"),
                        .Sprites = &Atlases::Shop::Instance},
                       {model.EndTime});
    card->CreateContents(model);
    return card;
}

// Does not return null, so the global overload uses the result unchecked.
Ref<OfferCard> OfferCard::Create(const CreateArgs& args, const Theme& theme, const std::optional<Money>& price) {
    auto card = Control::Create<OfferCard>(args.Control);
    card->SetSizeDelta(Size);

    Image::Create(
        {.Control = {.Parent = card, .Layout = TopLeft().Offset(theme.ImageOffset), .Name = "image"}, .Texture = theme.Texture});
    // The theme name completes the id: "welcome" gives "screens.shop.offers.welcome", to which
    // CreateTitles adds ".title" and ".subtitle".
    card->CreateTitles("screens.shop.offers." + theme.Name);

    Label::Create({.Control = {.Parent = card, .Layout = BottomRight().Offset(-14, 6.4f).Width(100), .Name = "price"},
                   .Text = Texts().FormatMoney(price, "screens.shop.noPrice"),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .AutoSizing = true,
                   .Color = VtxColors::TextYellow,
                   .Face = {1.5f},
                   .HorizontalAlignment = HorizontalTextAlignment::Right,
                   .Outline = {VtxColors::StrokeBlack, 3.5f}});

    card->MakeInteractable();
    // The handler keeps its own copy of OnTap, because args is only a reference and may be gone by
    // the time of a tap.
    card->Tapped().Add(card, [onTap = args.OnTap] { onTap(); });
    return card;
}

// The subtitle sits above the title despite its name: 25.5 from the bottom against 3.5. Select
// swaps in other heights for the languages listed, 30 instead of 25.5 for jp and ko.
void OfferCard::CreateTitles(const std::string& textIds) {
    Label::Create({.Control = {.Parent = this,
                               .Layout = BottomLeft().Offset(16, Select(25.5f, {.jp = 30, .ko = 30})).Width(230),
                               .Name = "subtitle"},
                   .Text = Texts().Get(textIds + ".subtitle"),
                   .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                   .AutoSizing = true,
                   .Color = VtxColors::TextWhite,
                   .Face = {2},
                   .Outline = {VtxColors::StrokeBlack, 4.6f},
                   .VerticalAlignment = VerticalTextAlignment::Baseline});

    Label::Create({.Control = {.Parent = this,
                               .Layout = BottomLeft().Offset(14, Select(3.5f, {.de = 2, .tr = 2})).Width(230),
                               .Name = "title"},
                   .Text = Texts().Get(textIds + ".title"),
                   .QdStyle = VtxLabelStyles::DisplayXSItalic(),
                   .AutoSizing = true,
                   .Color = VtxColors::TextYellow,
                   .Face = {1.5f},
                   .Outline = {VtxColors::StrokeBlack, 3.5f}});
}

// Captions share one line, 106 below the card's top, and are centred on fixed x positions. The
// steps between them are uneven (91, 81, 86), so a change to the picture may call for new
// positions.
void OfferCard::CreateContents(const GlobalOfferModel& model) {
    // Text stays empty for the counts, since CreateMultipleLabel takes its text as a separate
    // argument.
    const auto caption = [this](const char* name, float x, const Text& text = {}) -> Label::CreateArgs {
        return {.Control = {.Parent = this, .Layout = TopLeft().Pivot_MiddleCenter().Offset(x, -106), .Name = name},
                .Text = text,
                .QdStyle = VtxLabelStyles::HeadingXXLItalic(),
                .CharacterSpacing = -2,
                .Color = VtxColors::TextWhite,
                .Face = {1.5f},
                .HorizontalAlignment = HorizontalTextAlignment::Center,
                .Outline = {VtxColors::StrokeBlack, 4}};
    };

    // The counts are written without digit grouping, so 1500 reads "1500", unlike the amounts on
    // the pack cards.
    CreateMultipleLabel(caption("multiple", 53), std::to_string(model.Gems));
    CreateMultipleLabel(caption("multiple", 144), std::to_string(model.Coins));
    CreateMultipleLabel(caption("multiple", 225), std::to_string(model.Doublers));
    Label::Create(caption("avatar", 311, Texts().Get("screens.shop.offers.avatar")));
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
