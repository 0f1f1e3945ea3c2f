#include "Drive/Command.h"
#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

namespace Quandrel::Games::Vtx::Drive {
namespace {

/// The command line, where of two values for one option the later counts.
struct CommandLine {
    CommandLine() {
        App.option_defaults()->take_last();
        Game.Launch.AddTo(App);
        App.add_option("--seed", Game.Seed, "Of all the game's random draws")->capture_default_str();
        App.add_option("--now", Game.Now, "The date at the start")->capture_default_str();
        App.add_option("--locale", Game.Locale, "The language, such as fr-FR");
        App.add_option("--profile", Game.Profile, "Start from this stored profile")->type_name("FILE.json");
        App.add_option("--scale", Game.Scale, "Pixels to a canvas unit")->check(CLI::Range(0.1, 8.0));
        App.add_flag("--draw", Game.Draw, "Draw every frame, not only those of `shot`");
        App.add_option("script", Script, "A file of commands, or - for standard input")->required();
    }

    void Parse(std::vector<std::string> arguments) {
        std::ranges::reverse(arguments);
        App.parse(std::move(arguments));
    }

    CLI::App App{"Runs Spinzy without a window, by a script. docs/driver.md lists the commands.", "spinzy-drive"};
    GameOptions Game;
    std::string Script;
};

/// The next line that holds a command. A comment starts with a # that stands at the line's start or between blanks.
std::optional<std::string> NextCommand(std::istream& script) {
    static const Regex comment(R"(^\s*#.*|\s#\s.*)");
    for (std::string line; std::getline(script, line);) {
        if (line = Trim(comment.Replace(line, "")); !line.empty()) {
            return line;
        }
    }
    return std::nullopt;
}

int Run(CommandLine& commandLine, const std::vector<std::string>& arguments) {
    commandLine.Parse(arguments);
    const bool isFile = commandLine.Script != "-";
    std::ifstream file(isFile ? commandLine.Script : "");
    if (isFile && !file) {
        throw DriveException("Unable to read the script '{}'.", commandLine.Script);
    }
    std::istream& script = isFile ? file : std::cin;

    std::optional<std::string> line = NextCommand(script);
    if (const std::string_view keyword = "options "; line && line->starts_with(keyword)) {
        std::vector<std::string> all = CLI::detail::split_up(line->substr(keyword.size()));
        all.insert(all.end(), arguments.begin(), arguments.end());
        commandLine.Parse(all);
        line = NextCommand(script);
    }

    HeadlessGame game(commandLine.Game);
    bool hasFailed = false;
    for (; line && !(hasFailed && isFile); line = NextCommand(script)) {
        const Json answer = RunCommand(game, *line);
        std::cout << answer.Dump() << '\n' << std::flush;
        hasFailed |= !answer["ok"].AsBool();
    }
    return hasFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace
} // namespace Quandrel::Games::Vtx::Drive

int main(int argc, char** argv) {
    ::setenv("TZ", "UTC", false);
    ::tzset();
    // The driven game mixes its sound into memory and never plays it: keep the sound library from probing the machine's
    // sound servers, whose shared state (a lock that a killed client left held) can hang a run as it starts.
    ::setenv("ALSOFT_DRIVERS", "null", false);

    Quandrel::Games::Vtx::Drive::CommandLine commandLine;
    try {
        return Run(commandLine, {argv + 1, argv + argc});
    } catch (const CLI::ParseError& problem) {
        return commandLine.App.exit(problem);
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
