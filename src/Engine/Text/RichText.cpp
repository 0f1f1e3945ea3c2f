/*
 * Turns marked-up text into a list of characters that each carry their own style, colour, size and
 * place. The reader goes through the decoded text once: a tag that is understood changes the open
 * tags, and anything else is appended as a character. The look that the open tags add up to is
 * worked out at the first character after a tag and reused until the next one. Letter case is
 * applied here too, so one source character can become several.
 */
#include "Engine/Text/RichText.h"

#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

namespace Quandrel::Engine {

namespace {

constexpr float SmallCapsScale = 0.8f;
constexpr float ScriptScale = 0.5f;
// Drops count downwards, so a superscript's is negative.
constexpr float SuperscriptDrop = -0.35f;
constexpr float SubscriptDrop = 0.15f;

constexpr std::array<std::pair<std::string_view, FontStyleFlags>, 6> StyleTags{{
    {"b", FontStyleFlags::Bold},
    {"i", FontStyleFlags::Italic},
    {"u", FontStyleFlags::Underline},
    {"s", FontStyleFlags::Strikethrough},
    {"uppercase", FontStyleFlags::UpperCase},
    {"lowercase", FontStyleFlags::LowerCase},
}};

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> NamedColors{{
    {"white", "#fff"},
    {"black", "#000"},
    {"red", "#f00"},
    {"green", "#0f0"},
    {"blue", "#00f"},
    {"yellow", "#ff0"},
    {"orange", "#ff8000"},
    {"purple", "#a020f0"},
}};

template <typename Table>
auto Lookup(const Table& table, std::string_view name) {
    const auto entry = std::ranges::find(table, name, &Table::value_type::first);
    return entry == table.end() ? std::nullopt : std::optional(entry->second);
}

/// "#rgb", "#rrggbb", either with alpha, or a name.
std::optional<Color> ParseColor(std::string_view value) {
    // A name is swapped for its digits and read like them; an unknown name stays as it is and
    // fails the next check.
    value = Lookup(NamedColors, value).value_or(value);
    if (!value.starts_with('#')) {
        return std::nullopt;
    }

    value.remove_prefix(1);
    // "#f80" has one digit to a channel, "#ff8000" two. Five digits are taken as two to a channel
    // and then refused, being neither six nor eight.
    const std::size_t digits = value.size() > 4 ? 2 : 1;
    if (value.size() != 3 * digits && value.size() != 4 * digits) {
        return std::nullopt;
    }

    // Alpha stays 1 when the value gives only three channels.
    std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t channel = 0; channel < value.size() / digits; ++channel) {
        const char* first = value.data() + channel * digits;
        unsigned level = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so a pointer short of
        // the end means a bad channel.
        if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) {
            return std::nullopt;
        }
        channels[channel] = static_cast<float>(level) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// "13", "13px", "-0.23em" or "75%".
std::optional<TextLength> ParseLength(std::string_view value) {
    // `from_chars` takes a leading minus but no plus.
    if (value.starts_with('+')) {
        value.remove_prefix(1);
    }

    float number = 0;
    // The fixed format knows no exponent: "1e3" is read as 1 with the unit "e3" and refused. Since
    // "inf" and "nan" do parse, the result is also checked for being finite.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number, std::chars_format::fixed);
    if (error != std::errc{} || !std::isfinite(number)) {
        return std::nullopt;
    }

    const std::string_view unit(end, value.data() + value.size());
    if (unit.empty() || unit == "px") {
        return TextLength{.Units = number};
    }
    if (unit == "em" || unit == "%") {
        return TextLength{.Ems = unit == "%" ? number / 100 : number};
    }
    return std::nullopt;
}

/// As a length, except that a number with a sign is added to the text's own size.
std::optional<TextLength> ParseSize(std::string_view value) {
    std::optional<TextLength> size = ParseLength(value);
    // "+4" becomes 1 em and 4 units, and "-25%" becomes 0.75 em. `ParseLength` took the sign off
    // its own copy only, so it can still be seen here.
    if (size && (value.starts_with('+') || value.starts_with('-'))) {
        size->Ems += 1;
    }
    return size;
}

struct Tag {
    std::string Name;
    std::string Value;
    bool Closes = false;
};

Tag SplitTag(std::u32string_view inside) {
    std::string text = Unicode::Encode(inside);
    // With the quotes gone and the letters made small, `<COLOR="Red">` reads the same as
    // `<color=red>`.
    std::erase(text, '"');
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });

    const bool closes = text.starts_with('/');
    text.erase(0, closes ? 1 : 0);
    // "size=+4" splits into "size" and "+4". Without a separator, all of it is the name and the
    // value is empty.
    const std::size_t separator = text.find_first_of("= ");
    return {
        .Name = text.substr(0, separator), .Value = separator == text.npos ? "" : text.substr(separator + 1), .Closes = closes};
}

/// Walks a text once, keeping track of the tags that are open.
class RichTextReader {
public:
    // The settings are held by reference and must outlive the reader.
    explicit RichTextReader(const TextSettings& settings) : settings(settings) {}

    std::vector<StyledCharacter> Read(std::u32string_view text) {
        // Tags take room that letter case seldom gives back, so that the characters are seldom more than the text's.
        characters.reserve(text.size());
        while (!text.empty()) {
            // The search stops at either bracket, so in "<<b>" the first one is plain text and the
            // second opens the tag.
            const std::size_t end = settings.RichText && text.front() == U'<' ? text.find_first_of(U"<>", 1) : text.npos;
            if (end != text.npos && text[end] == U'>' && Apply(SplitTag(text.substr(1, end - 1)))) {
                text.remove_prefix(end + 1);
            } else {
                // Only the bracket of a refused tag is taken as text here; what follows it is read
                // anew and may still hold a tag.
                Append(text.front());
                text.remove_prefix(1);
            }
        }
        return std::move(characters);
    }

private:
    /// False when it is no tag that is understood here.
    bool Apply(const Tag& tag) {
        // The tag may change what is open, so the next character must not reuse the look worked
        // out before it.
        look.reset();
        if (tag.Name == "noparse") {
            // Looked at before the literal check, or `</noparse>` could never end the literal
            // text.
            isLiteral = !tag.Closes;
            return true;
        }
        if (isLiteral) {
            return false;
        }

        if (tag.Name == "color") {
            return OpenOrClose(colors, tag, ParseColor(tag.Value));
        }
        if (tag.Name == "size") {
            return OpenOrClose(sizes, tag, ParseSize(tag.Value));
        }
        if (tag.Name == "voffset") {
            return OpenOrClose(drops, tag, ParseLength(tag.Value));
        }
        if (tag.Name == "pos") {
            // A plain closing tag has no value to parse, so it drops a position that no character
            // has taken yet.
            position = ParseLength(tag.Value);
            return position || tag.Closes;
        }

        const std::optional<FontStyleFlags> style = Lookup(StyleTags, tag.Name);
        if (!style || !tag.Value.empty()) {
            return false;
        }
        // Styles are kept one by one rather than merged into flags, so each closing tag undoes one
        // opening: in `<b><b>x</b>y` the y is still bold.
        if (!tag.Closes) {
            styles.push_back(*style);
        } else if (const auto open = std::ranges::find(styles, *style); open != styles.end()) {
            styles.erase(open);
        }
        return true;
    }

    // Each kind of tag has its own stack, so different kinds may overlap without nesting. A
    // closing tag with nothing to close is still swallowed, while an opening one with a bad value
    // is refused and shows as text.
    template <typename T>
    static bool OpenOrClose(std::vector<T>& open, const Tag& tag, const std::optional<T>& value) {
        if (tag.Closes && !open.empty()) {
            open.pop_back();
        } else if (!tag.Closes && value) {
            open.push_back(*value);
        }
        return tag.Closes || value;
    }

    /// How the tags that are open show a character, but for its code, index and place.
    struct Look {
        StyledCharacter Plain; ///< Before letter case or a script shrinks it.
        StyledCharacter Shown; ///< As a character that keeps its case is shown.
        FontStyleFlags LetterCase = FontStyleFlags::Normal;
        bool KeepsCase = true;
    };

