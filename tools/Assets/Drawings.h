#pragma once

#include "Assets/Sheet.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quandrel::Assets {

/// A drawing with everything that it refers to, and nothing else of its sheet.
struct Drawing {
    Assets::Place Place;
    Box Frame;
    std::string Style;
    std::string Markup;
    Words Hidden;

    /// Changes with the drawing, but not with its neighbours.
    std::string Hash;
};

/// The drawings of the art folder. Each can use the classes and ids of the kit, the sheets in Kit/, beside its own.
class Drawings {
public:
    /// What the ids of the kit start with inside a drawing, which keeps them apart from the drawing's own.
    static constexpr std::string_view KitPrefix = "kit-";

    explicit Drawings(Path folder);

    /// Finds "File", "File#id" or "Folder#id"; null when nobody has drawn it yet.
    std::shared_ptr<const Drawing> Find(const std::string& reference);

    /// A drawing of nothing but the kit's styles, to set lettering in.
    std::shared_ptr<const Drawing> Blank();

    /// A reference to every drawing in a file or a folder.
    Words List(const std::string& path);

private:
    const std::vector<const Sheet*>& SheetsAt(const std::string& path);
    std::shared_ptr<const Drawing> Assemble(const Sheet* sheet, const Sheet::Subject& subject) const;

    Path folder;
    std::map<Path, Sheet> sheets;
    std::map<std::string, std::vector<const Sheet*>> sheetsByPath;
    std::map<std::string, const Sheet*> kit;
    std::string kitStyle;
    std::map<std::string, std::shared_ptr<const Drawing>> found;
};

} // namespace Quandrel::Assets
