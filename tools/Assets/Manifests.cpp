/*
 * Parses a folder of manifests into packed atlases of sprites, members and lookups. A Reader first
 * takes the lists, key types and shared lines from the .shared files, then reads each manifest
 * against them. Atlas lines are gathered into blocks and parsed only at the end of their file, so
 * an atlas can use a list declared below it. Add sorts the expanded lines by their form, and Check
 * tests the names once an atlas is complete. Bad lines and names throw a SourceError with their
 * place.
 */
#include "Assets/Manifests.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <set>

namespace Quandrel::Assets {

namespace {

// Gives an empty span when the line is shorter, since subspan must not start past the end. The
// span points into the line, which has to outlive it.
std::span<const std::string> From(const Line& line, size_t first) {
    return std::span(line.Words).subspan(std::min(first, line.Words.size()));
}

void Require(const Line& line, size_t words, std::string_view form) {
    if (line.Words.size() < words) {
        line.Fail(fmt::format("expected '{}'", form));
    }
}

// Without a pin the rectangle starts at 0,0 and the last field is false, which tells it from a
// sprite pinned at 0,0.
PackedSprite MakeSprite(std::string name, Picture picture, std::optional<std::pair<double, double>> pin) {
    const auto [x, y] = pin.value_or(std::pair(0.0, 0.0));
    const Box rect{x, y, double(picture.Width), double(picture.Height)};
    return {std::move(name), std::move(picture), rect, pin.has_value()};
}

/// "Name [@x,y] WxH layers..."
PackedSprite ParseSprite(const Line& line) {
    Require(line, 2, "Name WxH drawing");
    if (!line.Words[1].starts_with('@')) {
        return MakeSprite(line.Words[0], Picture::Parse(line, From(line, 1)), std::nullopt);
    }

    // "@2,2" loses its @ and must leave exactly two numbers, neither below zero.
    const auto position = ParseNumbers(line.Words[1].substr(1));
    if (position.size() != 2 || position[0] < 0 || position[1] < 0) {
        line.Fail("expected a position such as @2,2");
    }
    return MakeSprite(line.Words[0], Picture::Parse(line, From(line, 2)), std::pair(position[0], position[1]));
}

/// "Name = parts... [x,y,w,h]"
Member ParseMember(const Line& line) {
    const auto parts = From(line, 2);
    // The last word is tried as a rectangle. In "Panel = Back 0,0,8,8" it parses, so it is dropped
    // from the parts and only Back remains.
    Member member{line.Place, line.Words[0], {parts.begin(), parts.end()}, Box::Parse(line.Words.back())};
    if (member.Rect) {
        member.Parts.pop_back();
    }

    const size_t count = member.Parts.size();
    // With a rectangle there may be one sprite or none; without one there must be exactly 1, 3 or
    // 9.
    if (member.Rect ? count > 1 : count != 1 && count != 3 && count != 9) {
        line.Fail("expected one, three or nine sprites, or a rectangle");
    }
    return member;
}

/// "Name(Type) key:sprite... else:sprite". Lines with the same head add to one lookup.
void AddLookup(const Line& line, Atlas& atlas) {
    // "Icon(Kind)" loses its last bracket and splits into the name Icon and the key type Kind.
    const Words head = Split(line.Words[0].substr(0, line.Words[0].size() - 1), '(');
    auto lookup = std::ranges::find_if(
        atlas.Lookups, [&](const Lookup& other) { return other.Name == head.front() && other.KeyType == head.back(); });
    if (lookup == atlas.Lookups.end()) {
        // The fallback starts as "none", a name that Check accepts in every atlas.
        lookup = atlas.Lookups.insert(lookup, {line.Place, head.front(), head.back(), {}, "none"});
    }

    for (const std::string& word : From(line, 1)) {
        const Words pair = Split(word, ':');
        if (pair.size() != 2) {
            line.Fail(fmt::format("expected key:sprite, not '{}'", word));
        }

        if (pair[0] == "else") {
            // A later "else" replaces an earlier one, also from another line with the same head.
            lookup->Fallback = pair[1];
        } else {
            lookup->Cases.emplace_back(pair[0], pair[1]);
        }
    }
}

/// "texture Path WxH layers...", or "image ..." for one pixel per unit.
Atlas ParseWholeTexture(const Line& line) {
    Require(line, 2, "texture Path WxH drawing");
    Atlas atlas{.Texture = line.Words[1], .Scale = line.Words[0] == "image" ? 1 : 2};
    // The only sprite takes the texture's own name and is pinned to the corner; such an atlas has
    // no name of its own.
    atlas.Sprites.push_back(MakeSprite(atlas.Texture, Picture::Parse(line, From(line, 2)), std::pair(0.0, 0.0)));
    return atlas;
}

/// Reads manifests against the lists, key types and sprites that they all share.
class Reader {
public:
    explicit Reader(const Path& folder) {
        std::vector<Line> sprites;
        for (const Path& file : FilesUnder(folder, ".shared")) {
            for (const Line& line : ReadLines(file)) {
                if (line.Words.front() == "list") {
                    Declare(line, families);
                } else if (line.Words.front() == "key") {
                    Require(line, 3, "key Type Header.h");
                    keyHeaders[line.Words[1]] = line.Words[2];
                } else {
                    sprites.push_back(line);
                }
            }
        }

        // Only now, since a line can use a list of a later file.
        for (const Line& line : sprites) {
            // Shared lines are expanded here with the shared lists alone; the lists of a single
            // manifest do not reach them.
            std::ranges::copy(families.Expand(line), std::back_inserter(shared));
        }
    }

