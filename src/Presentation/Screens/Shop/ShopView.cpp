/*
 * Builds the shop screen over several frames and animates it. Fixed parts come first, then a
 * scrolling list whose sections are given their places before any is made, so that they can be
 * created in another order than they stand in. Opening rolls the list to a section with touch
 * input off. After a purchase the presenter calls back: icons fly from the tapped card to a
 * currency tray, or the offers are redrawn or removed. The sections, trays and rewarders made
 * while building are what these later calls work on.
 */
#include "Presentation/Screens/Shop/ShopView.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Audio/BackgroundAudioPlayer.h"
#include "Presentation/Controls/Buttons/NavFooters.h"
#include "Presentation/Controls/ControlSupport.h"
#include "Presentation/Controls/Titles/ScreenHeader.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/CurrencySections.h"
#include "Presentation/Screens/Shop/Offers.h"
#include "Presentation/Screens/Shop/PowerPacks.h"
#include "Presentation/Screens/Shop/ShopPresenter.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

const auto& atlas = Atlases::Shop::Instance;

constexpr float TopOffset = -14;
constexpr float DividerHeight = 28;
constexpr Engine::Vector2 BackgroundTileSize{252, 216};
constexpr int FramesBeforeReadying = 2;

// How many icons fly, from the smallest pack to the largest.
constexpr std::array CoinFlocks{10, 15, 20};
// One entry per pack type, in the order of the types' values; a new pack type needs a new entry.
constexpr std::array CreditFlocks{10, 20, 25};
constexpr std::array GemFlocks{10, 15, 20, 25, 30, 35};

// The pack types count from 1: a coin pack type of value 2 gives index 1 and so 15 icons. `at`
// throws for a value outside the table, 0 included.
int FlockSize(const auto& flocks, auto packType) {
    return flocks.at(std::to_underlying(packType) - 1);
}

} // namespace

Task<> ShopView::BuildOverFrames() {
    commonMat = CreateMaterial(TextureLibrary().Shop(), ShaderStore::AlphaSelfIllum());

    BuildBackground();
    BuildHeader();

    // What the three trays have in common; each call below adds what belongs to its currency. Firm
    // is the credits, hard the gems and soft the coins.
    const CurrencyTray::CreateArgs tray{.Control = {.Parent = this}, .Material = commonMat, .Sprites = &atlas};
    creditsTray = CurrencyTray::Create(tray.ForFirmCcy(), model->FirmCcy);
    gemsTray = CurrencyTray::Create(tray.ForHardCcy(), model->HardCcy);
    coinsTray = CurrencyTray::Create(tray.ForSoftCcy(), model->SoftCcy);

    // The header's height less the top margin: a header of 100 with a margin of 40 starts the list
    // at 60.
    const float listTop = atlas.Header_Shop().Size().y - SafeAreaMarginTopScaled();
    // Without a margin to sink into, the footer would cover the last row's prices.
    const float listBottom = std::max(14.0f, 48 - SafeAreaMarginBotScaled());
    // The gap at the bottom is 48 without a margin, 28 with a margin of 20, and 14 from a margin
    // of 34 upwards.
    scrollView = QdScrollViewVertical::Create(
        {.Control = {.Parent = this, .Layout = Fill().Rect(0, listTop, 0, listBottom), .Name = "scrollView"}});

    // Above the list, which is filled after it: in the first frame rather than beside the last sections, the costliest.
    const Layout footerLayout = StretchBottom().Rect(0, -SafeAreaMarginBotScaled(), 0, 80);
    const auto footer = NavFooterLeft::Create(
        {.Control = {.Parent = this, .Layout = footerLayout}, .LeftSprites = &atlas, .Material = commonMat});
    footer->BackRequested().Add(this, {presenter, &ShopPresenter::BackRequested});

    co_await BuildSections();
}

