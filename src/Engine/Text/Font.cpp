#include "Engine/Text/Font.h"

#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/Unicode.h"
#include "Quandrel.Core/Json/Json.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <utility>

namespace Quandrel::Engine {

namespace {

std::unique_ptr<Font> Open(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    const std::optional<std::string> catalog = Resources::Read((folder / "Fonts.json").string());
    if (!catalog || !Resources::Exists(path.string() + ".ttf")) {
        return nullptr;
    }

    const std::string name = path.filename().string();
    const Json entry = Json::Parse(*catalog)[name];
    if (entry.IsNull()) {
        return nullptr;
    }

    FontDescription description{.Name = name,
                                .SamplesPerEm = entry["samplesPerEm"].AsInt(),
                                .LineHeight = static_cast<float>(entry["lineHeight"].AsDouble()),
                                .HasFineStrokes = !entry["fineStrokes"].IsNull() && entry["fineStrokes"].AsBool()};
    for (const Json& fallback : entry["fallbacks"].Items()) {
        description.Fallbacks.push_back(fallback.AsString());
    }
    return std::make_unique<Font>(folder, std::move(description));
}

} // namespace

const Font* Font::Load(std::string_view resourcePath) {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> loaded;
    if (const auto known = loaded.find(resourcePath); known != loaded.end()) {
        return known->second.get();
    }

    std::unique_ptr<Font> font = Open(resourcePath);
    if (!font) {
        ContentReport::AddMissing(std::string(resourcePath));
        return nullptr;
    }
    return loaded.emplace(resourcePath, std::move(font)).first->second.get();
}

Font::Font(std::filesystem::path folder, FontDescription description)
    : folder(std::move(folder)),
      description(std::move(description)),
      face(Resources::PathOf((this->folder / Name()).string() + ".ttf"), SamplesPerEm()) {}

const Font& Font::FontFor(char32_t character) const {
    // The shaper makes up the blanks that a font lacks.
    if (HasCharacter(character) || Unicode::IsWhiteSpace(character) || Unicode::IsInvisible(character)) {
        return *this;
    }

    for (const std::string& name : description.Fallbacks) {
        if (const Font* fallback = Load((folder / name).string()); fallback && fallback->HasCharacter(character)) {
            return *fallback;
        }
    }

    ContentReport::AddMissing(fmt::format("glyph U+{:04X} in {}", static_cast<std::uint32_t>(character), Name()));
    return *this;
}

GlyphField Font::FieldOf(GlyphId glyph) const {
    if (!baked) {
        // Whole, about 0.1 ms a megabyte once: a long game comes to draw most of the glyphs baked for it, and the first
        // drawing of one should touch no new page, so that the game's memory does not creep up as new texts are shown.
        bakedFile = Resources::Map((folder / Name()).string() + ".glyphs", Resources::Paging::Whole);
        baked = BakedGlyphIndex::Read(BakedBytes());
    }

    const std::optional<std::size_t> offset = baked->Find(glyph);
    std::optional<GlyphField> field = offset ? ReadBakedGlyph(BakedBytes(), *offset) : std::nullopt;
    return field ? std::move(*field) : face.MakeField(glyph);
}

std::string_view Font::BakedBytes() const {
    return bakedFile ? bakedFile->Bytes() : std::string_view();
}

} // namespace Quandrel::Engine
