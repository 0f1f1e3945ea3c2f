/*
 * Reads the command line, builds the engine runtime, starts the intro as a task and runs the loop
 * until the runtime quits. That one task links the steps: a continuation on it can quit the loop,
 * the optional timings component watches it, and its final state decides the exit code.
 */
#include "Engine/Platform/System.h"
#include "Engine/Runtime.h"
#include "Infrastructure/Configuration/DataFolder.h"
#include "Main/TimingsPrinter.h"
#include "Presentation/Initialisation/IntroEntryPoint.h"
#include "Presentation/Initialisation/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>

namespace Quandrel::Games::Vtx {
namespace {

int Play(const LaunchOptions& options, bool printsTimings) {
    const auto settings =
        options.ReadSettings(options.DataDir ? *options.DataDir : Engine::System::UserDataFolder("Quandrel", "Spinzy"));
    const Infrastructure::DataFolder folder(settings->DataDir());

    // Declared before the launch because the continuation below captures it by reference, and the
    // timings component reaches it through Runtime::Current().
    Engine::Runtime runtime({.Title = "Spinzy", .Icon = "Textures/Icon"});
    const Task<Ref<Container>> launch = IntroEntryPoint::Launch({.Settings = settings, .DeviceId = folder.DeviceId()});
    launch.ContinueWith([] {}, [&runtime] { runtime.Quit(); });
    if (printsTimings) {
        Engine::SceneObject::Create("timings")->AddComponent<TimingsPrinter>(launch);
    }
    runtime.Run();
    // A launch still unfinished when the loop ends is not faulted, so closing early counts as
    // success.
    return launch.IsFaulted() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace
} // namespace Quandrel::Games::Vtx

int main(int argc, char** argv) {
    Quandrel::Games::Vtx::LaunchOptions options;
    CLI::App app("Spinzy, a game of table tennis.", "spinzy");
    options.AddTo(app);
    bool printsTimings = false;
    app.add_flag("--timings", printsTimings, "Print when each screen opens, and the frame rate");
    // The macro returns from main itself when parsing fails or help is asked for, so the game does
    // not start then.
    CLI11_PARSE(app, argc, argv);

    try {
        return Quandrel::Games::Vtx::Play(options, printsTimings);
    } catch (const std::exception& problem) {
        std::cerr << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
