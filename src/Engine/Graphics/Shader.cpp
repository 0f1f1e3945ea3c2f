#include "Engine/Graphics/Shader.h"

#include "Engine/Platform/ContentReport.h"
#include "Engine/Platform/Resources.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

namespace Quandrel::Engine {

namespace {

using Words = std::vector<std::string>;

/// The words of a line, without its comment and its punctuation.
Words WordsOf(std::string line) {
    line = line.substr(0, line.find("//"));
    std::ranges::replace_if(line, [](char c) { return std::string_view("=(),;").contains(c); }, ' ');

    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

void ApplyPragma(Shader& shader, const Words& words) {
    if (words == Words{"#pragma", "blend", "opaque"}) {
        shader.Blend = BlendMode::Opaque;
    } else if (words == Words{"#pragma", "blend", "additive"}) {
        shader.Blend = BlendMode::Additive;
    } else if (words == Words{"#pragma", "depth", "off"}) {
        shader.TestsDepth = false;
    } else if (words == Words{"#pragma", "wrap", "repeat"}) {
        shader.RepeatsTextures = true;
    } else if (words == Words{"#pragma", "behind"}) {
        shader.ReadsBehind = true;
    }
}

/// The value of `0.5`, `vec3(0.5)` or `vec4(1, 0, 0, 1)`.
Vector4 ParseDefault(std::span<const std::string> words) {
    std::vector<float> numbers;
    for (const std::string& word : words) {
        if (float number = 0; std::istringstream(word) >> number) {
            numbers.push_back(number);
        }
    }

    Vector4 value(numbers.size() == 1 ? numbers.front() : 0);
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), 4), &value.x);
    return value;
}

/// Takes the default out of a uniform's declaration, where the language allows none.
std::string ApplyUniform(Shader& shader, const std::string& line, const Words& words) {
    const std::string& name = words[2];
    const std::size_t assignment = line.find('=');
    const bool hasDefault = assignment < line.find(';');
    if (hasDefault) {
        shader.Defaults[PropertyId(name)] = ParseDefault(std::span(words).subspan(3));
    }

    const bool isPredeclared = name == "_MainTex" || name == "_Color" || name == "_Alpha";
    if (isPredeclared) {
        return {};
    }
    return hasDefault ? line.substr(0, assignment) + ';' : line;
}

/// The plain shader names its variants in lines of the form `#pragma variant Name SWITCH...`.
std::optional<Shader> LoadPlainVariant(const std::string& name) {
    const std::string text = Resources::Read("Shaders/Plain.glsl").value_or("");
    for (const std::string& line : LinesOf(text)) {
        const Words words = WordsOf(line);
        if (words.size() < 3 || words[1] != "variant" || words[2] != name) {
            continue;
        }

        Shader shader = Shader::Parse(name, text);
        for (const std::string& option : std::span(words).subspan(3)) {
            shader.Source.insert(0, "#define " + option + '\n');
            shader.FadesWithAlpha |= option == "FADE";
            shader.Blend = option == "OPAQUE" ? BlendMode::Opaque : shader.Blend;
        }
        return shader;
    }
    return std::nullopt;
}

std::optional<Shader> Load(const std::string& name) {
    const std::optional<std::string> text = Resources::Read("Shaders/" + name + ".glsl");
    return text ? Shader::Parse(name, *text) : LoadPlainVariant(name);
}

} // namespace

const Shader* Shader::Find(std::string_view name) {
    static std::map<std::string, Shader, std::less<>> loaded;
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

Shader Shader::Parse(std::string name, std::string_view text) {
    Shader shader{.Name = std::move(name), .Source = "#line 1\n"};
    for (const std::string& line : LinesOf(text)) {
        const Words words = WordsOf(line);
        if (!words.empty() && words[0] == "#pragma") {
            ApplyPragma(shader, words);
        } else if (words.size() >= 3 && words[0] == "uniform") {
            shader.Source += ApplyUniform(shader, line, words);
        } else {
            shader.Source += line;
        }
        shader.Source += '\n';
    }
    return shader;
}

} // namespace Quandrel::Engine
