#include "Application/Config/RemoteConfigData.h"

namespace Quandrel::Games::Vtx {

const std::map<std::string, RemoteConfigData::Value>& RemoteConfigData::DefaultValues() {
#define VTX_DEFAULT(key, getter, defaultValue) {#key, defaultValue},
    static const std::map<std::string, Value> values = {VTX_REMOTE_KEYS(VTX_DEFAULT)};
#undef VTX_DEFAULT
    return values;
}

} // namespace Quandrel::Games::Vtx
