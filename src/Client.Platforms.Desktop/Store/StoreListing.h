#pragma once

#include "Domain.Static/Models/InAppProduct.h"
#include "Domain.Static/Repos/ShopRepos.h"
#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Games.Core.Engine/Texts/TextProvider.h"

#include <string>

namespace Quandrel::Games::Vtx::Desktop {

/// The name under which the stand-in store lists a product: what the game showed the player for it, in the player's
/// language, rather than the catalogue's name.
class StoreListing final : public Object {
public:
    StoreListing(Ref<TextProvider> texts, Ref<GemPackRepo> gemPacks, Ref<SeasonVipRepo> vips, Ref<SpecialPackRepo> specialPacks,
                 Ref<AdBlockRepo> adBlocks);

    std::string NameOf(const InAppProduct& product) const;

private:
    std::string SpecialPackName(const SpecialPack& pack) const;

    Ref<TextProvider> texts;
    Ref<GemPackRepo> gemPacks;
    Ref<SeasonVipRepo> vips;
    Ref<SpecialPackRepo> specialPacks;
    Ref<AdBlockRepo> adBlocks;
};

} // namespace Quandrel::Games::Vtx::Desktop
