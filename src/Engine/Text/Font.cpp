#include "Engine/Text/Font.h"

#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/FoundResources.h"
#include "Engine/Platform/Pages.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Text/Unicode.h"
#include "Quandrel.Core/Async/Meanwhile.h"
#include "Quandrel.Core/Json/Json.h"
#include "Quandrel.Core/Threading/SerialWorker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quandrel::Engine {

namespace {

/// What the catalog of a folder's fonts says, read and parsed once in the process by whichever thread asks first: each
/// loading screen asks which fonts its language reaches, and each font that is opened asks for its entry.
std::shared_ptr<const Json> CatalogOf(const std::string& folder) {
    static FoundResources<std::shared_ptr<const Json>> catalogs;
    return *catalogs.Get(folder + "/Fonts.json", [](std::string_view path) {
        const std::optional<std::string> catalog = Resources::Read(path);
        return std::optional(std::make_shared<const Json>(catalog ? Json::Parse(*catalog) : Json::Object()));
    });
}

std::shared_ptr<Font> Open(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    if (!Resources::Exists(path.string() + ".ttf")) {
        return nullptr;
    }

    const std::string name = path.filename().string();
    const std::shared_ptr<const Json> catalog = CatalogOf(folder.string());
    const Json& entry = (*catalog)[name];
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
    return std::make_shared<Font>(folder, std::move(description));
}

using PreparedFonts = std::vector<std::pair<std::string, std::shared_ptr<Font>>>;

/// Kept for the life of the process, by resource path.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<Font>, std::less<>> loaded;
    return loaded;
}

/// Made at the first `Prepare`.
std::optional<SerialWorker>& PreparerSlot() {
    static std::optional<SerialWorker> worker;
    return worker;
}

SerialWorker& Preparer() {
    std::optional<SerialWorker>& worker = PreparerSlot();
    if (!worker) {
        worker.emplace();
    }
    return *worker;
}

bool IsShownIn(const Json& entry, std::string_view culture) {
    if (entry.IsNull()) {
        return false;
    }
    const Json& cultures = entry["locales"];
    return cultures.IsNull() ||
           std::ranges::any_of(cultures.Items(), [culture](const Json& item) { return item.AsString() == culture; });
}

} // namespace

std::vector<std::string> Font::ReachedIn(const std::string& folder, std::string_view culture) {
    const std::shared_ptr<const Json> catalog = CatalogOf(folder);
    const Json& entries = *catalog;
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        if (std::ranges::find(names, name) == names.end()) {
            names.push_back(name);
        }
    };
    for (const auto& [name, entry] : entries.Members()) {
        if (!IsShownIn(entry, culture)) {
            continue;
        }
        add(name);
        // A character that the font lacks is looked for in each fallback in turn, each opened to be asked, up to one that
        // has it: so the culture's own fonts are reached through those listed before them.
        const Json::ItemList& fallbacks = entry["fallbacks"].Items();
        const auto shown = [&](const Json& fallback) { return IsShownIn(entries[fallback.AsString()], culture); };
        const auto last = std::find_if(fallbacks.rbegin(), fallbacks.rend(), shown).base();
        if (last != fallbacks.begin()) {
            std::for_each(fallbacks.begin(), last - 1, [&](const Json& fallback) { add(fallback.AsString()); });
        }
    }

    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) {
        paths.push_back((std::filesystem::path(folder) / name).string());
    }
    return paths;
}

const Font* Font::Load(std::string_view resourcePath) {
    if (const auto known = Loaded().find(resourcePath); known != Loaded().end()) {
        return known->second.get();
    }

    std::shared_ptr<Font> font = Open(resourcePath);
    if (!font) {
        ContentReport::AddMissing(std::string(resourcePath));
        return nullptr;
    }
    return Loaded().emplace(resourcePath, std::move(font)).first->second.get();
}

void Font::ReadCatalogMeanwhile(std::string folder) {
    static WorkResult<void> reading;
    MainThread::AtFrameEnd([folder = std::move(folder)] { reading = RunMeanwhile([folder] { CatalogOf(folder); }); });
}

