#include "Quandrel.Games.Core/Diagnostics/DebugMarkers.h"

#include <utility>

namespace Quandrel::Games::DebugMarkers {

namespace {

class NullDebugMarker final : public IDebugMarker {
public:
    bool Enabled() const override { return false; }
    std::string Name() const override { return "NullDebugMarker"; }
    QdVector3 Position() const override { return position; }
    void SetPosition(QdVector3 value) override { position = value; }
    std::string Tag() const override { return Name(); }
    void AddMeta(const std::string&, const std::string&) override {}
    void ClearMeta() override {}
    bool InSamePosAs(const IDebugMarker&) const override { return false; }
    void Hide() override {}
    void Reset() override {}
    IDebugMarker& Show(QdVector3) override { return *this; }

private:
    QdVector3 position{};
};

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
