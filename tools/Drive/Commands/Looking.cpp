/*
 * Registers the commands that inspect the game: its picture, its visible controls, its stored
 * profile and what the driver has gathered about errors, costs and live objects. Some put what
 * they find into the answer, while others check it and throw a DriveException that says what was
 * there instead. The checks "still" and "released" also run the game forward while they watch it.
 */
#include "Drive/Command.h"
#include "Drive/ControlTree.h"
#include "Drive/Looks.h"
#include "Quandrel.Core/IO/QdFile.h"
#include "Quandrel.Core/Text/Regex.h"
#include "Quandrel.Core/Text/Strings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

namespace Quandrel::Games::Vtx::Drive {

namespace {

/// Makes the folder that the file is to go into.
std::filesystem::path OutputFile(Arguments& arguments) {
    // Taking the rest of the line allows blanks in the path. Making it absolute gives even a bare
    // file name a parent folder to create.
    const std::filesystem::path file = std::filesystem::absolute(arguments.Rest());
    std::filesystem::create_directories(file.parent_path());
    return file;
}

Json Describe(const VisibleControl& control) {
    // Widened before rounding, because a float 12.3 would turn into about 12.3000002 as a double.
    const auto tenths = [](float value) { return std::round(static_cast<double>(value) * 10) / 10; };
    const Engine::Rect& rect = control.Rect;
    return Json::Object({{"path", control.Path()},
                         {"rect", Json::Array({tenths(rect.x), tenths(rect.y), tenths(rect.width), tenths(rect.height)})},
                         {"text", control.Text().value_or("")},
                         {"tappable", control.IsTappable()}});
}

const Command ShotCommand("shot", [](HeadlessGame& game, Arguments& arguments, Json&) { game.SaveShot(OutputFile(arguments)); });

const Command TreeCommand("tree", [](HeadlessGame&, Arguments&, Json& answer) {
    Json& controls = answer.Set("controls", Json::Array());
    for (const VisibleControl& control : VisibleControls()) {
        controls.Add(Describe(control));
    }
});

const Command SeeCommand("see", [](HeadlessGame&, Arguments& arguments, Json&) {
    const Regex blanks(R"(\s+)");
    // Runs of blanks are collapsed here and in the labels, so "Play now" also finds a label that
    // breaks the line between the two words.
    const std::string wanted = blanks.Replace(arguments.Rest(), " ");

    std::vector<std::string> texts;
    for (const VisibleControl& control : VisibleControls()) {
        if (const auto text = control.Text()) {
            texts.push_back(blanks.Replace(*text, " "));
        }
    }
    if (std::ranges::none_of(texts, [&](const std::string& text) { return text.contains(wanted); })) {
        throw DriveException("The visible labels read: {}", fmt::join(texts, " | "));
    }
});

const Command ProfileCommand("profile", [](HeadlessGame& game, Arguments& arguments, Json& answer) {
    if (arguments.IsEmpty()) {
        answer.Set("profile", game.StoredProfile());
    } else {
        QdFile::WriteAllText(OutputFile(arguments), game.StoredProfile().Dump() + "\n");
    }
});

const Command ExpectCommand("expect", [](HeadlessGame& game, Arguments& arguments, Json&) {
    const Json profile = game.StoredProfile();
    // Points into the local profile, which therefore has to outlive the comparison below.
    const Json* const actual = profile.FindPath(arguments.Word());
    const std::string expected = arguments.Rest();
    if (!actual) {
        throw DriveException("The profile has no such value.");
    }
    // The expected text may match either as a plain string or as parsed JSON: 5 fits both the
    // string "5" and the number 5.
    if (*actual != Json(expected) && Json::TryParse(expected) != *actual) {
        throw DriveException("The profile holds {}.", actual->Dump());
    }
});

const Command StatsCommand("stats", [](HeadlessGame& game, Arguments&, Json& answer) {
    // Taking empties the findings, so the next "stats" covers only what happened since, and a
    // "clean" after it no longer sees these flaws.
    const Json stats = game.Findings().Take();
    for (const auto& [name, value] : stats.Members()) {
        answer.Set(name, value);
    }
});

const Command StillCommand("still", [](HeadlessGame& game, Arguments& arguments, Json&) {
    if (!game.Runtime().DrawsEveryFrame()) {
        throw DriveException("Frames are told apart only when they are drawn: run with --draw.");
    }

    const auto frames = std::llround(arguments.Seconds() * HeadlessGame::FramesPerSecond);
    // The optional second argument is how many drawn frames are tolerated; without it a single one
    // fails the command.
    const auto allowed = arguments.IsEmpty() ? 0 : std::llround(arguments.Number());
    std::int64_t drawn = 0;
    std::set<std::string> changes;
    Looks last = Looks::Now();
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        game.Step();
        Looks now = Looks::Now();
        if (game.Runtime().LastFrame().IsDrawn) {
            ++drawn;
            std::ranges::copy(now.ChangesSince(last), std::inserter(changes, changes.end()));
        }
        // Moves on after undrawn frames too, so a drawn frame is compared with the one right
        // before it, not with the last drawn one.
        last = std::move(now);
    }
    if (drawn > allowed) {
        constexpr std::size_t Named = 8;
        // The set has sorted the names and dropped duplicates. Of 11 changes the first eight are
        // named, followed by "and 3 more".
        std::vector<std::string> named(changes.begin(), std::next(changes.begin(), std::min(Named, changes.size())));
        if (changes.size() > Named) {
            named.push_back(fmt::format("and {} more", changes.size() - Named));
        }
        throw DriveException("{} frames were drawn; changed: {}", drawn,
                             named.empty() ? "nothing that a graphic holds" : Join(", ", named));
    }
});

const Command CostsCommand("costs", [](HeadlessGame& game, Arguments&, Json& answer) {
    answer.Set("costs", game.Findings().CostsByScreen());
});

const Command CleanCommand("clean", [](HeadlessGame& game, Arguments&, Json&) {
    // This takes the flaws as well, so a second "clean" does not report them again.
    const Json lists = game.Findings().TakeFlaws();

    std::string flaws;
    for (const auto& [name, list] : lists.Members()) {
        if (!list.Items().empty()) {
            flaws += fmt::format("{} {} ", name, list.Dump());
        }
    }
    if (!flaws.empty()) {
        throw DriveException("{}", flaws);
    }
});

// Counted once at start-up, so "released" without an earlier "mark" compares with that number.
auto markedObjects = Object::LiveCount();

const Command MarkCommand("mark", [](HeadlessGame&, Arguments&, Json&) { markedObjects = Object::LiveCount(); });

const Command ReleasedCommand("released", [](HeadlessGame& game, Arguments&, Json&) {
    // Sounds and closing animations hold their objects for a moment.
    constexpr double Patience = 10;

    // Fewer objects than at the mark pass too; only a surplus that lasts through the whole wait
    // fails.
    if (!game.RunUntil([] { return Object::LiveCount() <= markedObjects; }, Patience)) {
        throw DriveException("{} more objects are alive than at the mark.", Object::LiveCount() - markedObjects);
    }
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
