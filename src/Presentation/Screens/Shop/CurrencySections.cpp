/*
 * Lays out the shop's coin, credit and gem sections and makes their cards on demand. Each public
 * function describes its section as a design and hands it to one template, which makes the
 * section's backdrop and texts at once but stores a function for each card.
 * `PackSection::BuildCards` later runs those functions in pack order, as many per call as asked,
 * so the cost can be spread out. Sparkles are scattered when the last card is made.
 */
#include "Presentation/Screens/Shop/CurrencySections.h"

#include "Presentation/Atlases/Shop.h"
#include "Presentation/Gui.h"
#include "Presentation/Screens/Shop/ExchangePackCard.h"
#include "Presentation/Screens/Shop/GemPackCard.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::Shop {

namespace {

const auto& atlas = Atlases::Shop::Instance;

constexpr int CardsPerRow = 3;
constexpr Engine::Vector2 CardPitch{124, 175};

// What sets one section apart from another. `Cards` is matched to the packs by index, so it needs
// a look for each pack, in the same order.
struct SectionDesign {
    std::string Name; ///< Of its cards; with an "s", of its texts.
    Engine::Color Accent;
    ColorPair CardBackground;
    Sprite Gradient;
    bool HasSubtitle = false;
    std::vector<PackCardLook> Cards;
};

// `Card` has to derive from `CommonPackCard` and offer a `Create` that takes its arguments and a
// `PackModel`. The types are named at the calls because a span of fixed extent can't be deduced as
// one of dynamic extent.
template <class Card, class PackModel>
PackSection CreateSection(const SectionArgs& args, const SectionDesign& design, std::span<const PackModel> packs,
                          const RequestPurchase<PackModel>& request) {
    const Ref<Control> section = ControlContainer::Create(args.Control);
    const std::string textIds = "screens.shop." + design.Name + "s.";

    CreateSectionGradient(section, args.Material, design.Gradient);
    if (design.HasSubtitle) {
        CreateSectionSubtitle(section, Control::Texts().Get(textIds + "subtitle"));
    }
    CreateSectionTitle(section, args.Material, textIds + "title", design.Accent);

    // Made once, outside the loop, and handed to the cards as their background. It borrows the
    // main texture of the section's material.
    const auto background = QdMaterial::Create(section, ShaderStore::AlphaSelfIllum_LerpRF3F3(), args.Material->MainTexture())
                                ->SetColor(ShaderProps::Color1, design.CardBackground.First)
                                ->SetColor(ShaderProps::Color2, design.CardBackground.Second);

    // A subtitle pushes the cards 28 further down.
    const float top = design.HasSubtitle ? -65 : -37;
    std::vector<PackSection::MakeCard> makeCards;
    for (int i = 0; const PackModel& pack : packs) {
        // Columns run -1, 0, 1 about the centre, and rows go downwards. The fifth gem pack has i =
        // 4, so its cell is (0, -1) and, with a top of -37, its offset is (0, -212).
        const Engine::Vector2 cell(i % CardsPerRow - 1, -(i / CardsPerRow));
        // Counts from one, unlike `i`: the fifth gem card is named "gemPack05" and its title's id
        // is "screens.shop.gemPacks.pack05".
        const std::string number = Format("{0:00}", i + 1);
        // `i` advances inside this initializer, at `Look`, so the cell and the number have to be
        // worked out above it. `at` throws if there are more packs than looks.
        const typename Card::CreateArgs card{.Control = {.Parent = section,
                                                         .Layout = TopCenter().Offset(cell * CardPitch + Engine::Vector2(0, top)),
                                                         .Name = design.Name + number},
                                             .Background = background,
                                             .Look = design.Cards.at(i++),
                                             .Material = args.Material,
                                             .TitleT9NId = Format("{0}pack{1}", textIds, number)};
        // Runs long after this call has returned, so it captures copies of the card's arguments,
        // the pack and the request, not references to the caller's.
        makeCards.emplace_back([card, pack, request]() -> Ref<CommonPackCard> {
            const auto made = Card::Create(card, pack);
            // The handler holds a plain pointer to the very card it is attached to, and passes it
            // on with the pack to tell which card was tapped.
            MakeCardTappable(made, [request, pack, source = made.Get()] { request(pack, source); });
            return made;
        });
    }
    return {section, std::move(makeCards)};
}

// Filled by position in the calls below. All three fields have one type, so reordering them would
// still compile and mix up the pictures.
struct CardSprites {
    Sprite Header;
    Sprite Icon;
    Sprite Pack;
};

/// Coins and credits differ only in their pictures.
std::vector<PackCardLook> ExchangeLooks(const CardSprites& small, const CardSprites& medium, const CardSprites& large) {
    // Values follow the field order of `PackCardLook`. The first look has a title width of 81, an
    // icon 10 left of and 9 below the header's top right corner, and one sparkle 4.3 left of and
    // 56.5 above the pack's bottom centre.
    return {{small.Header, 81, small.Icon, {-10, -9}, small.Pack, {{{-4.3f, 56.5f}}}},
            {medium.Header,
             75,
             medium.Icon,
             {-11, -12},
             medium.Pack,
             {{{-0.5f, 61.5f}}, {{8.5f, 82.5f}, 0.7f}, {{25.5f, 71.5f}, 0.6f}}},
            {large.Header,
             70,
             large.Icon,
             {-13, -11},
             large.Pack,
             {{{-41.5f, 79.5f}}, {{28.5f, 80.5f}, 0.8f}, {{10, 51.5f}, 0.6f}, {{-7.3f, 82}, 0.4f}}}};
}

// clang-format off
std::vector<PackCardLook> GemLooks() {
    // Six looks, to match the six packs that `CreateGemPacks` takes; their order decides which
    // pack gets which pictures.
    return {{atlas.Panel_Top_Lite(), 82, atlas.Gem_SmlIcon_Lite(), {-8, -14}, atlas.Pack_Gem_Lite(),
             {{{-24.5f, 53}}, {{0, 54.5f}, 1.5f}, {{25.5f, 59.5f}, 0.9f}}},
            {atlas.Panel_Top_Standard(), 82, atlas.Gem_SmlIcon_Standard(), {-8, -12}, atlas.Pack_Gem_Standard(),
             {{{-4.5f, 60}, 1.5f}, {{33.5f, 67.5f}, 0.9f}}},
            {atlas.Panel_Top_Value(), 79, atlas.Gem_SmlIcon_Value(), {-10, -12}, atlas.Pack_Gem_Value(),
             {{{-14.5f, 68}, 1}, {{32, 60}, 1.5f}}},
            {atlas.Panel_Top_Extra(), 72, atlas.Gem_SmlIcon_Extra(), {-13, -13}, atlas.Pack_Gem_Extra(),
             {{{-36, 53}, 0.9f}, {{-9, 58}, 1.5f}, {{27, 72}, 1.2f}, {{-28, 85.5f}, 0.9f}}},
            {atlas.Panel_Top_Super(), 65, atlas.Gem_SmlIcon_Super(), {-17, -13}, atlas.Pack_Gem_Super(),
             {{{-40, 87.5f}}, {{-14.5f, 62.5f}, 1.8f}, {{39.5f, 70.5f}, 0.9f}}},
            {atlas.Panel_Top_Ultra(), 65, atlas.Gem_SmlIcon_Ultra(), {-15, -13}, atlas.Pack_Gem_Ultra(),
             {{{-46.5f, 53}}, {{18, 60.5f}, 0.7f}, {{49.5f, 82.5f}, 0.7f}, {{-10.5f, 89}, 0.8f},
              {{-4.5f, 59.5f}, 2.4f}, {{-4.5f, 59.5f}, 2.8f, -60}}}};
}
// clang-format on

} // namespace

