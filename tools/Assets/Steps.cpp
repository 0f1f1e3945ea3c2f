#include "Assets/Steps.h"

#include "Assets/Fonts.h"
#include "Assets/Sound.h"
#include "Assets/Texts.h"
#include "Assets/Textures.h"

namespace Quandrel::Assets {

namespace {

void PlanCopies(const Project& project, Plan& plan) {
    for (const char* folder : {"Models", "Shaders"}) {
        for (const Path& file : FilesUnder(project.Sources(folder))) {
            plan.Add(file.lexically_relative(project.Sources("")).string(), ReadFile(file));
        }
    }
}

} // namespace

Plan PlanResources(const Project& project) {
    Plan plan;

    // Outputs are made in this order, so the slowest come first.
    PlanSounds(project, plan);
    PlanFonts(project, plan);
    PlanTextures(project, plan);
    PlanTexts(project, plan);
    PlanCopies(project, plan);

    return plan;
}

} // namespace Quandrel::Assets