    const std::map<std::string, std::string>& KeyHeaders() const { return keyHeaders; }

    Manifest Read(const Path& file) const {
        // A copy, so that a manifest's lists stay out of the other manifests. They can replace a
        // shared list of the same name.
        Families ownFamilies = families;
        Manifest manifest{file, {}};
        std::vector<std::vector<Line>> blocks;

        for (const Line& line : ReadLines(file)) {
            const std::string& first = line.Words.front();
            if (first == "list") {
                Declare(line, ownFamilies);
            } else if (first == "texture" || first == "image") {
                // Textures are expanded at once, so unlike atlases they see only the shared lists
                // and those declared above them.
                std::ranges::transform(ownFamilies.Expand(line), std::back_inserter(manifest.Atlases), ParseWholeTexture);
            } else if (first == "atlas") {
                blocks.push_back({line});
            } else if (blocks.empty()) {
                line.Fail("expected 'atlas', 'texture', 'image' or 'list'");
            } else {
                // The line joins the latest atlas. Lists and textures in between are taken out
                // without ending its block.
                blocks.back().push_back(line);
            }
        }

        for (const auto& block : blocks) {
            // A head that names a list gives one atlas per item, with the item put into the whole
            // block. ParseAtlas then expands the lists that the head did not name.
            for (const auto& member : ownFamilies.ExpandBlock(block)) {
                manifest.Atlases.push_back(ParseAtlas(member, ownFamilies));
            }
        }
        std::ranges::for_each(manifest.Atlases, &Atlas::Pack);
        return manifest;
    }

private:
    static void Declare(const Line& line, Families& into) {
        Require(line, 3, "list Name items...");
        // Expanding the line lets the items use brackets: "list Tree [Old,New]Oak" declares OldOak
        // and NewOak. The first two words are "list" and the name.
        const Words items = into.Expand(line).front().Words;
        into.Declare(items[1], {items.begin() + 2, items.end()});
    }

    Atlas ParseAtlas(const std::vector<Line>& block, const Families& ownFamilies) const {
        const Line& head = block.front();
        Require(head, 2, "atlas Name Textures/Path");
        // The texture stays empty when the head has no third word. A last word "unscaled" gives
        // scale 1 instead of 2.
        Atlas atlas{.Name = head.Words[1],
                    .Texture = head.Words.size() > 2 ? head.Words[2] : "",
                    .Scale = head.Words.back() == "unscaled" ? 1 : 2};

        for (const Line& line : std::span(block).subspan(1)) {
            for (const Line& member : ownFamilies.Expand(line)) {
                Add(member, atlas);
            }
        }
        Check(atlas);
        return atlas;
    }

