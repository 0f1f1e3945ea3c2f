#include "Engine/Graphics/Shader.h"

#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"
#include "Quandrel.Core/Text/StringHash.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

namespace Quandrel::Engine {

namespace {

using Words = std::vector<std::string_view>;

/// The words of a line, without its comment and its punctuation, into `words`, which keeps its memory from line to line: a
/// shader has hundreds of lines, and a list and a string made for each word of each would cost more than the rest of its
/// reading.
void WordsOf(std::string_view line, Words& words) {
    constexpr std::string_view Separators = " \t\n\v\f\r=(),;";
    line = line.substr(0, line.find("//"));

    words.clear();
    for (std::size_t start = line.find_first_not_of(Separators); start != std::string_view::npos;) {
        const std::size_t end = std::min(line.find_first_of(Separators, start), line.size());
        words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(Separators, end);
    }
}

/// Calls `take` with each line of the text, without its end.
template <typename Take>
void ForEachLine(std::string_view text, Take&& take) {
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        take(line);
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
}

bool Are(const Words& words, std::initializer_list<std::string_view> expected) {
    return std::ranges::equal(words, expected);
}

void ApplyPragma(Shader& shader, const Words& words) {
    if (Are(words, {"#pragma", "blend", "opaque"})) {
        shader.Blend = BlendMode::Opaque;
    } else if (Are(words, {"#pragma", "blend", "additive"})) {
        shader.Blend = BlendMode::Additive;
    } else if (Are(words, {"#pragma", "depth", "off"})) {
        shader.TestsDepth = false;
    } else if (Are(words, {"#pragma", "wrap", "repeat"})) {
        shader.RepeatsTextures = true;
    } else if (Are(words, {"#pragma", "behind"})) {
        shader.ReadsBehind = true;
    } else if (words.size() == 3 && words[1] == "time") {
        shader.TimeShownBy = PropertyId(words[2]);
    }
}

bool IsPartOfName(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// Whether the source names this identifier, not merely as part of a longer one.
bool Names(std::string_view source, std::string_view identifier) {
    for (std::size_t at = source.find(identifier); at != std::string_view::npos; at = source.find(identifier, at + 1)) {
        const std::size_t end = at + identifier.size();
        if ((at == 0 || !IsPartOfName(source[at - 1])) && (end == source.size() || !IsPartOfName(source[end]))) {
            return true;
        }
    }
    return false;
}

/// The value of `0.5`, `vec3(0.5)` or `vec4(1, 0, 0, 1)`.
Vector4 ParseDefault(std::span<const std::string_view> words) {
    std::vector<float> numbers;
    for (const std::string_view word : words) {
        if (float number = 0; std::istringstream(std::string(word)) >> number) {
            numbers.push_back(number);
        }
    }

    Vector4 value(numbers.size() == 1 ? numbers.front() : 0);
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), 4), &value.x);
    return value;
}

/// Takes the default out of a uniform's declaration, where the language allows none.
std::string ApplyUniform(Shader& shader, std::string_view line, const Words& words) {
    const std::string_view name = words[2];
    const std::size_t assignment = line.find('=');
    const bool hasDefault = assignment < line.find(';');
    if (hasDefault) {
        shader.Defaults[PropertyId(name)] = ParseDefault(std::span(words).subspan(3));
    }

    const bool isPredeclared = name == "_MainTex" || name == "_Color" || name == "_Alpha";
    if (isPredeclared) {
        return {};
    }
    return hasDefault ? std::string(line.substr(0, assignment)) + ';' : std::string(line);
}

const std::string PlainShader = "Plain";

/// A variant of the plain shader: its name, then its switches.
using Variant = std::vector<std::string>;

/// The plain shader names its variants in lines of the form `#pragma variant Name SWITCH...`.
std::vector<Variant> VariantsOf(std::string_view text) {
    std::vector<Variant> variants;
    Words words;
    ForEachLine(text, [&](std::string_view line) {
        WordsOf(line, words);
        if (words.size() >= 3 && words[0] == "#pragma" && words[1] == "variant") {
            variants.emplace_back(words.begin() + 2, words.end());
        }
    });
    return variants;
}

/// The plain shader's file, parsed, and its variants. It is read and parsed once, when it is first found, rather than again
/// for each variant that is first drawn with; each variant is the parsed file with its switches defined.
struct PlainShaderFile {
    Shader Parsed;
    std::vector<Variant> Variants;
};

const PlainShaderFile* FindPlainShaderFile() {
    static std::optional<PlainShaderFile> plain;
    if (!plain) {
        if (const std::optional<std::string> text = Resources::Read("Shaders/" + PlainShader + ".glsl")) {
            plain = PlainShaderFile{.Parsed = Shader::Parse(PlainShader, *text), .Variants = VariantsOf(*text)};
        }
    }
    return plain ? &*plain : nullptr;
}

