/*
 * Turns references such as "File#id" into drawings that stand alone: the subject's markup, the
 * definitions it needs and its styles. Sheets, lists of sheets and finished drawings are each kept
 * in a map, so a repeated Find does no new work. The constructor indexes the kit before the first
 * Assemble, because linking looks ids up there. Assemble passes body and styles through one
 * Linker, which renames ids and follows references into the sheet or the kit.
 */
#include "Assets/Drawings.h"

#include "Assets/Cache.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Quandrel::Assets {

namespace {

/// Gathers the elements that a drawing refers to, from its own sheet or else from the kit.
class Linker {
public:
    Linker(const std::map<std::string, const Sheet*>& kit, const Place& place) : kit(kit), place(place) {}

    const std::string& Definitions() const { return definitions; }

    /// The text with its ids made unique. It comes from the given sheet, or with none from the kit.
    std::string Link(std::string text, const Sheet* sheet) {
        // Ids are recorded before references are followed. Elements that refer to each other thus
        // find the name already present, and the recursion through Require ends.
        text = Rewrite(text, " id=\"", '"', [&](const std::string& id) { return *present.insert(NameOf(id, sheet)).first; });

        // The sheet's own id wins over the kit's. Kit text comes with no sheet, so it can only
        // refer to the kit.
        const auto require = [&](const std::string& id) { return Require(id, sheet && sheet->Has(id) ? sheet : nullptr); };
        return Rewrite(Rewrite(text, "href=\"#", '"', require), "url(#", ')', require);
    }

private:
    static std::string NameOf(const std::string& id, const Sheet* sheet) {
        return sheet ? id : std::string(Drawings::KitPrefix) + id;
    }

    std::string Require(const std::string& id, const Sheet* sheet) {
        const std::string name = NameOf(id, sheet);
        if (!present.contains(name)) {
            if (!sheet && !kit.contains(id)) {
                throw SourceError(place, fmt::format("the drawing refers to '#{}', which neither its sheet nor the kit has", id));
            }
            const std::string markup = Link((sheet ? sheet : kit.at(id))->Markup(id), sheet);
            definitions += markup;
        }
        return name;
    }

    const std::map<std::string, const Sheet*>& kit;
    const Place& place;
    std::set<std::string> present;
    std::string definitions;
};

} // namespace

Drawings::Drawings(Path artFolder) : folder(std::move(artFolder)) {
    for (const Sheet* sheet : SheetsAt("Kit")) {
        kitStyle += sheet->Style();
        for (const std::string& id : sheet->Ids()) {
            if (!kit.emplace(id, sheet).second) {
                throw SourceError({sheet->File()}, fmt::format("'#{}' is also in {}", id, kit[id]->File().filename().string()));
            }
        }
    }
}

std::shared_ptr<const Drawing> Drawings::Find(const std::string& reference) {
    // The entry exists before the search, so a reference with no drawing is remembered as null.
    const auto [entry, isNew] = found.try_emplace(reference);
    if (isNew) {
        const Words names = Split(reference, '#');
        const std::string id = names.size() > 1 ? names[1] : "";
        const bool isFile = std::filesystem::exists(folder / (names[0] + ".svg"));

        const auto& candidates = SheetsAt(names[0]);
        // Without an id only a file matches, since a folder is not a single drawing. With one, the
        // first sheet in path order wins.
        const auto sheet = std::ranges::find_if(candidates, [&](const Sheet* one) { return id.empty() ? isFile : one->Has(id); });
        if (sheet != candidates.end()) {
            // Kit drawings go in without a sheet: their ids get the prefix, and their style,
            // already part of the kit's, is not added twice.
            entry->second =
                Assemble(names[0].starts_with("Kit/") || names[0] == "Kit" ? nullptr : *sheet, (*sheet)->SubjectOf(id));
        }
    }
    return entry->second;
}

std::shared_ptr<const Drawing> Drawings::Blank() {
    auto& blank = found[""];
    if (!blank) {
        blank = Assemble(nullptr, {});
    }
    return blank;
}

Words Drawings::List(const std::string& path) {
    Words references;
    for (const Sheet* sheet : SheetsAt(path)) {
        const std::string name = sheet->File().lexically_relative(folder).replace_extension().string();
        if (sheet->IsDrawing()) {
            references.push_back(name);
        }
        for (const std::string& id : sheet->Subjects()) {
            references.push_back(fmt::format("{}#{}", name, id));
        }
    }
    return references;
}

const std::vector<const Sheet*>& Drawings::SheetsAt(const std::string& path) {
    const auto [entry, isNew] = sheetsByPath.try_emplace(path);
    if (isNew) {
        // A file wins over a folder of the same name.
        const Path single = folder / (path + ".svg");
        for (const Path& file : std::filesystem::exists(single) ? std::vector{single} : FilesUnder(folder / path, ".svg")) {
            // Map nodes never move, so these pointers stay valid while more sheets are added.
            entry->second.push_back(&sheets.try_emplace(file, file).first->second);
        }
    }
    return entry->second;
}

std::shared_ptr<const Drawing> Drawings::Assemble(const Sheet* sheet, const Sheet::Subject& subject) const {
    Linker linker(kit, subject.Place);
    // The body goes first: its ids are then present, and a style that refers to one of them adds
    // no second copy.
    const std::string body = linker.Link(subject.Markup, sheet);
    std::string style = linker.Link(kitStyle, nullptr);
    style += sheet ? linker.Link(sheet->Style(), sheet) : "";

    const Box& frame = subject.Frame;
    const std::string markup = fmt::format("<defs>{}</defs>{}", linker.Definitions(), body);
    // Place stays out of the hash, so moving a drawing to another line of its sheet does not
    // change it.
    const std::string framing =
        fmt::format("{} {} {} {} {}", frame.X, frame.Y, frame.Width, frame.Height, fmt::join(subject.Hidden, " "));
    return std::make_shared<Drawing>(subject.Place, frame, style, markup, subject.Hidden, Hash({style, markup, framing}));
}

} // namespace Quandrel::Assets
