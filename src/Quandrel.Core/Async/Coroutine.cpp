/*
 * Wraps a suspended coroutine in an action that owns its frame.
 */
#include "Quandrel.Core/Async/Coroutine.h"

namespace Quandrel::Detail {

Action Resumption(std::coroutine_handle<> coroutine) {
    return SuspendedFrame(coroutine);
}

} // namespace Quandrel::Detail
