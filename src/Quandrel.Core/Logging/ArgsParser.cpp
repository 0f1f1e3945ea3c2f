/*
 * Looks up log arguments by name, walks them for output and fills message templates from them. The
 * constructor makes one pass to measure the longest name and gather the exceptions; the other
 * methods read the borrowed span again when called. GetAsString goes through Get, which turns an
 * absent name into an argument without a value, so the caller's default applies in both cases, and
 * Fill builds on that.
 */
#include "Quandrel.Core/Logging/ArgsParser.h"

#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>

namespace Quandrel {

ArgsParser::ArgsParser(std::span<const Arg> args) : args(args) {
    for (const Arg& arg : args) {
        maxNameLength = std::max<std::size_t>(maxNameLength, CharCount(arg.Name));
        if (arg.IsException()) {
            exceptions.push_back(*arg.Value.TryGetException());
        }
    }
}

std::vector<std::string> ArgsParser::ExceptionTexts() const {
    std::vector<std::string> texts;
    for (const Arg& arg : args) {
        if (arg.IsException()) {
            texts.push_back(arg.Value.ToString());
        }
    }
    return texts;
}

std::string ArgsParser::PaddingForName(std::string_view name) const {
    // The min keeps the unsigned subtraction from wrapping: with a longest name of 8, a name of 5
    // gets 3 spaces and one of 12 gets none.
    return std::string(maxNameLength - std::min<std::size_t>(maxNameLength, CharCount(name)), ' ');
}

void ArgsParser::ForEach(const Callback<void(const Arg&)>& action, Selection selection) const {
    Args ordered(args.begin(), args.end());
    if (selection.SortByName) {
        // Sorts a copy, as the viewed list is const; names that differ only in case keep their
        // call order.
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const Arg& a, const Arg& b) { return ToLower(a.Name) < ToLower(b.Name); });
    }

    for (const Arg& arg : ordered) {
        const bool isPlain = !arg.IsException() && !arg.IsFramework();
        // An exception whose name starts with "_" passes when either of the two flags is set.
        if (isPlain || (arg.IsException() && selection.IncludeExceptions) || (arg.IsFramework() && selection.IncludeFramework)) {
            action(arg);
        }
    }
}

const Arg* ArgsParser::TryGet(std::string_view name) const {
    const auto found = std::ranges::find(args, name, &Arg::Name);
    return found != args.end() ? &*found : nullptr;
}

const Arg& ArgsParser::Get(std::string_view name) const {
    static const Arg missing;
    const Arg* found = TryGet(name);
    return found != nullptr ? *found : missing;
}

std::string ArgsParser::GetAsString(std::string_view name, std::string_view defaultValue, std::string_view format) const {
    return Get(name).AsString(defaultValue, format);
}

std::string MessageTemplater::Fill(const std::string& message, const ArgsParser& parser) {
    static const Regex placeholder(R"(\{(?<name>[a-z_0-9]+?)(?<format>[:,].+?)?\})", RegexOptions::IgnoreCase);

    return placeholder.Replace(message, [&parser](const Regex::Groups& groups) {
        const std::string& name = groups.at(1);
        // A placeholder without a value stays visible, though without its format: "{count:N0}"
        // becomes "{count}".
        return parser.GetAsString(name, '{' + name + '}', groups.at(2));
    });
}

} // namespace Quandrel