    void Add(const Line& line, Atlas& atlas) const {
        // The order of the tests matters. Keywords come first, so no sprite can be called "use" or
        // "implements", and whatever fits no other form is read as a sprite.
        const std::string& first = line.Words.front();
        if (first == "implements") {
            std::ranges::copy(From(line, 1), std::back_inserter(atlas.Interfaces));
        } else if (first == "use") {
            for (const std::string& pattern : From(line, 1)) {
                Use(line, pattern, atlas);
            }
        } else if (first.ends_with(')')) {
            AddLookup(line, atlas);
        } else if (line.Words.size() > 1 && line.Words[1] == "=") {
            atlas.Members.push_back(ParseMember(line));
        } else {
            atlas.Sprites.push_back(ParseSprite(line));
        }
    }

    /// Adds the shared members whose names match a pattern, or one under a new name: "Pattern" or "Name:SharedName".
    void Use(const Line& line, const std::string& word, Atlas& atlas) const {
        const Words names = Split(word, ':');
        bool found = false;
        for (const Line& candidate : shared) {
            // The last part is the pattern in both forms: "Oak*" takes each shared name that
            // starts with Oak, and "Tree:Oak" takes Oak as Tree.
            if (fnmatch(names.back().c_str(), candidate.Words.front().c_str(), 0) == 0) {
                // Renames a copy, because other atlases use the same shared line. The copy keeps
                // its place, so errors in it point into the .shared file.
                Line member = candidate;
                member.Words.front() = names.size() > 1 ? names.front() : member.Words.front();
                // Back through Add, so shared members and lookups are read just like those written
                // in the atlas.
                Add(member, atlas);
                found = true;
            }
        }

        if (!found) {
            line.Fail(fmt::format("nothing shared is called '{}'", names.back()));
        }
    }

    void Check(const Atlas& atlas) const {
        // "none" is known from the start, so parts and lookups can name it and no sprite or member
        // can take it.
        std::set<std::string> names{"none"};
        const auto declare = [&](const Place& place, const std::string& name) {
            if (!names.insert(name).second) {
                throw SourceError(place, fmt::format("{} has two members called '{}'", atlas.Name, name));
            }
        };
        const auto expect = [&](const Place& place, const std::string& name) {
            if (!names.contains(name)) {
                throw SourceError(place, fmt::format("{} has no sprite '{}'", atlas.Name, name));
            }
        };

        // Sprites are declared before the members are looked at, so their order among the members
        // does not matter.
        for (const PackedSprite& sprite : atlas.Sprites) {
            declare(sprite.Picture.Place, sprite.Name);
        }
        for (const Member& member : atlas.Members) {
            // Parts are tested before the member's own name is declared. A member can therefore
            // build on sprites and earlier members, but not on itself or a later one.
            for (const std::string& part : member.Parts) {
                expect(member.Place, part);
            }
            declare(member.Place, member.Name);
        }
        for (const Lookup& lookup : atlas.Lookups) {
            // Any key type but int needs a "key" line in a .shared file, which gives its header.
            if (lookup.KeyType != "int" && !keyHeaders.contains(lookup.KeyType)) {
                throw SourceError(lookup.Place, fmt::format("no 'key' line declares '{}'", lookup.KeyType));
            }
            expect(lookup.Place, lookup.Fallback);
            for (const auto& [key, sprite] : lookup.Cases) {
                expect(lookup.Place, sprite);
            }
        }
    }

    Families families;
    std::map<std::string, std::string> keyHeaders;
    std::vector<Line> shared;
};

} // namespace

Manifests Manifests::Read(const Path& folder) {
    // The reader must be complete before the first manifest, as every one is read against its
    // lists and shared lines.
    const Reader reader(folder);
    Manifests manifests{{}, reader.KeyHeaders()};
    // All .atlas files come before the .textures files, each kind sorted by path, so the result
    // has a fixed order.
    for (const char* extension : {".atlas", ".textures"}) {
        for (const Path& file : FilesUnder(folder, extension)) {
            manifests.Files.push_back(reader.Read(file));
        }
    }
    return manifests;
}

} // namespace Quandrel::Assets
