/*
 * Renders an `Error` as named log arguments and as readable text.
 */
#include "Quandrel.Core/Errors/Error.h"

#include "Quandrel.Core/Errors/Exceptions.h"

#include <fmt/core.h>

namespace Quandrel {

Args Error::ToLogArgs() const {
    // A missing exception or empty `Meta` is logged as "-", so its key is still present.
    return {
        Arg::String("error_code", Code),
        Arg::String("error_message", Message),
        Arg::Bool("is_transient", IsTransient),
        Exception ? Arg::Exception("error_exception", Exception) : Arg::String("error_exception", "-"),
        Meta.empty() ? Arg::String("error_meta", "-") : Arg::Explode("error_meta", Meta),
    };
}

std::string Error::ToString() const {
    // Doubled braces print as single ones. Here a missing exception or empty `Meta` leaves its
    // place blank.
    return fmt::format("Error {{ Code = {}, Message = {}, Meta = {}, IsTransient = {}, Exception = {} }}", Code, Message,
                       Meta.empty() ? "" : ArgValue(Meta).ToString(), IsTransient ? "True" : "False", FullTextOf(Exception));
}

Args ToLogArgs(const std::optional<Error>& error) {
    return error ? error->ToLogArgs() : Args{};
}

} // namespace Quandrel
