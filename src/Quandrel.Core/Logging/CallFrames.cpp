#include "Quandrel.Core/Logging/CallFrames.h"

#include <backtrace.h>
#include <boost/core/demangle.hpp>

#include <cstdint>
#include <filesystem>

namespace Quandrel {

namespace {

void IgnoreError(void* /*data*/, const char* /*message*/, int /*errorNumber*/) {}

backtrace_state* Tables() {
    // Never freed: the tables serve every later trace, and a trace may be asked for while the program ends.
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, &IgnoreError, nullptr);
    return state;
}

} // namespace

CallFrame DescribeCallFrame(const void* returnAddress) {
    CallFrame frame;
    backtrace_state* const tables = Tables();
    if (tables == nullptr) {
        return frame;
    }

    // One byte back lands inside the call rather than on the instruction after it.
    const auto pc = reinterpret_cast<std::uintptr_t>(returnAddress) - 1;
    backtrace_syminfo(
        tables, pc,
        [](void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
            if (symbol != nullptr) {
                static_cast<CallFrame*>(data)->Function = boost::core::demangle(symbol);
            }
        },
        &IgnoreError, &frame);
    backtrace_pcinfo(
        tables, pc,
        [](void* data, std::uintptr_t, const char* file, int line, const char*) {
            auto& place = static_cast<CallFrame*>(data)->Place;
            if (file != nullptr && place.empty()) {
                place = std::filesystem::path(file).filename().string() + ":" + std::to_string(line);
            }
            return 1; // The innermost of calls inlined there is enough.
        },
        &IgnoreError, &frame);
    return frame;
}

} // namespace Quandrel