void ShopView::BuildBackground() {
    // The tiling is the number of repeats, so tiles keep their size on any screen: 504 by 432
    // gives two each way.
    const auto tiles =
        CreateMaterial(TextureLibrary().Shop_Background_Tile(), ShaderStore::Custom_SelfIllum_OverlayHorizontalGradient())
            ->SetColor(ShaderProps::Color1, QdColor::FromHex("082A72"))
            ->SetColor(ShaderProps::Color2, QdColor::FromHex("1F599A"))
            ->SetMainTextureTiling(DeviceScreen::Instance()->ScreenSizeScaled / BackgroundTileSize);

    Image::Create({.Control = {.Parent = this, .Layout = EdgeToEdge(), .Name = "background"}, .Material = tiles});
}

void ShopView::BuildHeader() {
    ScreenHeader::Create({.Parent = this,
                          .Material = commonMat,
                          .Picture = atlas.Header_Shop(),
                          .Halftone = atlas.Title_Halftone(),
                          .TitleT9nId = "screens.shop.title",
                          .TitleOutline = 2.6f});
}

Task<> ShopView::BuildSections() {
    const Ref<Control> list = scrollView->Content();
    const Ref<ShopPresenter> shop = presenter;
    // Runs downwards and so grows more negative. `next` and `divider` must be called in the order
    // in which the parts stand in the list.
    float y = TopOffset;

    // Each part's place in the list, under the one before.
    const auto next = [&](const char* name, float height) -> SectionArgs {
        // `exchange` hands out the current place and moves `y` past the part. Without offers the
        // power packs stand at -14, their divider at -258 and the gem packs at -286.
        const Layout layout = StretchTop().Rect(0, std::exchange(y, y - height), 0, height).Pivot_TopLeft();
        return {.Control = {.Parent = list, .Layout = layout, .Name = name}, .Material = commonMat};
    };
    const auto divider = [&] { return std::exchange(y, y - DividerHeight); };
    std::optional<SectionArgs> offersArgs;
    if (!model->Offers.empty()) {
        // The height takes in the section's own divider, which is made as its child at -259.
        // Removing the section thus removes the divider and the whole 287 at once.
        offersArgs = next("offers", 259 + DividerHeight);
    }
    const SectionArgs powerPacksArgs = next("powerPacks", 244);
    const float underPowerPacks = divider();
    const SectionArgs gemPacksArgs = next("gemPacks", 389);
    const float underGemPacks = divider();
    const SectionArgs coinPacksArgs = next("coinPacks", 244);
    const float underCoinPacks = divider();
    const SectionArgs creditPacksArgs = next("creditPacks", 273);

    // The cards of the currencies are the most to make, so some go with each of the other parts: two beside the header, two
    // beside the offers and the power packs, three beside the gems' sparkles, the coins' title and the hidden reward targets,
    // and five beside the coins' and credits' sparkles and the credits' title. The first frame, which comes after the screen
    // before has stood still and finds little of the shop's code and data at hand, takes the least. However the cards are
    // shared out, the gems' sparkles start to turn in the third frame and the others in the fourth, so that they have turned
    // as far when the shop opens.
    PackSection gems = CreateGemPacks(gemPacksArgs, model->GemPacks, {shop, &ShopPresenter::PurchaseGemPackRequested});
    gems.BuildCards(2);
    co_await NextBuildFrame();

    if (offersArgs) {
        offers = Offers::Create(*offersArgs, model->Offers, {shop, &ShopPresenter::ViewOfferRequested});
        CreateDivider(offers, -259);
    }
    powerPacks = PowerPacks::Create(powerPacksArgs, model->PowerPacks, {shop, &ShopPresenter::PurchasePowerPackRequested});
    CreateDivider(list, underPowerPacks);
    // Made first, the gems go below the sections above them in the list, and are drawn after them.
    gemPacks = gems.Control();
    gemPacks->SetSiblingIndex(-1);
    gems.BuildCards(2);
    co_await NextBuildFrame();

    // The last two of six. The counts passed to `BuildCards` have to add up to the section's
    // packs: 2 + 2 + 2 gems, 1 + 2 coins and 3 credits.
    gems.BuildCards(2);
    CreateDivider(list, underGemPacks);
    PackSection coins = CreateCoinPacks(coinPacksArgs, model->CoinPacks, {shop, &ShopPresenter::PurchaseCoinPackRequested});
    coins.BuildCards(1);
    BuildRewardTargets();
    co_await NextBuildFrame();

    coins.BuildCards(2);
    coinPacks = coins.Control();
    CreateDivider(list, underCoinPacks);
    PackSection credits =
        CreateCreditPacks(creditPacksArgs, model->CreditPacks, {shop, &ShopPresenter::PurchaseCreditPackRequested});
    credits.BuildCards(3);
    creditPacks = credits.Control();

    // `y` is now the bottom of the last section: a height of 1248 without offers, 1535 with them.
    list->SetHeight(-y);
}

