/*
 * Finds the text for a product by asking four repositories in turn which of them knows its id. The
 * first match decides, so the order would matter if one id stood in two tables. The repositories
 * supply the facts and TextProvider the wording; a product that no table claims keeps its
 * catalogue name.
 */
#include "Client.Platforms.Desktop/Store/StoreListing.h"

#include <utility>

namespace Quandrel::Games::Vtx::Desktop {

StoreListing::StoreListing(Ref<TextProvider> texts, Ref<GemPackRepo> gemPacks, Ref<SeasonVipRepo> vips,
                           Ref<SpecialPackRepo> specialPacks, Ref<AdBlockRepo> adBlocks)
    : texts(std::move(texts)),
      gemPacks(std::move(gemPacks)),
      vips(std::move(vips)),
      specialPacks(std::move(specialPacks)),
      adBlocks(std::move(adBlocks)) {}

std::string StoreListing::NameOf(const InAppProduct& product) const {
    if (const GemPack* pack = gemPacks->TryGetByProductId(product.Id)) {
        return texts->Format("standIns.product.gems", pack->Total);
    }
    if (const SeasonVip* vip = vips->TryGetByProductId(product.Id)) {
        return texts->Format("standIns.product.vip", vip->SeasonNum);
    }
    if (const SpecialPack* pack = specialPacks->TryGetByProductId(product.Id)) {
        return SpecialPackName(*pack);
    }
    if (const AdBlock* adBlock = adBlocks->TryGetByProductId(product.Id)) {
        // There are just two texts, so an ad block that is not endless is listed as the week one,
        // whatever its length.
        return texts->Get(adBlock->IsInfinity() ? "standIns.product.adBlockForever" : "standIns.product.adBlockWeek");
    }
    return product.Name;
}

// The shop's own titles where it sells the pack.
std::string StoreListing::SpecialPackName(const SpecialPack& pack) const {
    switch (pack.Type) {
    case SpecialPacks::Welcome: return texts->Get("screens.shop.offers.welcome.title");
    case SpecialPacks::StarPack: return texts->Get("screens.shop.offers.starPack.title");
    case SpecialPacks::Halloween: return texts->Get("standIns.product.halloweenPack");
    case SpecialPacks::Winter: return texts->Get("screens.shop.offers.winter.title");
    // A type without a case above shows its Theme as it stands, with no look-up in the texts.
    default: return pack.Theme;
    }
}

} // namespace Quandrel::Games::Vtx::Desktop
