#pragma once

#include "Quandrel.Core/Lifetime/Callback.h"

#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Quandrel {

class IDebugContext;

/// Soft assertions and debugging aids.
class QdDebug {
public:
    /// Logs a warning and answers true when the condition does NOT hold, so that the caller skips its work.
    static bool TryAssert(bool condition, std::string_view message);

    template <std::predicate Predicate>
    static bool TryAssert(Predicate predicate, std::string_view message) {
        return TryAssert(static_cast<bool>(predicate()), message);
    }

    /// Hard assertions are switched off: they state an expectation and do nothing.
    static void Assert(const auto& /*condition*/, std::string_view /*message*/) {}
    static bool AssertExceptionsEnabled() { return false; }
    static void SetAssertExceptionsEnabled(bool) {}

    static void Initialise(Callback<Ref<Object>(const std::type_info&)> serviceResolver);

    template <class T>
    static Ref<T> ResolveService() {
        return Resolve(typeid(T)).As<T>();
    }

    static IDebugContext& Context();

    /// "Type.Method" of the caller.
    static std::string Here(std::source_location location = std::source_location::current());

private:
    static Ref<Object> Resolve(const std::type_info& type);
};

} // namespace Quandrel
