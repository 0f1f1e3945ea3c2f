/*
 * Turns one line of a script into a JSON answer. The first word picks a registered command, which
 * then takes its arguments off the left of the remaining text, and text it leaves over counts as
 * an error. Whatever a command throws becomes an answer with "ok" false and the line in front of
 * the message.
 */
#include "Drive/Command.h"

#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quandrel::Games::Vtx::Drive {

Arguments::Arguments(std::string_view text) : text(Trim(text)) {}

std::string Arguments::Word() {
    const std::string all = Rest();
    // Without a blank the search gives npos, which min turns into the full length, so the last
    // word is taken whole.
    const auto end = std::min(all.find_first_of(" \t"), all.size());
    text = Trim(all.substr(end));
    return all.substr(0, end);
}

float Arguments::Number() {
    const std::string word = Word();
    const float number = SafeParseToFloat(word, NAN);
    if (!std::isfinite(number)) {
        throw DriveException("'{}' is no number.", word);
    }
    return number;
}

double Arguments::Seconds() {
    constexpr double Century = 100 * 365.25 * 24 * 3600;

    const std::string word = Word();
    const double seconds = TryParseDouble(word).value_or(NAN);
    // Negated as a whole, so that NaN, which fails both comparisons, is refused as well.
    if (!(seconds >= 0 && seconds <= Century)) {
        throw DriveException("'{}' is no number of seconds.", word);
    }
    return seconds;
}

Engine::Vector2 Arguments::Point() {
    // Braces evaluate from left to right, so x is taken off the text before y.
    return {Number(), Number()};
}

std::string Arguments::Rest() {
    if (IsEmpty()) {
        throw DriveException("An argument is missing.");
    }
    return std::exchange(text, {});
}

void Arguments::End() const {
    if (!IsEmpty()) {
        throw DriveException("Unexpected '{}'.", text);
    }
}

Json RunCommand(HeadlessGame& game, std::string_view line) {
    try {
        Json answer = Json::Object({{"ok", true}, {"screen", nullptr}});
        Arguments arguments(line);
        Command::Find(arguments.Word(), "command")(game, arguments, answer);
        // Leftovers are noticed only after the command has run, so its effects stay although the
        // answer is a failure.
        arguments.End();

        answer.Set("screen", game.TopScreen());
        return answer;
    } catch (const DriveException& failure) {
        return Json::Object({{"ok", false}, {"error", fmt::format("{}: {}", line, failure.what())}});
    } catch (...) {
        return Json::Object({{"ok", false}, {"error", fmt::format("{}: {}", line, FullTextOf(std::current_exception()))}});
    }
}

} // namespace Quandrel::Games::Vtx::Drive
