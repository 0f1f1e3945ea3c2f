/*
 * Generates a C++ header and source for each .atlas manifest, with one struct per named atlas and
 * a member function for each sprite, member and lookup. The atlas's entries first become a common
 * list of functions, sorted by signature, from which the declarations and the definitions are both
 * written, so the two cannot disagree. Sprite rectangles are copied into the code as numbers, so
 * positions and sizes must be final before this runs.
 */
#include "Assets/Descriptors.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace Quandrel::Assets {

namespace {

constexpr std::string_view Folder = "Presentation/Atlases";

/// A member function of a descriptor.
struct Function {
    std::string Result;
    std::string Signature;
    std::string Body;
};

// Whole numbers print without a decimal point, so 12.0 becomes 12 while 12.5 stays as it is.
std::string Literal(const Box& rect) {
    return fmt::format("Sprite({}, {}, {}, {})", rect.X, rect.Y, rect.Width, rect.Height);
}

// Other sprites are reached by calling their getter, so their numbers appear in one place; "none"
// is a reserved word with no getter.
std::string Call(const std::string& sprite) {
    return sprite == "none" ? "Sprite::None" : sprite + "()";
}

Function Getter(std::string result, const std::string& name, const std::string& value) {
    return {std::move(result), name + "()", fmt::format("    return {};\n", value)};
}

Box RectOf(const Atlas& atlas, const Member& member) {
    // The caller must have checked that the member has a rectangle.
    Box rect = *member.Rect;
    if (!member.Parts.empty()) {
        const auto whole = std::ranges::find(atlas.Sprites, member.Parts.front(), &PackedSprite::Name);
        if (whole == atlas.Sprites.end()) {
            throw SourceError(member.Place, "only a drawn sprite can be cut");
        }
        // A cut is measured from its sprite's corner: a piece at 4,2 of a sprite at 100,40 ends up
        // at 104,42. Its size is unchanged.
        rect.X += whole->Rect.X;
        rect.Y += whole->Rect.Y;
    }
    return rect;
}

/// A manifest lists the nine in reading order; the set declares them from the bottom row up.
std::string NineSlices(const Words& parts) {
    constexpr std::array Rows = {"Top", "Middle", "Bottom"};
    constexpr std::array Columns = {"Left", "Center", "Right"};

    Words fields;
    // Designated initializers must follow the order of declaration or the generated code does not
    // compile. The first field written is BottomLeft, taken from parts[6].
    for (const int row : {2, 1, 0}) {
        for (const int column : {0, 1, 2}) {
            fields.push_back(fmt::format(".{}{} = {}", Rows[row], Columns[column], Call(parts[row * 3 + column])));
        }
    }
    return fmt::format("{{{}}}", fmt::join(fields, ", "));
}

Function Define(const Atlas& atlas, const Member& member) {
    const Words& parts = member.Parts;
    // Has to come before the counts, because a cut also has one part and would otherwise turn into
    // an alias for the whole sprite.
    if (member.Rect) {
        return Getter("Sprite", member.Name, Literal(RectOf(atlas, member)));
    }
    if (parts.size() == 3) {
        return Getter("Image3PatchSprites", member.Name,
                      fmt::format("{{{}, {}, {}}}", Call(parts[0]), Call(parts[1]), Call(parts[2])));
    }
    if (parts.size() == 9) {
        return Getter("Image9PatchSprites", member.Name, NineSlices(parts));
    }
    // What is left is another name for a sprite, which needs at least one part.
    return Getter("Sprite", member.Name, Call(parts.front()));
}

Function Define(const Lookup& lookup) {
    // Integer keys are written bare; other keys are qualified by their type, so key Red of type
    // Suit is compared as Suit::Red.
    const std::string scope = lookup.KeyType == "int" ? "" : lookup.KeyType + "::";
    std::string body;
    for (const auto& [key, sprite] : lookup.Cases) {
        body += fmt::format("    if (key == {}{}) {{\n        return {};\n    }}\n", scope, key, Call(sprite));
    }
    // Reached when no case has returned; with no cases it is the whole body.
    body += fmt::format("    return {};\n", Call(lookup.Fallback));

    // Without cases nothing reads the argument, so it is left unnamed to avoid an unused-parameter
    // warning.
    return {"Sprite", fmt::format("{}(const {}&{})", lookup.Name, lookup.KeyType, lookup.Cases.empty() ? "" : " key"), body};
}

std::vector<Function> FunctionsOf(const Atlas& atlas) {
    std::vector<Function> functions;
    functions.reserve(atlas.Sprites.size());
    for (const PackedSprite& sprite : atlas.Sprites) {
        functions.push_back(Getter("Sprite", sprite.Name, Literal(sprite.Rect)));
    }
    for (const Member& member : atlas.Members) {
        functions.push_back(Define(atlas, member));
    }
    for (const Lookup& lookup : atlas.Lookups) {
        functions.push_back(Define(lookup));
    }

    // Moving a line in a manifest must not change the header.
    std::ranges::sort(functions, {}, &Function::Signature);
    return functions;
}

/// The text of one generated file.
struct CodeFile {
    // A set, so that a header needed by several atlases is included once and the order does not
    // depend on theirs.
    std::set<std::string> Includes;
    std::string Body;

