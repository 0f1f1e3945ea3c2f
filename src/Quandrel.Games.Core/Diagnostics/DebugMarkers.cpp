#include "Quandrel.Games.Core/Diagnostics/DebugMarkers.h"

#include <utility>

namespace Quandrel::Games::DebugMarkers {

namespace {

const Ref<IDebugMarker> nullDebugMarker = Make<NullDebugMarker>();
Ref<IDebugMarkerLocator> installedLocator;

std::vector<Ref<IDebugMarker>> Locate(const DebugMarkerQuery& query) {
    return installedLocator ? installedLocator->Locate(query) : std::vector<Ref<IDebugMarker>>();
}

} // namespace

void Initialise(Ref<IDebugMarkerLocator> locator) {
    installedLocator = std::move(locator);
}

Ref<IDebugMarker> Get(const std::string& name) {
    return installedLocator ? installedLocator->LocateByName(name) : nullDebugMarker;
}

void Show(const std::string& name, QdVector3 position) {
    if (const Ref<IDebugMarker> marker = Get(name)) {
        marker->Show(position);
    }
}

void Show(QdVector3 position, const DebugMarkerQuery& query) {
    for (const Ref<IDebugMarker>& marker : Locate(query)) {
        marker->Show(position);
    }
}

void Hide(const DebugMarkerQuery& query) {
    for (const Ref<IDebugMarker>& marker : Locate(query)) {
        marker->Hide();
    }
}

void Reset(const DebugMarkerQuery& query) {
    for (const Ref<IDebugMarker>& marker : Locate(query)) {
        marker->Reset();
    }
}

} // namespace Quandrel::Games::DebugMarkers
