/*
 * Registers the commands that act as the player's finger and keyboard. A tap goes to a point or to
 * a named control, and for a name the game runs until exactly one such control is tappable and has
 * nearly come to rest. Keyboard events are posted one at a time, each followed by a frame.
 */
#include "Drive/Command.h"
#include "Drive/ControlTree.h"
#include "Quandrel.Core/Text/Regex.h"

#include <glm/geometric.hpp>

namespace Quandrel::Games::Vtx::Drive {

namespace {

using Engine::Vector2;

constexpr double TapPatience = 10;

/// Canvas units a frame. A control that moves faster might be gone from under the finger by the release.
constexpr float SettledSpeed = 4;

std::string PathsOf(const std::vector<VisibleControl>& controls) {
    return fmt::to_string(fmt::join(controls | std::views::transform(&VisibleControl::Path), ", "));
}

Vector2 AwaitTappable(HeadlessGame& game, const std::string& name) {
    std::vector<VisibleControl> found;
    const auto isReady = [&] {
        // Keeps the previous finding for comparison. On the first check it is empty, so a control
        // has to be seen at least twice before it counts as settled.
        const auto before = std::exchange(found, VisibleControlsNamed(name));
        std::erase_if(found, [](const VisibleControl& control) { return !control.IsTappable(); });
        return found.size() == 1 && before.size() == 1 &&
               glm::distance(found[0].Rect.Center(), before[0].Rect.Center()) < SettledSpeed;
    };

    // A single control that is still moving when the patience runs out is tapped all the same.
    if (game.RunUntil(isReady, TapPatience) || found.size() == 1) {
        return found[0].Rect.Center();
    }
    if (!found.empty()) {
        throw DriveException("Several controls are tappable: {}.", PathsOf(found));
    }

    // Searched again without the filter, to tell a control that is absent from one that a tap
    // cannot reach.
    const auto visible = VisibleControlsNamed(name);
    throw visible.empty() ? DriveException("No such control is visible on '{}'.", game.TopScreen())
                          : DriveException("A tap would not reach {}.", PathsOf(visible));
}

const Command TapCommand("tap", [](HeadlessGame& game, Arguments& arguments, Json&) {
    const std::string target = arguments.Rest();
    // "120 45.5" is a point, while "Row 2" is a name, as its first part is not a number.
    const bool isPoint = Regex(R"(^-?[\d.]+\s+-?[\d.]+$)").IsMatch(target);
    game.Tap(isPoint ? Arguments(target).Point() : AwaitTappable(game, target));
});

const Command DragCommand("drag", [](HeadlessGame& game, Arguments& arguments, Json&) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const Vector2 from = arguments.Point();
    game.Drag(from, arguments.Point());
});

void SendKeyboardEvent(HeadlessGame& game, Engine::InputEvent event) {
    // Checked for each event, so repeated keys fail midway if one of them takes the focus away.
    if (!game.Runtime().Input().KeyboardFocus()) {
        throw DriveException("Nothing has the keyboard.");
    }
    game.Runtime().Input().Post(std::move(event));
    game.Step();
}

const Command TypeCommand("type", [](HeadlessGame& game, Arguments& arguments, Json&) {
    SendKeyboardEvent(game, Engine::TypedText{arguments.Rest()});
});

const Command KeyCommand("key", [](HeadlessGame& game, Arguments& arguments, Json&) {
    using enum Engine::Key;
    static const std::map<std::string, Engine::Key> keys{{"backspace", Backspace}, {"delete", Delete}, {"left", Left},
                                                         {"right", Right},         {"home", Home},     {"end", End},
                                                         {"enter", Enter},         {"escape", Escape}};

    const auto key = keys.find(arguments.Word());
    if (key == keys.end()) {
        throw DriveException("The keys are: {}.", fmt::join(keys | std::views::keys, ", "));
    }
    // "left 3" presses three times; a count of zero or less presses nothing and still succeeds.
    for (int count = arguments.IsEmpty() ? 1 : static_cast<int>(arguments.Number()); count > 0; --count) {
        SendKeyboardEvent(game, key->second);
    }
});

} // namespace

} // namespace Quandrel::Games::Vtx::Drive
