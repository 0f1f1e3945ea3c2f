/*
 * Keeps two indexes of the same markers, one by name and one by tag, which Add and Remove must
 * change together. Locate picks one index from the first filled field of the query and does not
 * fall back to the next field when that one finds nothing.
 */
#include "Quandrel.Games.Core.Engine/Diagnostics/EngineDebugMarkerLocator.h"

#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"

namespace Quandrel::Games {

void EngineDebugMarkerLocator::Add(const Ref<IDebugMarker>& marker) {
    markersByName[marker->Name()] = marker;
    // The tag list keeps earlier markers, even one whose name has just been taken over.
    markersByTag[marker->Tag()].push_back(marker);
}

void EngineDebugMarkerLocator::Remove(const Ref<IDebugMarker>& marker) {
    // A later marker of the same name keeps its entry.
    std::erase_if(markersByName, [&marker](const auto& entry) { return entry.second == marker; });

    // Its tag may have changed since it was added.
    for (auto& [tag, markers] : markersByTag) {
        std::erase(markers, marker);
    }
}

std::vector<Ref<IDebugMarker>> EngineDebugMarkerLocator::Locate(const DebugMarkerQuery& query) {
    // An unknown name still gives one element, the null marker, whereas an unmatched pattern or
    // tag gives an empty list.
    if (!IsNullOrWhitespace(query.Name)) {
        return {LocateByName(query.Name)};
    }
    if (!IsNullOrWhitespace(query.NamePattern)) {
        return LocateByPattern(query.NamePattern);
    }
    if (!IsNullOrWhitespace(query.Tag) && markersByTag.contains(query.Tag)) {
        return markersByTag.at(query.Tag);
    }
    return {};
}

Ref<IDebugMarker> EngineDebugMarkerLocator::LocateByName(const std::string& name) {
    return markersByName.contains(name) ? markersByName.at(name) : nullDebugMarker;
}

std::vector<Ref<IDebugMarker>> EngineDebugMarkerLocator::LocateByPattern(const std::string& namePattern) const {
    const Regex pattern(namePattern);
    std::vector<Ref<IDebugMarker>> found;
    // Matches come out in the order of their names, as the map is sorted.
    for (const auto& [name, marker] : markersByName) {
        if (pattern.IsMatch(name)) {
            found.push_back(marker);
        }
    }
    return found;
}

} // namespace Quandrel::Games