// The span's fixed extent of 3 equals the number of looks that `ExchangeLooks` returns, so a wrong
// number of packs fails to compile rather than throwing in the loop.
PackSection CreateCoinPacks(const SectionArgs& args, std::span<const CoinPackModel, 3> packs,
                            const RequestPurchase<CoinPackModel>& request) {
    const SectionDesign design{
        .Name = "coinPack",
        .Accent = VtxColors::TextCoinYellow,
        .CardBackground = {QdColor::FromHex("F9DF8A"), QdColor::FromHex("F0D066")},
        .Gradient = atlas.BackGradient_Single(),
        .HasSubtitle = true,
        .Cards = ExchangeLooks({atlas.Panel_Top_Regular(), atlas.Coin_SmlIcon_Regular(), atlas.Pack_Coin_Regular()},
                               {atlas.Panel_Top_Large(), atlas.Coin_SmlIcon_Large(), atlas.Pack_Coin_Large()},
                               {atlas.Panel_Top_Mega(), atlas.Coin_SmlIcon_Mega(), atlas.Pack_Coin_Mega()})};
    return CreateSection<CoinPackCard, CoinPackModel>(args, design, packs, request);
}

PackSection CreateCreditPacks(const SectionArgs& args, std::span<const CreditPackModel, 3> packs,
                              const RequestPurchase<CreditPackModel>& request) {
    const SectionDesign design{
        .Name = "creditPack",
        .Accent = VtxColors::TextCreditBlue,
        .CardBackground = {QdColor::FromHex("CB8CF2"), QdColor::FromHex("BA72ED")},
        .Gradient = atlas.BackGradient_Single(),
        .HasSubtitle = true,
        .Cards = ExchangeLooks({atlas.Panel_Top_Small(), atlas.Credit_SmlIcon_Small(), atlas.Pack_Credit_Small()},
                               {atlas.Panel_Top_Medium(), atlas.Credit_SmlIcon_Medium(), atlas.Pack_Credit_Medium()},
                               {atlas.Panel_Top_Big(), atlas.Credit_SmlIcon_Big(), atlas.Pack_Credit_Big()})};
    return CreateSection<CreditPackCard, CreditPackModel>(args, design, packs, request);
}