void ShopView::CreateDivider(const Ref<Control>& parent, float y) {
    ImagePillarbox::Create({.Control = {.Parent = parent, .Layout = StretchTop().Rect(0, y, 0, 0), .Name = "divider"},
                            .Material = commonMat,
                            .Sprites = atlas.Divider()});
}

void ShopView::BuildRewardTargets() {
    const ControlArgs hidden{.Parent = this, .Enabled = false};
    // Serves gems and coins alike, as each animation brings its own sprite; credits have a
    // rewarder of their own with another scale.
    rewarder = StandardCurrencyRewarder::Create(
        {.Control = hidden, .Material = commonMat, .Sprite = atlas.Reward_Gem(), .SpriteScaleF = 0.35f});
    creditsRewarder = StandardCurrencyRewarder::Create(
        {.Control = hidden, .Material = commonMat, .Sprite = atlas.Reward_Credit(), .SpriteScaleF = 0.61f});

    profileTray = Vtx::ProfileTray::Create({.Control = {.Parent = this,
                                                        .Enabled = false,
                                                        .Layout = TopLeft().Pivot_MiddleLeft().Offset(0, -168),
                                                        .Name = "profileTray"},
                                            .Material = commonMat,
                                            .Sprites = &atlas},
                                           model->ProfileTray);
    tokenDoublerPanel =
        Vtx::TokenDoublerPanel::Create({.Control = {.Parent = this, .Enabled = false, .Layout = TopLeft().Offset(0, -458)},
                                        .Material = commonMat,
                                        .Sprites = &atlas},
                                       model->TokenDoubler);
}

// Starts the opening without waiting for it, so the task is complete while the list still rolls.
// Touch input is already off by then and comes back at the end of `Open`.
Task<> ShopView::OnOpen(bool) {
    Open();
    return Task<>::CompletedTask();
}

IPromise<> ShopView::Open() {
    DisableTouchInput();
    BackgroundAudioPlayer().Play_Main(1.5f);

    // The power packs' information is readied once the list has rolled to its section, whose frames are among the busiest.
    if (model->HighlightPowerPacks && !model->PowerPacks.IsLocked) {
        co_await Wait(0.15f);
        co_await RollTo(ShopSection::PowerPacks);
        ReadyPowerPackInfoOverFrames();
        co_await Wait(0.3f);
        co_await powerPacks->HighlightPowerPacks();
    } else {
        co_await RollTo(model->ScrollToSection);
        ReadyPowerPackInfoOverFrames();
        if (offers) {
            co_await offers->AnimateForOpen();
        }
    }
    EnableTouchInput();
}

void ShopView::ReadyPowerPackInfoOverFrames() {
    ReadyOverFrames(FramesBeforeReadying, {presenter, &ShopPresenter::ReadyPowerPackInfo});
}

// The list always rolls in from its far end.
IPromise<> ShopView::RollTo(ShopSection section) {
    const float target = ScrollPosOf(section);
    // A target of 0.8 rolls in from 0 and one of 0.2 from 1. The top, at 0, is reached from the
    // bottom.
    const float start = target > 0.5f ? 0 : 1;

    // Puts the list at its start right away, or it would stand elsewhere during the delay of 0.1
    // and then jump.
    scrollView->ScrollToNorm(start);
    return scrollView->ScrollToNorm(0.8f, start, target, {.Delay = 0.1f, .Easing = Ease::OutQuad});
}