Task<> Font::Prepare(std::string folder, std::string culture) {
    std::vector<std::string> paths = ReachedIn(folder, culture);
    std::erase_if(paths, [](const std::string& path) { return Loaded().contains(path); });
    if (paths.empty()) {
        co_return;
    }

    const PreparedFonts prepared = co_await Preparer().Run<PreparedFonts>([paths = std::move(paths), culture] {
        Unicode::PrepareLineBreaks(culture);
        PreparedFonts fonts;
        for (const std::string& path : paths) {
            try {
                if (std::shared_ptr<Font> font = Open(path)) {
                    font->Ready();
                    fonts.emplace_back(path, std::move(font));
                }
            } catch (...) { // NOLINT(bugprone-empty-catch): `Load` reports it, as it would have without this.
            }
        }
        return fonts;
    });
    for (const auto& [path, font] : prepared) {
        Loaded().try_emplace(path, font);
    }
    // What the breakers share is set up by now, and the breaker of this thread, which lays out every text, keeps the rest.
    Unicode::PrepareLineBreaks(culture);
}

void Font::FinishPreparing() {
    if (std::optional<SerialWorker>& worker = PreparerSlot()) {
        worker->Flush();
    }
}

Font::Font(std::filesystem::path folder, FontDescription description)
    : folder(std::move(folder)),
      description(std::move(description)),
      identity(std::hash<std::string>{}((this->folder / Name()).string())),
      face(Resources::PathOf((this->folder / Name()).string() + ".ttf"), SamplesPerEm()) {}

const Font& Font::FontFor(char32_t character) const {
    // The shaper makes up the blanks that a font lacks.
    if (HasCharacter(character) || Unicode::IsWhiteSpace(character) || Unicode::IsInvisible(character)) {
        return *this;
    }

    // A text of another script asks for each of its characters: the path of each fallback is made only once.
    fallbacks.resize(description.Fallbacks.size());
    for (std::size_t index = 0; index < fallbacks.size(); ++index) {
        const Font*& fallback = fallbacks[index];
        if (!fallback) {
            fallback = Load((folder / description.Fallbacks[index]).string());
        }
        if (fallback && fallback->HasCharacter(character)) {
            return *fallback;
        }
    }

    ContentReport::AddMissing(fmt::format("glyph U+{:04X} in {}", static_cast<std::uint32_t>(character), Name()));
    return *this;
}

GlyphField Font::FieldOf(GlyphId glyph) const {
    if (const std::optional<GlyphFieldView> baked = BakedFieldOf(glyph)) {
        return baked->Copied();
    }
    return face.MakeField(glyph);
}

std::optional<GlyphFieldView> Font::BakedFieldOf(GlyphId glyph) const {
    const std::optional<std::size_t> offset = Baked().Find(glyph);
    return offset ? ViewBakedGlyph(BakedBytes(), *offset) : std::nullopt;
}

void Font::Ready() const {
    face.Prepare();
    Baked();
}

const BakedGlyphIndex& Font::Baked() const {
    if (!baked) {
        bakedFile = Resources::Map((folder / Name()).string() + ".glyphs");
        baked = BakedGlyphIndex::Read(BakedBytes());
        // The glyphs that a screen's texts first draw lie all over the file, a few to a page, and each stretch of pages
        // that the main thread reached first cost it a fault of several microseconds (36 in the frame that readied home
        // in Japanese). So the whole file comes in meanwhile, on another thread; its pages are the file's, which the
        // system may take back whenever it needs the room.
        const std::string_view bytes = BakedBytes();
        readingIn = RunMeanwhile(
            [span = PageSpan{.From = reinterpret_cast<std::uintptr_t>(bytes.data()),
                             .To = reinterpret_cast<std::uintptr_t>(bytes.data() + bytes.size())}] { ReadInPages(span); });
    }
    return *baked;
}

std::string_view Font::BakedBytes() const {
    return bakedFile ? bakedFile->Bytes() : std::string_view();
}

} // namespace Quandrel::Engine
