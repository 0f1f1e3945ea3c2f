/*
 * Collects the outputs of all steps in one plan, and carries it out only when something has
 * changed. The change is found without reading the sources: a hash of file facts is compared with
 * the one that the last finished build left in the output folder.
 */
#include "Assets/Steps.h"

#include "Assets/Fonts.h"
#include "Assets/Pages.h"
#include "Assets/Sound.h"
#include "Assets/Texts.h"
#include "Assets/Textures.h"

#include <fmt/format.h>

namespace Quandrel::Assets {

namespace {

void PlanCopies(const Project& project, Plan& plan) {
    for (const char* folder : {"Models", "Shaders"}) {
        for (const Path& file : FilesUnder(project.Sources(folder))) {
            // The path stays relative to the source root, so a model is still under Models in the
            // output.
            plan.Add(file.lexically_relative(project.Sources("")).string(), ReadFile(file));
        }
    }
}

/// A hash of the name, size and time of everything that a build reads.
std::string Survey(const Project& project) {
    std::vector<Path> files = FilesUnder(project.Sources(""));
    files.push_back(project.Root / "package-lock.json");
    files.push_back(std::filesystem::read_symlink("/proc/self/exe"));

    std::string facts;
    for (const Path& file : files) {
        // With an error code, a file that does not exist gives fixed values instead of an
        // exception, and its later appearance changes the hash.
        std::error_code absent;
        facts += fmt::format("{} {} {}\n", file.string(), std::filesystem::file_size(file, absent),
                             std::filesystem::last_write_time(file, absent).time_since_epoch().count());
    }
    return Hash({facts});
}

} // namespace

Plan PlanResources(const Project& project) {
    Plan plan;

    // Outputs are made in this order, so the slowest come first.
    PlanSounds(project, plan);
    PlanFonts(project, plan);
    PlanTextures(project, plan);
    PlanTexts(project, plan);
    PlanPages(project, plan);
    PlanCopies(project, plan);

    return plan;
}

void UpdateResources(const Project& project, const Path& resources) {
    const Path stamp = resources / ".survey";
    // Taken before the build, so a source edited while it runs still differs at the next start.
    const std::string survey = Survey(project);
    if (std::filesystem::exists(stamp) && ReadFile(stamp) == survey && IsWhole(resources)) {
        return;
    }

    // Without a stamp, a build that fails halfway is not mistaken for a finished one.
    std::filesystem::remove(stamp);
    CarryOut(PlanResources(project), project.Cache, resources);
    WriteFile(stamp, survey);
}

} // namespace Quandrel::Assets
