/*
 * Logs failed soft assertions, passes service lookups to an installed resolver, and turns a source
 * location into a short caller name. The resolver is shared by the whole process, so Initialise
 * must run before a service is resolved.
 */
#include "Quandrel.Core/Diagnostics/QdDebug.h"

#include "Quandrel.Core/Diagnostics/DebugContext.h"
#include "Quandrel.Core/Logging/QdLog.h"

#include <utility>

namespace Quandrel {

namespace {

Callback<Ref<Object>(const std::type_info&)> serviceResolver;

/// Cuts the last "::" segment off the name and returns it.
std::string_view TakeLastSegment(std::string_view& name) {
    const std::size_t separator = name.rfind("::");
    // "Quandrel::Foo::Bar" returns "Bar" and leaves "Quandrel::Foo"; a name without a separator is
    // returned whole and leaves nothing.
    const std::string_view segment = separator == std::string_view::npos ? name : name.substr(separator + 2);
    name = name.substr(0, separator == std::string_view::npos ? 0 : separator);
    return segment;
}

} // namespace

bool QdDebug::TryAssert(bool condition, std::string_view message) {
    if (!condition) {
        QdLog::Warning("Assertion failed: " + std::string(message));
    }
    return !condition;
}

void QdDebug::Initialise(Callback<Ref<Object>(const std::type_info&)> resolver) {
    serviceResolver = std::move(resolver);
}

Ref<Object> QdDebug::Resolve(const std::type_info& type) {
    return serviceResolver(type);
}

IDebugContext& QdDebug::Context() {
    // One instance serves all callers and keeps no values, so reads from it give the caller's
    // fallback.
    static NullDebugContext context;
    return context;
}

std::string QdDebug::Here(std::source_location location) {
    std::string_view name = location.function_name();
    // Cuts the parameters, then the return type: "void Quandrel::Foo::Bar(int)" becomes
    // "Quandrel::Foo::Bar", and the result is "Foo.Bar". A plain "int main()" gives
    // "Unknown.main".
    name = name.substr(0, name.rfind('('));
    name = name.substr(name.find_last_of(" *&") + 1);

    const std::string_view method = TakeLastSegment(name);
    const std::string_view type = TakeLastSegment(name);
    return std::string(type.empty() ? "Unknown" : type) + '.' + std::string(method);
}

} // namespace Quandrel
