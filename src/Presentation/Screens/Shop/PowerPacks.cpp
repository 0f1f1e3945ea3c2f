/*
 * Lays out the power pack section and plays the animation that points it out. Create makes the
 * heading before the cards, and both add to highlights, so the list runs from the title through
 * the cards from left to right. HighlightPowerPacks walks that list to lift, pulse and put back
 * the controls. The locked state changes the subtitle and the card material, and leaves the cards
 * without a tap handler.
 */
#include "Presentation/Screens/Shop/PowerPacks.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Controls/Badges/WinStreakBadge.h"
#include "Presentation/Controls/Panels/ModalLayer.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/PowerPackCard.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/View.h"

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

const auto& atlas = Atlases::Shop::Instance;

} // namespace

Ref<PowerPacks> PowerPacks::Create(const SectionArgs& args, const PowerPacksModel& model,
                                   const Callback<void(PowerPackType)>& requestPurchase) {
    auto section = Control::Create<PowerPacks>(args.Control);
    section->CreateHeading(args.Material, model);
    section->CreateCards(args.Material, model, requestPurchase);
    return section;
}

void PowerPacks::CreateHeading(const Ref<QdMaterial>& material, const PowerPacksModel& model) {
    // Made first so that it lies behind everything else in the section.
    CreateSectionGradient(this, material, atlas.BackGradient_Single());
    highlights.push_back(CreateSectionTitle(this, material, "screens.shop.powerPacks.title", VtxColors::TextPowerBlue));

    if (model.IsLocked) {
        CreatePicture(this, "padlock", {15, -16}, material, atlas.Pack_Text_Lock());
        subtitle =
            CreateSectionSubtitle(this, Texts().Format("screens.shop.powerPacks.subtitle.locked", model.UnlocksAtLevel), 47, 320);
    } else {
        subtitle = CreateSectionSubtitle(this, Texts().Get("screens.shop.powerPacks.subtitle.available"));
    }

    // The streak is optional: it is tested here and dereferenced only inside the branch.
    if (model.WinStreak) {
        WinStreakBadge::Create({.Control = {.Parent = this,
                                            .Layout = TopRight().Pivot_BottomRight().Offset(-23, -50),
                                            .Name = "winStreakBadge",
                                            .ScaleF = 0.64f},
                                .Material = material,
                                .Sprites = &atlas},
                               *model.WinStreak);
    }
}

void PowerPacks::CreateCards(const Ref<QdMaterial>& material, const PowerPacksModel& model,
                             const Callback<void(PowerPackType)>& requestPurchase) {
    // Makes a new material over the same texture instead of recolouring the one passed in, which
    // would change whatever else is drawn with it.
    const auto dimmed = [&](Engine::Color color) {
        return QdMaterial::Create(this, ShaderStore::AlphaSelfIllum_MultF4(), material->MainTexture())
            ->SetColor(ShaderProps::Color, color);
    };
    // The padlock is tinted ACACAC against 575757 for the card, about twice as bright, so it
    // stands out from the dimmed art.
    const auto cardMaterial = model.IsLocked ? dimmed(QdColor::FromHex("575757")) : material;
    const auto lockMaterial = dimmed(QdColor::FromHex("ACACAC"));

    // Counting from 1 centres three cards: 124 * (number - 2) gives -124, 0 and 124. The third is
    // the one asked to sparkle.
    for (int number = 1; const PowerPackModel& pack : model.PowerPacks) {
        const auto card = PowerPackCard::Create({.Control = {.Parent = this,
                                                             .Layout = TopCenter().Offset(124.0f * (number - 2), -65),
                                                             .Name = Format("powerPack{0:00}", number)},
                                                 .CommonMaterial = cardMaterial,
                                                 .IsLocked = model.IsLocked,
                                                 .LockMaterial = lockMaterial,
                                                 .Sparkle = number == 3},
                                                pack);

        // The handler holds copies of the callback and the pack type, since both the parameter and
        // the model may be gone when the tap comes.
        if (!model.IsLocked) {
            MakeCardTappable(card, [requestPurchase, type = pack.Type] { requestPurchase(type); });
        }
        highlights.push_back(card);
        ++number;
    }
}

IPromise<> PowerPacks::HighlightPowerPacks() {
    const Ref<Games::View> view = TryGetView();
    const auto modalLayer = SimpleModalLayer::Create({.Parent = view});

    std::vector<Ref<HierarchyRestorer>> places;
    // Restorers are stored in the order the controls were lifted, which the walk back at the end
    // depends on.
    places.reserve(highlights.size());
    for (const Ref<Control>& control : highlights) {
        places.push_back(control->Surface(view->Owner()));
    }

    co_await modalLayer->AnimateIn(0.5f, 0.7f);
    // Each pulse is awaited before the next begins, so the title and cards light up in turn.
    for (const Ref<Control>& control : highlights) {
        co_await Pulse(control, 0.15f, 1.05f, 1);
    }
    // The layer fades out before the controls go back; restoring them earlier would return them to
    // their old places while the dimming still showed.
    co_await modalLayer->AnimateOut(0.4f);

    // In reverse, so that each finds its siblings as it left them.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        (*place)->RestoreSetting_OriginalSiblingIndex();
    }

    // The subtitle is not in highlights, so it pulses in place once the dimming is gone. Scaling
    // works from the pivot, so with this one the text grows up and to the right while its left
    // edge holds still.
    subtitle->UpdatePivot(Pivot::BottomLeft);
    co_await Pulse(subtitle, 0.15f, 1.05f, 2);
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