    Look LookOfOpenTags() const {
        // The letter case starts from the settings but is replaced, not added to, by the last case
        // tag still open.
        Look made{.Plain = {.Style = settings.Style}, .LetterCase = settings.Style};
        for (const FontStyleFlags style : styles) {
            made.Plain.Style = made.Plain.Style | style;
            if (style == FontStyleFlags::UpperCase || style == FontStyleFlags::LowerCase) {
                made.LetterCase = style;
            }
        }
        made.Plain.Color = colors.empty() ? std::nullopt : std::optional(colors.back());
        made.Plain.Size = sizes.empty() ? made.Plain.Size : sizes.back();
        made.Plain.Drop = drops.empty() ? made.Plain.Drop : drops.back();
        made.KeepsCase =
            !HasFlag(made.LetterCase, FontStyleFlags::UpperCase | FontStyleFlags::SmallCaps | FontStyleFlags::LowerCase);
        made.Shown = made.Plain;
        ShrinkForScript(made.Shown);
        return made;
    }

    // Tags that were understood do not count towards the source index, and a waiting position goes
    // to the first character after it alone.
    void Append(char32_t code) {
        // Worked out once for the characters between two tags, rather than again for each.
        if (!look) {
            look = LookOfOpenTags();
        }

        // Most characters keep their case, and are shown as they are, made in their place.
        if (look->KeepsCase) {
            StyledCharacter& character = characters.emplace_back(look->Shown);
            character.Code = code;
            character.SourceIndex = sourceIndex++;
            character.Position = std::exchange(position, std::nullopt);
            return;
        }

        StyledCharacter character = look->Plain;
        character.SourceIndex = sourceIndex++;
        character.Position = std::exchange(position, std::nullopt);
        const std::u32string shown = ApplyCase(code, look->LetterCase);
        // Small capitals shrink only what the case changed: "a" becomes an "A" at 0.8 of its size,
        // while "A" or "7" keeps its full size.
        if (HasFlag(look->LetterCase, FontStyleFlags::SmallCaps) && shown.front() != code) {
            Shrink(character, SmallCapsScale, 0);
        }
        // Comes on top of small capitals: a small letter in a superscript ends at 0.8 * 0.5 = 0.4
        // of its size.
        ShrinkForScript(character);
        // All parts share one source index, but only the first keeps the position, or the others
        // would be placed on top of it.
        for (const char32_t part : shown) {
            character.Code = part;
            characters.push_back(character);
            character.Position.reset();
        }
    }

    static void ShrinkForScript(StyledCharacter& character) {
        // Superscript wins when both scripts are set.
        if (HasFlag(character.Style, FontStyleFlags::Superscript)) {
            Shrink(character, ScriptScale, SuperscriptDrop);
        } else if (HasFlag(character.Style, FontStyleFlags::Subscript)) {
            Shrink(character, ScriptScale, SubscriptDrop);
        }
    }

    /// Under a style that sets the letter case.
    std::u32string ApplyCase(char32_t code, FontStyleFlags letterCase) const {
        if (HasFlag(letterCase, FontStyleFlags::UpperCase | FontStyleFlags::SmallCaps)) {
            return Unicode::ToUpper(code, settings.Language);
        }
        return Unicode::ToLower(code, settings.Language);
    }

    static void Shrink(StyledCharacter& character, float scale, float dropEms) {
        // Both parts are scaled, so 1 em and 4 units at 0.5 become 0.5 em and 2 units. The drop is
        // added to what `voffset` set.
        character.Size = {.Ems = character.Size.Ems * scale, .Units = character.Size.Units * scale};
        character.Drop.Ems += dropEms;
    }

    const TextSettings& settings;
    std::vector<StyledCharacter> characters;
    int sourceIndex = 0;

    std::vector<FontStyleFlags> styles;
    std::vector<Color> colors;
    std::vector<TextLength> sizes;
    std::vector<TextLength> drops;
    std::optional<TextLength> position;
    bool isLiteral = false;
    // Empty when a tag has been tried since the last character.
    std::optional<Look> look;
};

} // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextSettings& settings) {
    // Each text gets a new reader, as open tags and the source index would otherwise carry over,
    // and `Read` gives its characters away.
    return RichTextReader(settings).Read(Unicode::Decode(text));
}

} // namespace Quandrel::Engine
