/*
 * Parses remote texts that name a game value and tells which keys need such a text. Parsing and
 * checking both go through Named, so a single text that Takes accepts is one that the matching
 * parser can read.
 */
#include "Application/Config/RemoteNames.h"

#include "Application/Config/RemoteConfigData.h"
#include "Quandrel.Core/Text/Enum.h"

#include <algorithm>

namespace Quandrel::Games::Vtx {

namespace {

template <class E>
std::optional<E> Named(std::string_view text) {
    return TryParseEnumOrNumber<E>(text, true);
}

template <class E>
RemoteNames NamesOf(bool isList) {
    // Reads is a plain function pointer, so the lambda may capture nothing; the enumeration
    // reaches it through the template parameter.
    RemoteNames names{.IsList = isList, .Reads = [](std::string_view name) { return Named<E>(name).has_value(); }};
    for (const E value : EnumValues<E>) {
        names.Names.push_back(EnumName(value));
    }
    return names;
}

} // namespace

std::optional<SpecialPackType> SpecialPackNamed(std::string_view text) {
    return Named<SpecialPackType>(text);
}

std::optional<SkinEventId> SkinEventNamed(std::string_view text) {
    return Named<SkinEventId>(text);
}

bool RemoteNames::Takes(std::string_view text) const {
    // Each item of a list has to read. A blank list has no items, and all_of is true for none, so
    // it is accepted.
    return IsList ? std::ranges::all_of(RemoteItems(text), Reads) : Reads(text);
}

std::optional<RemoteNames> RemoteNamesOf(std::string_view key) {
    if (key == "offers_global_special_pack_id") {
        return NamesOf<SpecialPackType>(false);
    }
    if (key == "skinEvent_id") {
        return NamesOf<SkinEventId>(false);
    }
    if (key == "skinShop_hiddenEvents") {
        return NamesOf<SkinEventId>(true);
    }
    return std::nullopt;
}

} // namespace Quandrel::Games::Vtx
