/*
 * Splits bar-separated remote texts and builds the table of built-in defaults from the shared key
 * list.
 */
#include "Application/Config/RemoteConfigData.h"

#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games::Vtx {

std::vector<std::string> RemoteItems(std::string_view text) {
    return IsNullOrWhitespace(text) ? std::vector<std::string>() : Split(text, "|");
}

const std::map<std::string, RemoteConfigData::Value>& RemoteConfigData::DefaultValues() {
// Each key becomes one map entry, such as {"tokens_max", 150}; the getter is not used here.
#define VTX_DEFAULT(key, getter, defaultValue) {#key, defaultValue},
    static const std::map<std::string, Value> values = {VTX_REMOTE_KEYS(VTX_DEFAULT)};
#undef VTX_DEFAULT
    return values;
}

} // namespace Quandrel::Games::Vtx
