#pragma once

#include "Quandrel.Core/Lifetime/Object.h"
#include "Quandrel.Core/Time/TimeSpan.h"
#include "Quandrel.Games.Core/Device/QdVersion.h"

#include <string>

namespace Quandrel::Games::Vtx {

/// Opens addresses outside the game.
class IOutsideWorld : public virtual Object {
public:
    virtual void Open(const std::string& url) = 0;
};

/// A time that changes to the device's clock do not affect.
class IMonotonicClock : public virtual Object {
public:
    virtual TimeSpan TimeSinceAppStarted() const = 0;
};

/// Which build is running.
class IReleaseVersionConfig : public virtual Object {
public:
    virtual std::string Environment() const = 0;
    virtual int ReleaseNumber() const = 0;
    virtual QdVersion Version() const = 0;
};

} // namespace Quandrel::Games::Vtx