PackSection CreateGemPacks(const SectionArgs& args, std::span<const GemPackModel, 6> packs,
                           const RequestPurchase<GemPackModel>& request) {
    // `HasSubtitle` stays false, so no subtitle text is looked up and the cards start at -37. Six
    // packs fill two rows.
    const SectionDesign design{.Name = "gemPack",
                               .Accent = VtxColors::TextGemGreen,
                               .CardBackground = {QdColor::FromHex("B9E63B"), QdColor::FromHex("D4F087")},
                               .Gradient = atlas.BackGradient_Double(),
                               .Cards = GemLooks()};
    return CreateSection<GemPackCard, GemPackModel>(args, design, packs, request);
}

PackSection::PackSection(Ref<Games::Control> section, std::vector<MakeCard> makeCards)
    : section(std::move(section)), makeCards(std::move(makeCards)) {}

void PackSection::BuildCards(std::size_t count) {
    const std::size_t left = CardsLeft();
    // The next function to run is the one at `cards.size()`, so calls carry on where the last
    // stopped. With two cards left, a count of 4 makes two. Taking the smaller number before
    // adding also keeps a huge count from wrapping round.
    for (const std::size_t end = cards.size() + std::min(count, left); cards.size() < end;) {
        cards.push_back(makeCards[cards.size()]());
    }
    // True just in the call that makes the last card. A later call finds nothing left and doesn't
    // scatter again.
    if (left > 0 && CardsLeft() == 0) {
        // Card by card, as each takes its sparkles' first turns from the game's generator.
        for (const Ref<CommonPackCard>& card : cards) {
            card->ScatterSparkles();
        }
    }
}

} // namespace Quandrel::Games::Vtx::Screens::Shop
