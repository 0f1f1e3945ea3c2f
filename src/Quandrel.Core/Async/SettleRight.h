#pragma once

#include "Quandrel.Core/Lifetime/Ref.h"

#include <atomic>
#include <utility>

namespace Quandrel::Detail {

/// The shared state of a promise or task. When the last right to settle it goes while it is pending, it is abandoned:
/// it stays pending for ever, and the next drain drops whatever waits for it.
class Settleable : public Object {
protected:
    /// Whether nobody is left who could settle it.
    bool IsOrphaned() const { return rights == 0; }

    virtual bool HasWaiters() const = 0;
    virtual void DropWaiters() = 0;

    void DropWaitersAtEndOfFrame();

private:
    friend class SettleRight;

    std::atomic<int> rights = 0;
};

/// One holder's right to settle a promise or task.
class SettleRight {
public:
    explicit SettleRight(Ref<Settleable> state);
    SettleRight(const SettleRight& other) : SettleRight(other.state) {}
    SettleRight(SettleRight&&) = default;
    ~SettleRight();

    SettleRight& operator=(SettleRight other) noexcept {
        std::swap(state, other.state);
        return *this;
    }

private:
    Ref<Settleable> state;
};

} // namespace Quandrel::Detail
