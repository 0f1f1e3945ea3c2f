/*
 * Runs the command line tool: it parses the arguments, builds one Project from the root and the
 * cache, and carries out the chosen subcommand. The default output paths lie beside the program
 * and not in the current folder, so they do not depend on where it is started. Exceptions from the
 * steps reach main, which prints them to stderr and returns failure.
 */
#include "Assets/ContactSheet.h"
#include "Assets/Descriptors.h"
#include "Assets/Steps.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

using namespace Quandrel::Assets;

namespace {

/// The nearest folder, from the given one upwards, that holds the sources.
Path FindRoot(const Path& start) {
    // The topmost folder is not tried. When nothing is found, the current folder serves as the
    // root.
    for (Path folder = start; folder != folder.root_path(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / "assets/Art")) {
            return folder;
        }
    }
    return std::filesystem::current_path();
}

// Takes the list from a plan without making the plan's outputs.
int ListMissing(const Project& project) {
    const Plan plan = PlanResources(project);
    for (const std::string& line : plan.Missing) {
        fmt::print("{}\n", line);
    }
    return plan.Missing.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Run(int argumentCount, char** arguments) {
    // Linux links this path to the running program, which works even when arguments[0] is a bare
    // name.
    const Path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::string root = FindRoot(home);
    std::string cache = Cache::DefaultFolder();
    std::string resources = home / "resources";
    std::string generated = home / "generated";
    std::string sheetFile = home / "sheet.png";
    Words subjects;
    SheetOptions options;

    CLI::App app("Turns the sources in assets/ into the game's resources.", "spinzy-assets");
    // Subcommands inherit fallthrough when they are added, so it is set first. It lets --root and
    // --cache follow the subcommand's name.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--root", root, "The project's folder");
    // The default is captured as it stands at this call, so the variable must have its value by
    // now.
    app.add_option("--cache", cache, "Where finished work is kept")->capture_default_str();

    CLI::App* build = app.add_subcommand("build", "Bring the resources up to date");
    build->add_option("folder", resources)->capture_default_str();
    CLI::App* describe = app.add_subcommand("describe", "Generate the classes that name the sprites");
    describe->add_option("folder", generated)->capture_default_str();
    CLI::App* missing = app.add_subcommand("missing", "List what has no source yet; fails while there is anything");
    CLI::App* sheet = app.add_subcommand("sheet", "Draw a contact sheet of atlases or manifests");
    CLI::App* preview = app.add_subcommand("preview", "Draw folders, files, File#id or \"WxH drawing options\" of assets/Art");
    // Both commands write to the same variables, which works because exactly one subcommand is
    // accepted.
    for (CLI::App* command : {sheet, preview}) {
        command->add_option("names", subjects)->required();
        command->add_option("-o,--output", sheetFile)->capture_default_str();
        command->add_option("--only", options.Only, "A wildcard pattern for the names to show");
        command->add_option("--zoom", options.Zoom, "Pixels per unit")->check(CLI::Range(1, 16))->capture_default_str();
        command->add_option("--width", options.Width, "In pixels")->check(CLI::PositiveNumber)->capture_default_str();
        command->add_option("--ground", options.Ground, "The background as 0xRRGGBB");
    }
    // This macro returns from Run on bad arguments and also after printing the help.
    CLI11_PARSE(app, argumentCount, arguments);

    const Project project{root, Cache(cache)};
    // A subcommand converts to true when it was given.
    if (*missing) {
        return ListMissing(project);
    }

    if (*build) {
        UpdateResources(project, resources);
    } else if (*describe) {
        WriteDescriptors(Manifests::Read(project.Sources("Atlases")), generated);
    } else {
        WriteFile(sheetFile, (*sheet ? SheetOfAtlases : SheetOfDrawings)(project, subjects, options).ToPng());
        fmt::print("{}\n", sheetFile);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        return Run(argumentCount, arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