std::optional<Shader> LoadPlainVariant(const std::string& name) {
    const PlainShaderFile* const plain = FindPlainShaderFile();
    if (!plain) {
        return std::nullopt;
    }
    const auto variant = std::ranges::find(plain->Variants, name, [](const Variant& variant) { return variant[0]; });
    if (variant == plain->Variants.end()) {
        return std::nullopt;
    }

    Shader shader = plain->Parsed;
    shader.Name = name;
    for (const std::string& option : std::span(*variant).subspan(1)) {
        if (option == "OPAQUE") {
            shader.Blend = BlendMode::Opaque;
        } else if (option == "REPEAT") {
            shader.RepeatsTextures = true;
        } else if (option == "NO_DEPTH") {
            shader.TestsDepth = false;
        } else {
            shader.Source.insert(0, "#define " + option + '\n');
        }
        shader.FadesWithAlpha |= option == "FADE";
    }
    return shader;
}

constexpr std::string_view Spaces = " \t\n\v\f\r";

/// Whether the text, from its start, has each of the marks in turn, with or without spaces before each.
bool StartsWithMarks(std::string_view text, std::string_view marks) {
    for (const char mark : marks) {
        text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
        if (!text.starts_with(mark)) {
            return false;
        }
        text.remove_prefix(1);
    }
    return true;
}

/// Whether the text ends with this word, spaced from it, and not merely with the end of a longer one.
bool EndsWithSpacedWord(std::string_view text, std::string_view word) {
    const std::size_t wordEnd = text.find_last_not_of(Spaces) + 1;
    if (wordEnd == 0 || wordEnd == text.size()) {
        return false;
    }
    text = text.substr(0, wordEnd);
    return text.ends_with(word) && (text.size() == word.size() || !IsPartOfName(text[text.size() - word.size() - 1]));
}

/// Whether the text has the body of `Shade()`, and not only its declaration, as the engine's prelude has. A scan rather than
/// a pattern: the loading screen lists every shader file in one frame, and matching a pattern through each cost more than
/// reading them.
bool DefinesShade(std::string_view text) {
    constexpr std::string_view Name = "Shade";
    for (std::size_t at = text.find(Name); at != std::string_view::npos; at = text.find(Name, at + 1)) {
        if (EndsWithSpacedWord(text.substr(0, at), "vec4") && StartsWithMarks(text.substr(at + Name.size()), "(){")) {
            return true;
        }
    }
    return false;
}

std::optional<Shader> Load(const std::string& name) {
    const std::optional<std::string> text = Resources::Read("Shaders/" + name + ".glsl");
    return text ? Shader::Parse(name, *text) : LoadPlainVariant(name);
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    // Hashed: materials are made with shaders found by name, thousands of times in the frame that builds a screen, and the
    // names share long beginnings. A shader found stays where it is.
    static StringMap<Shader> loaded;
    if (const auto known = loaded.find(name); known != loaded.end()) {
        return &known->second;
    }

    std::optional<Shader> shader = Load(std::string(name));
    if (!shader) {
        ContentReport::AddMissing("Shaders/" + std::string(name));
        return nullptr;
    }
    return &loaded.emplace(name, std::move(*shader)).first->second;
}

std::vector<std::string> Shader::Declared() {
    namespace fs = std::filesystem;
    const fs::path folder = Resources::PathOf("Shaders");
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
        if (!file->is_regular_file() || file->path().extension() != ".glsl") {
            continue;
        }

        const std::string name = fs::path(file->path()).replace_extension().lexically_relative(folder).generic_string();
        const std::string text = Resources::Read("Shaders/" + name + ".glsl").value_or("");
        if (name == PlainShader) {
            std::ranges::transform(VariantsOf(text), std::back_inserter(names),
                                   [](const Variant& variant) { return variant[0]; });
        } else if (DefinesShade(text)) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

Shader Shader::Parse(std::string name, std::string_view text) {
    Shader shader{.Name = std::move(name), .Source = "#line 1\n"};
    // The source is the text with at most a line's end added, less what the pragmas and defaults take out.
    shader.Source.reserve(shader.Source.size() + text.size() + 1);
    Words words;
    ForEachLine(text, [&](std::string_view line) {
        WordsOf(line, words);
        if (!words.empty() && words[0] == "#pragma") {
            ApplyPragma(shader, words);
        } else if (words.size() >= 3 && words[0] == "uniform") {
            shader.Source += ApplyUniform(shader, line, words);
        } else {
            shader.Source += line;
        }
        shader.Source += '\n';
    });
    shader.ReadsTime = Names(shader.Source, "_Time");
    return shader;
}

} // namespace Quandrel::Engine