// Needs the sections to exist, so it may be called once building is over. It reads their present
// places, and so stays right after `RebuildOffers` has moved them.
float ShopView::ScrollPosOf(ShopSection section) const {
    // Places are negative, so the difference is the distance below the first section: gem packs at
    // -286 give -14 + 286 = 272. The clamp keeps the last sections, which may not reach the top of
    // the view, within the scroll range.
    const auto posOf = [this](const Control& control) {
        return std::clamp(scrollView->GetNormPos(TopOffset - control.AnchoredPosY()), 0.0f, 1.0f);
    };

    switch (section) {
    case ShopSection::Credits: return posOf(*creditPacks);
    case ShopSection::Coins: return posOf(*coinPacks);
    case ShopSection::Gems: return posOf(*gemPacks);
    case ShopSection::PowerPacks: return posOf(*powerPacks);
    default: return 0;
    }
}

IPromise<> ShopView::CoinPackPurchased(CoinPackType type, const Ref<ICurrencySource>& source, UpdatedField<int> coins,
                                       UpdatedField<int> gems) {
    // The gems are the price and drop to their new value at once, while the balance of coins is
    // left to the animation. The caller waits for the promise returned.
    gemsTray->SetValue(gems.NewValue);
    return rewarder->Animate({.Tray = coinsTray,
                              .Source = source,
                              .Balance = coins,
                              .Sprite = atlas.Reward_Coin(),
                              .CurrencyType = CurrencyType::Soft,
                              .TargetNum = FlockSize(CoinFlocks, type),
                              .TargetScaleF = 0.5f});
}

IPromise<> ShopView::CreditPackPurchased(CreditPackType type, const Ref<ICurrencySource>& source, UpdatedField<int> credits,
                                         UpdatedField<int> gems) {
    gemsTray->SetValue(gems.NewValue);
    return creditsRewarder->Animate({.Tray = creditsTray,
                                     .Source = source,
                                     .Balance = credits,
                                     .Sprite = atlas.Reward_Credit(),
                                     .CurrencyType = CurrencyType::Firm,
                                     .TargetNum = FlockSize(CreditFlocks, type),
                                     .TargetScaleF = 0.5f,
                                     .TargetRotation = 15});
}

IPromise<> ShopView::GemPackPurchased(GemPackType type, const Ref<ICurrencySource>& source, UpdatedField<int> gems) {
    // The gems are what was bought here, so no other tray changes.
    return rewarder->Animate({.Tray = gemsTray,
                              .Source = source,
                              .Balance = gems,
                              .Sprite = atlas.Reward_Gem(),
                              .CurrencyType = CurrencyType::Hard,
                              .TargetNum = FlockSize(GemFlocks, type),
                              .TargetScaleF = 0.55f});
}

IPromise<> ShopView::RebuildOffers() {
    // With offers left, the section stays and is redrawn in place. The rest removes it, and
    // expects `offers` to be set.
    if (!model->Offers.empty()) {
        offers->Rebuild(model->Offers);
        co_return;
    }

    // Brings the power packs to the top before anything is removed, so that the offers leave while
    // out of sight.
    co_await scrollView->ScrollToNorm(0.4f, std::nullopt, ScrollPosOf(ShopSection::PowerPacks), {.Easing = Ease::OutQuad});

    const Ref<Control> list = scrollView->Content();
    const float height = offers->Height();

    // Moves the list's children up by the height of the offers, dividers included: power packs at
    // -301 go to -301 + 287 = -14. The offers move too, which does not matter as they are disposed
    // next.
    for (Control* const section : list->GetComponentsInImmediateChildren<Control>()) {
        if (section) {
            section->SetAnchoredPosY(section->AnchoredPosY() + height);
        }
    }
    // Clears the member as it disposes the section, so that no disposed control is left in it. The
    // height was read beforehand.
    std::exchange(offers, nullptr)->Dispose();
    list->SetHeight(list->Height() - height);
    // The power packs now stand where the offers began, so the top of the list shows what the
    // player was already looking at.
    scrollView->ScrollTo(0);
}

// Hides the two reward targets, which `BuildRewardTargets` also creates disabled.
void ShopView::OfferPurchased() {
    profileTray->Disable();
    tokenDoublerPanel->Disable();
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
