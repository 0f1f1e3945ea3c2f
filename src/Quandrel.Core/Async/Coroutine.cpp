#include "Quandrel.Core/Async/Coroutine.h"

namespace Quandrel::Detail {

namespace {

class SuspendedFrame {
public:
    explicit SuspendedFrame(std::coroutine_handle<> coroutine) : coroutine(coroutine) {}
    SuspendedFrame(SuspendedFrame&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}

    ~SuspendedFrame() {
        if (coroutine) {
            coroutine.destroy();
        }
    }

    void operator()() {
        if (coroutine) {
            std::exchange(coroutine, nullptr).resume();
        }
    }

private:
    std::coroutine_handle<> coroutine;
};

} // namespace

Action Resumption(std::coroutine_handle<> coroutine) {
    return SuspendedFrame(coroutine);
}

} // namespace Quandrel::Detail
