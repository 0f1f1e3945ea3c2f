/*
 * Walks the data files under the resource root and throws a `MissingDataException` that names the
 * first one found unloadable. The walk runs on a `SerialWorker` while `Check` awaits it, and picks
 * a test by file name or extension. Fonts are reached through the names in their catalog, so one
 * that is absent is found as well.
 */
#include "Engine/ShippedFiles.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Models.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/Typeface.h"
#include "Quandrel.Core/Errors/Exceptions.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Threading/SerialWorker.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <system_error>

namespace Quandrel::Engine::ShippedFiles {

namespace {

namespace fs = std::filesystem;

bool IsWholeFont(const fs::path& file) {
    std::error_code unknown;
    const std::uintmax_t size = fs::file_size(file, unknown);
    const std::optional<Resources::FileEnds> ends = Resources::ReadEnds(file, Typeface::ListBytes, 0);
    // `unknown` is asked first: after a failure `file_size` returns the largest value, which is no
    // size at all.
    return !unknown && ends && Typeface::IsWhole(ends->Start, size);
}

bool IsWholePicture(const fs::path& file) {
    const std::optional<Resources::FileEnds> ends = Resources::ReadEnds(file, Bitmap::PngStartBytes, Bitmap::PngEndBytes);
    return ends && Bitmap::IsWholePng(ends->Start, ends->End);
}

bool IsWholeModel(const fs::path& file) {
    const std::optional<Resources::FileEnds> content = Resources::ReadEnds(file, SIZE_MAX, 0);
    try {
        // A model that parses but has no vertices counts as unloadable too.
        return content && !ParseModel(content->Start).Vertices.empty();
    } catch (const std::invalid_argument&) {
        return false;
    }
}

/// The first font file that the catalog names and that cannot be loaded.
std::optional<fs::path> FirstUnloadableFont(const fs::path& catalog) {
    const std::optional<Resources::FileEnds> content = Resources::ReadEnds(catalog, SIZE_MAX, 0);
    if (!content) {
        return catalog;
    }
    try {
        for (const auto& [name, entry] : Json::Parse(content->Start).Members()) {
            // An entry named Title stands for Title.ttf in the catalog's own folder.
            if (fs::path font = catalog.parent_path() / (name + ".ttf"); !IsWholeFont(font)) {
                return font;
            }
        }
    } catch (const std::exception&) {
        // A catalog that cannot be parsed is itself the file to report.
        return catalog;
    }
    return std::nullopt;
}

std::optional<fs::path> FirstUnloadable(const fs::path& root) {
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, unreadable)) {
        const fs::path& file = entry.path();
        if (file.filename() == "Fonts.json") {
            if (std::optional<fs::path> font = FirstUnloadableFont(file)) {
                return font;
            }
        } else if ((file.extension() == ".png" && !IsWholePicture(file)) ||
                   (file.extension() == ".ogg" && !AudioClip::IsLoadable(file)) ||
                   (file.extension() == ".obj" && !IsWholeModel(file))) {
            return file;
        }
    }
    // A root that cannot be opened gives an empty walk, which would otherwise pass for one without
    // a bad file.
    return unreadable ? std::optional(root) : std::nullopt;
}

SerialWorker& Checker() {
    // Made at the first call and kept for later checks, so it outlives the task that waits for it.
    static SerialWorker checker;
    return checker;
}

} // namespace

Task<> Check() {
    const fs::path root = Resources::Root();
    const std::optional<fs::path> unloadable =
        co_await Checker().Run<std::optional<fs::path>>([root] { return FirstUnloadable(root); });
    if (unloadable) {
        // Thrown after the await, so it reaches whoever awaits the task. The path is shown from
        // the root down, and the root itself as a dot.
        throw MissingDataException(fmt::format("The file '{}' that comes with the game is missing or damaged.",
                                               unloadable->lexically_relative(root).string()));
    }
}

} // namespace Quandrel::Engine::ShippedFiles
