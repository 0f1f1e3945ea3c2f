#pragma once

#include "Presentation/Screens/PowerPackPurchaseInfo/PowerPackPurchaseInfoModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo {

/// The labels of the popup, but for their places: the popup makes them from these, and a screen that opens it may shape their
/// texts ahead, in quiet frames before the tap that asks for it.
struct PowerPackPurchaseInfoTexts {
    static Label::CreateArgs Title();
    /// Without its colour, the pack's, which the popup gives it.
    static Label::CreateArgs PackName(PowerPackType type);
    /// Above and below the odds: `subTitle` or `yourOdds`.
    static Label::CreateArgs Caption(const std::string& name, const LabelStyle& style);
    static Label::CreateArgs CharacterCount(const Text& count);
    static Label::CreateArgs CharacterNoun(const Text& noun);
    static Label::CreateArgs Rarity(const std::string& rarity);
    static Label::CreateArgs Percentage(int percent);

    /// Those that every pack's popup shows.
    static std::vector<Label::CreateArgs> Shared();
    /// Those that differ from pack to pack.
    static std::vector<Label::CreateArgs> OfPack(const PowerPackPurchaseInfoModel& model);
    /// The number and the noun of the characters that the pack draws, a line each.
    static std::pair<Text, Text> CharacterLines(const PowerPackPurchaseInfoModel& model);
};

} // namespace Quandrel::Games::Vtx::Screens::PowerPackPurchaseInfo
