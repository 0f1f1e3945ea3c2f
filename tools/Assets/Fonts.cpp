/*
 * Plans a copy of each font in the catalogue and a file of glyph fields baked from it. The
 * characters to bake are gathered from fixed signs, printable ASCII and the dictionaries that
 * apply to the font. Baking is put off: the plan gets a key and a function, and the function holds
 * copies of its inputs because it can run after PlanFonts has returned.
 */
#include "Assets/Fonts.h"

#include "Assets/Texts.h"
#include "Engine/Text/Typeface.h"
#include "Engine/Text/Unicode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace Quandrel::Assets {

namespace {

/// What names, numbers, prices and shortened texts need besides the dictionaries.
constexpr std::u32string_view Signs = U"…€£¥₹₩₺×’";

std::u32string CharactersFor(const nlohmann::json& font, const std::map<std::string, Dictionary>& dictionaries) {
    std::set<char32_t> characters(Signs.begin(), Signs.end());
    for (char32_t printable = U'!'; printable <= U'~'; ++printable) {
        characters.insert(printable);
    }

    for (const auto& [locale, dictionary] : dictionaries) {
        if (font.contains("locales") && !font["locales"].get<std::set<std::string>>().contains(locale)) {
            continue;
        }

        // Gathers distinct characters first, so each is converted once per locale however often
        // the texts repeat it.
        std::set<char32_t> used;
        for (const auto& [id, text] : dictionary) {
            std::ranges::copy(Engine::Unicode::Decode(text), std::inserter(used, used.end()));
        }
        for (const char32_t character : used) {
            // Case forms are joined as strings, since one character can become several, as ß
            // becomes SS, and the locale can matter, as for the Turkish i.
            const std::u32string forms =
                character + Engine::Unicode::ToUpper(character, locale) + Engine::Unicode::ToLower(character, locale);
            characters.insert(forms.begin(), forms.end());
        }
    }
    // The set gives sorted characters without repeats, so reordering the texts leaves the key in
    // PlanFonts as it was.
    return {characters.begin(), characters.end()};
}

std::string Bake(const Path& file, int samplesPerEm, std::u32string_view characters) {
    const Engine::Typeface face(file, samplesPerEm);
    Engine::GlyphFields fields;
    for (const Engine::GlyphId glyph : face.FormsOf(characters)) {
        fields[glyph] = face.MakeField(glyph);
    }
    return Engine::WriteBakedGlyphs(fields);
}

} // namespace

void PlanFonts(const Project& project, Plan& plan) {
    const Path catalogFile = project.Sources("Fonts") / "Fonts.json";
    if (!std::filesystem::exists(catalogFile)) {
        return;
    }

    const std::string catalogText = ReadFile(catalogFile);
    const nlohmann::json catalog = nlohmann::json::parse(catalogText);
    const std::map<std::string, Dictionary> dictionaries = ReadDictionaries(project);
    plan.Add("Fonts/Fonts.json", catalogText);

    for (const auto& [name, font] : catalog.items()) {
        const Path file = project.Root / font.at("source").get<std::string>();
        const int samplesPerEm = font.at("samplesPerEm");
        const std::u32string characters = CharactersFor(font, dictionaries);
        std::string bytes = ReadFile(file);

        // The key covers each input of Bake, the font by its bytes and not its path.
        plan.Outputs.push_back(
            {.File = "Fonts/" + name + ".glyphs",
             .Key = Hash({"glyphs 3", bytes, std::to_string(samplesPerEm), Engine::Unicode::Encode(characters)}),
             .Make = [=] { return Bake(file, samplesPerEm, characters); }});
        // Moved only here, after the key has read the bytes.
        plan.Add("Fonts/" + name + ".ttf", std::move(bytes));
    }
}

} // namespace Quandrel::Assets
