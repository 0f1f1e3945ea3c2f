#include "Quandrel.Core/Threading/ThreadName.h"

#include "Quandrel.Core/Async/MainThread.h"

#include <pthread.h>

#include <utility>

namespace Quandrel::ThreadName {

namespace {

thread_local std::string currentName;

} // namespace

const std::string& Get() {
    return currentName;
}

void Set(std::string name) {
    currentName = std::move(name);

    // The system knows a process by its main thread's name, and keeps only 15 bytes of any.
    if (!MainThread::IsCurrent()) {
        pthread_setname_np(pthread_self(), currentName.substr(0, 15).c_str());
    }
}

} // namespace Quandrel::ThreadName
