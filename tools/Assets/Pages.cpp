/*
 * Sets each translated page into a shared HTML frame and adds the results, with the style sheet,
 * to the plan.
 */
#include "Assets/Pages.h"

#include "Assets/Files.h"
#include "Assets/Project.h"

#include <fmt/format.h>

#include <vector>

namespace Quandrel::Assets {

void PlanPages(const Project& project, Plan& plan) {
    const Path folder = project.Sources("Pages");
    std::vector<Path> pages;
    for (const Path& file : FilesUnder(folder, ".html")) {
        if (file.parent_path() != folder) { // not the frame itself
            pages.push_back(file);
        }
    }
    // Returning here spares a project without pages from needing the frame and style sheet files.
    if (pages.empty()) {
        return;
    }

    // The frame is a format string, so literal braces in it must be doubled.
    const std::string frame = ReadFile(folder / "Page.html");
    plan.Add("Pages/Page.css", ReadFile(folder / "Page.css"));
    for (const Path& file : pages) {
        const std::string words = ReadFile(file);
        const std::size_t lineEnd = words.find('\n');
        if (lineEnd == std::string::npos) {
            throw SourceError({file, 1}, "a page needs its title on the first line and its body after it");
        }
        // The language is the folder name up to its first hyphen: pt-BR gives pt, and de stays
        // whole.
        const std::string locale = file.parent_path().filename().string();
        plan.Add(file.lexically_relative(project.Sources("")).string(),
                 fmt::format(fmt::runtime(frame), fmt::arg("language", locale.substr(0, locale.find('-'))),
                             fmt::arg("title", words.substr(0, lineEnd)), fmt::arg("body", words.substr(lineEnd + 1))));
    }
}

} // namespace Quandrel::Assets
