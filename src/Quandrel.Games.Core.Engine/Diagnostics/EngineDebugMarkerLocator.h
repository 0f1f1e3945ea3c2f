#pragma once

#include "Quandrel.Games.Core/Diagnostics/DebugMarkers.h"

#include <map>
#include <string>
#include <vector>

namespace Quandrel::Games {

/// The live debug markers, by name and by tag.
class EngineDebugMarkerLocator final : public IDebugMarkerLocator {
public:
    /// A later marker takes the name over.
    void Add(const Ref<IDebugMarker>& marker);
    void Remove(const Ref<IDebugMarker>& marker);

    /// By the first of name, pattern and tag that is not blank.
    std::vector<Ref<IDebugMarker>> Locate(const DebugMarkerQuery& query) override;
    /// The null marker when there is none.
    Ref<IDebugMarker> LocateByName(const std::string& name) override;

private:
    std::vector<Ref<IDebugMarker>> LocateByPattern(const std::string& namePattern) const;

    std::map<std::string, Ref<IDebugMarker>> markersByName;
    std::map<std::string, std::vector<Ref<IDebugMarker>>> markersByTag;
    Ref<IDebugMarker> nullDebugMarker = Make<NullDebugMarker>();
};

} // namespace Quandrel::Games
