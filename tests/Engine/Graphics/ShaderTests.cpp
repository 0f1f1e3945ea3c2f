/*
 * Checks how parsing shader text yields the source to compile and the state to draw with:
 * blending, depth test, texture wrapping, use of time and default values. One test compares a
 * whole parsed shader; the other parses one line per case in front of a fixed Shade function and
 * asks a predicate about the result.
 */
#include "Engine/Graphics/Shader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace Quandrel::Engine {
namespace {

using testing::Pair;
using testing::UnorderedElementsAre;

TEST(ShaderTest, ParsingKeepsEachLineButThePragmasTheDefaultsAndThePredeclaredUniforms) {
    const Shader shader = Shader::Parse("Custom/Glow", "// A glow.\n"
                                                       "#pragma blend additive\n"
                                                       "  #pragma   depth off // not tested\n"
                                                       "uniform float _Glow = 0.5;\n"
                                                       "uniform vec4 _Tint = vec4(1, 0, 0.25, 1); // red\n"
                                                       "uniform vec4 _Color;\n"
                                                       "uniform sampler2D _Mask;\n"
                                                       "\n"
                                                       "vec4 Shade() { return vec4(_Glow) * _Tint; }");

    EXPECT_EQ(shader.Name, "Custom/Glow");
    // A dropped line leaves an empty one, so the rest keep the line numbers they had in the text.
    // A uniform loses its default and what follows the semicolon, as the comment after _Tint does,
    // and the last line gains a newline.
    EXPECT_EQ(shader.Source, "#line 1\n"
                             "// A glow.\n"
                             "\n"
                             "\n"
                             "uniform float _Glow ;\n"
                             "uniform vec4 _Tint ;\n"
                             "\n"
                             "uniform sampler2D _Mask;\n"
                             "\n"
                             "vec4 Shade() { return vec4(_Glow) * _Tint; }\n");
    EXPECT_EQ(shader.Blend, BlendMode::Additive);
    EXPECT_FALSE(shader.TestsDepth);
    EXPECT_FALSE(shader.RepeatsTextures);
    EXPECT_FALSE(shader.ReadsTime);
    // _Color and _Mask give no default and so have no entry.
    EXPECT_THAT(shader.Defaults, UnorderedElementsAre(Pair(PropertyId("_Glow"), Vector4(0.5f)),
                                                      Pair(PropertyId("_Tint"), Vector4(1, 0, 0.25f, 1))));
}

struct StateCase {
    std::string Line;
    // Judges the parsed shader; for a line that must not count, it checks that the state is still
    // the one without it.
    std::function<bool(const Shader&)> Holds;
};

TEST(ShaderTest, EachPragmaSetsItsStateAndOnlyWholeWordsCount) {
    const Shader plain = Shader::Parse("Plain", "vec4 Shade() { return vec4(1.0); }\n");
    EXPECT_EQ(plain.Blend, BlendMode::Alpha);
    EXPECT_TRUE(plain.TestsDepth);
    EXPECT_FALSE(plain.RepeatsTextures || plain.ReadsBehind || plain.ReadsTime || plain.TimeShownBy);

    const std::vector<StateCase> cases{
        {"#pragma blend opaque", [](const Shader& s) { return s.Blend == BlendMode::Opaque; }},
        {"#pragma blend additive;", [](const Shader& s) { return s.Blend == BlendMode::Additive; }},
        {"#pragma blend opaque extra", [](const Shader& s) { return s.Blend == BlendMode::Alpha; }},
        {"#pragma depth off", [](const Shader& s) { return !s.TestsDepth; }},
        {"#pragma wrap repeat", [](const Shader& s) { return s.RepeatsTextures; }},
        {"#pragma behind", [](const Shader& s) { return s.ReadsBehind && s.TestsDepth; }},
        {"// #pragma behind", [](const Shader& s) { return !s.ReadsBehind; }},
        {"#pragma time _Speed", [](const Shader& s) { return s.TimeShownBy == PropertyId("_Speed") && !s.ReadsTime; }},
        {"float t = _Time.y;", [](const Shader& s) { return s.ReadsTime; }},
        {"float t = _TimeScale + my_Time;", [](const Shader& s) { return !s.ReadsTime; }},
    };
    for (const StateCase& each : cases) {
        // The tested line stands first, on a line of its own. A trailing semicolon is accepted,
        // but an extra word leaves the blending at Alpha, and _TimeScale and my_Time do not count
        // as _Time.
        const Shader shader = Shader::Parse("Case", each.Line + "\nvec4 Shade() { return vec4(1.0); }\n");
        EXPECT_TRUE(each.Holds(shader)) << each.Line;
    }
}

} // namespace
} // namespace Quandrel::Engine
