#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"
#include "Quandrel.Core/Math/QdVector.h"

#include <string>
#include <vector>

namespace Quandrel::Games {

/// A named point shown in the 3D world during development.
class IDebugMarker : public virtual Object {
public:
    virtual bool Enabled() const = 0;
    virtual std::string Name() const = 0;
    virtual QdVector3 Position() const = 0;
    virtual void SetPosition(QdVector3 position) = 0;
    virtual std::string Tag() const = 0;
    virtual void AddMeta(const std::string& name, const std::string& value) = 0;
    virtual void ClearMeta() = 0;
    virtual bool InSamePosAs(const IDebugMarker& other) const = 0;
    virtual void Hide() = 0;
    virtual void Reset() = 0;
    virtual IDebugMarker& Show(QdVector3 position) = 0;
};

/// Stands in where there is no marker.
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

/// Which markers are meant; an empty field takes no part.
struct DebugMarkerQuery {
    std::string Name;
    std::string NamePattern;
    std::string Tag;
};

class IDebugMarkerLocator : public virtual Object {
public:
    virtual std::vector<Ref<IDebugMarker>> Locate(const DebugMarkerQuery& query) = 0;

    /// Null when there is none.
    virtual Ref<IDebugMarker> LocateByName(const std::string& name) = 0;
};

/// Reaches the markers from anywhere. Until a locator is installed it does nothing, and `Get` gives a null marker.
namespace DebugMarkers {

void Initialise(Ref<IDebugMarkerLocator> locator);

Ref<IDebugMarker> Get(const std::string& name);
void Show(const std::string& name, QdVector3 position);
void Show(QdVector3 position, const DebugMarkerQuery& query);
void Hide(const DebugMarkerQuery& query);
void Reset(const DebugMarkerQuery& query);

} // namespace DebugMarkers

} // namespace Quandrel::Games