    std::string Text(const Manifest& manifest, std::string_view preamble) const {
        std::string text = fmt::format("// Generated from assets/Atlases/{}.\n{}", manifest.File.filename().string(), preamble);
        for (const std::string& include : Includes) {
            text += fmt::format("#include \"{}\"\n", include);
        }
        return text + fmt::format("\nnamespace Quandrel::Games::Vtx::Atlases {{\n{}\n}}\n", Body);
    }
};

// Appends to both files, so the atlases of one manifest share a header and a source.
void Describe(const Atlas& atlas, const Manifests& manifests, CodeFile& header, CodeFile& source) {
    for (const std::string& interface : atlas.Interfaces) {
        header.Includes.insert(fmt::format("{}/Interfaces/{}.h", Folder, interface));
    }
    for (const Lookup& lookup : atlas.Lookups) {
        if (lookup.KeyType != "int") {
            // A key type other than int needs an entry in KeyHeaders, as the generated signature
            // names it.
            header.Includes.insert(manifests.KeyHeaders.at(lookup.KeyType));
        }
    }

    header.Body += fmt::format("\nstruct {0} final{1}{2} {{\n    static const {0} Instance;\n\n", atlas.Name,
                               atlas.Interfaces.empty() ? "" : " : ", fmt::join(atlas.Interfaces, ", "));
    // The header only declares the instance; this is its single definition. With constinit it is
    // ready before any dynamic initialisation runs, and the build fails if it cannot be.
    source.Body += fmt::format("\nconstinit const {0} {0}::Instance{{}};\n", atlas.Name);
    for (const Function& function : FunctionsOf(atlas)) {
        header.Body += fmt::format("    {} {} const;\n", function.Result, function.Signature);
        source.Body +=
            fmt::format("\n{} {}::{} const {{\n{}}}\n", function.Result, atlas.Name, function.Signature, function.Body);
    }
    header.Body += "};\n";
}

} // namespace

void WriteDescriptors(const Manifests& manifests, const Path& folder) {
    for (const Manifest& manifest : manifests.Files) {
        if (manifest.File.extension() != ".atlas") {
            continue;
        }

        const std::string stem = fmt::format("{}/{}", Folder, manifest.File.stem().string());
        // The generated functions return sprite types, so the header starts with Sprites.h; the
        // source needs just its own header.
        CodeFile header{{fmt::format("{}/Sprites.h", Folder)}, {}};
        CodeFile source{{stem + ".h"}, {}};
        for (const Atlas& atlas : manifest.Atlases) {
            // A texture that is drawn whole has no class to describe. The two files are written
            // even if no atlas here has a name.
            if (!atlas.Name.empty()) {
                Describe(atlas, manifests, header, source);
            }
        }

        WriteFileIfChanged(folder / (stem + ".h"), header.Text(manifest, "#pragma once\n\n"));
        WriteFileIfChanged(folder / (stem + ".cpp"), source.Text(manifest, ""));
    }
}

} // namespace Quandrel::Assets
