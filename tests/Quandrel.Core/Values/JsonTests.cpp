/*
 * Checks JSON at three levels: records converted through their field lists, the Json text parser
 * and writer, and path lookups with fallbacks. Two small record types carry the conversion tests.
 * The writer is held to the output of nlohmann's ordered_json, first on fixed texts and then on
 * thousands of generated values, where ValueMaker builds a Json, InLibrary copies it into the
 * library's type and both are dumped with the same indent.
 */
#include "Quandrel.Core/Collections/DictionaryPathReader.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Json/QdVector3JsonConverter.h"
#include "Quandrel.Core/Text/Format.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <random>

namespace Quandrel {
namespace {

// Near is 0 and Far is 1. The tests below rely on both forms, the number 1 and the name "far" in
// any case.
BOOST_DEFINE_ENUM_CLASS(Side, Near, Far)

struct Point {
    Side Winner = Side::Near;

    // Written by hand because the JSON name W differs from the member's name. The same function
    // serves reading and writing, so the two can't drift apart.
    void JsonFields(auto& field) { field("W", Winner); }
};

struct Rally {
    // Not zero, so that a test can tell a member left out of the JSON, which keeps this value,
    // from one read as 0.
    int Hits = 3;
    float Share = 0;
    Decimal Stake;
    std::string Name;
    std::optional<DateTime> End;
    TimeSpan Length;
    std::vector<Point> Points;
    std::map<std::string, QdVector3> Marks;

    // The order here is the order of the written members, and the round trip below compares whole
    // texts, so moving a name breaks it.
    QD_JSON_FIELDS(Hits, Share, Stake, Name, End, Length, Points, Marks)
};

TEST(JsonRecords, ReadAndWriteThroughOneFieldList) {
    // The text must come back character for character: 0.1 has to be written as the shortest form
    // of a float, not as 0.10000000149, and the enum as its number.
    const std::string text = R"({"Hits":-4,"Share":0.1,"Stake":4.99,"Name":"\"é\"\n","End":"2024-05-01T13:45:12.5Z",)"
                             R"("Length":"01:30:00","Points":[{"W":1}],"Marks":{"net":{"x":0.0,"y":2.5,"z":0.0}}})";
    EXPECT_EQ(SerializeJson(DeserializeJson<Rally>(text)), text);
}

TEST(JsonRecords, ForgiveMissingUnknownAndMiscasedMembers) {
    const auto rally =
        DeserializeJson<Rally>(R"({"name":"a","Extra":[1],"End":null,"Points":[{"w":"far"}],"Marks":{"m":{"y":2,"x":"1"}}})");
    EXPECT_EQ(rally.Hits, 3);
    EXPECT_EQ(rally.Name, "a");
    EXPECT_EQ(rally.Points.at(0).Winner, Side::Far);
    // The x was given as the text "1" and reads as 0, and so does the missing z. Vectors forgive
    // this, while a Rally refuses "3" for its Hits.
    EXPECT_EQ(rally.Marks.at("m"), QdVector3(0, 2, 0));
}

TEST(JsonRecords, RefuseValuesOfTheWrongShape) {
    // 2147483648 is one more than an int holds, and 1e300 is far beyond a Decimal; both must fail
    // rather than wrap or be clamped.
    for (const char* text :
         {R"({"Hits":null})", R"({"Hits":"3"})", R"({"Hits":1.5})", R"({"Hits":2147483648})", R"({"Stake":1e300})",
          R"({"Name":1})", R"({"End":"soon"})", R"({"Length":5})", R"({"Points":{}})", R"({"Points":[null]})", "[]"}) {
        EXPECT_THROW(DeserializeJson<Rally>(text), JsonException) << text;
    }
}

TEST(JsonRecords, StayReadableWhateverTheyHold) {
    // JSON has no number for NaN, so it travels as text and has to be read back from it. The lone
    // byte FF is not UTF-8 and turns into the replacement character.
    const auto rally = DeserializeJson<Rally>(SerializeJson(Rally{.Share = std::nanf(""), .Name = "a\xFF"}));
    EXPECT_TRUE(std::isnan(rally.Share));
    EXPECT_EQ(rally.Name, "a\uFFFD");
}

TEST(JsonText, TruncatedOrGarbledTextIsAnError) {
    const std::string text = R"({"a":[1,2.5,{"b":"\u00e9"}],"c":true})";
    // Works because the text is one object, of which no shorter prefix is complete. A bare number
    // would not do, since 1 is a valid prefix of 17.
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_EQ(Json::TryParse(text.substr(0, length)), std::nullopt) << length;
    }
    // A million open brackets must end in an exception and not in an exhausted stack; 1e999 is
    // well formed but too large for a double.
    for (const std::string& garbage : {std::string(1'000'000, '['), std::string("\"\xFF\""), std::string("1e999"), text + "x"}) {
        EXPECT_THROW(Json::Parse(garbage), JsonException);
    }
    EXPECT_EQ(*Json::Parse(text).FindPath("/a/2/b"), Json("é"));
}

TEST(JsonText, EqualityIgnoresOrderButNothingElse) {
    const Json json = Json::Parse(R"({"a":1,"b":[2]})");
    // Of two members with one name the later counts, so a is 1 here, and the integer 2 equals the
    // fraction 2.0.
    EXPECT_EQ(json, Json::Parse(R"({"b":[2.0],"a":0,"a":1})"));
    for (const char* other : {R"({"a":1})", R"({"a":1,"b":[2],"c":null})", R"({"a":1,"b":[3]})"}) {
        EXPECT_NE(json, Json::Parse(other)) << other;
    }
}

TEST(JsonText, WritesWhatTheParserWrites) {
    const std::string texts[] = {
        R"({"a":1,"b":[2.5,-0.0,1e300,0.1,2.0,-9223372036854775808],"c":{},"d":[],"e":[{},[[]]],"f":null,"g":true})",
        R"({"x":"q\"\\\n\t\u0001éÿ","y":{"z":[false,"",{"w":-3}]},"":0})",
        R"([1,[2,[3]],{"a":{"b":{}}}])",
        R"("only")",
        "[\"a b~\x7F\",\"/\"]",
        "17",
    };
    for (const std::string& text : texts) {
        const auto parsed = nlohmann::ordered_json::parse(text, nullptr, true, false);
        // An indent of -1 keeps everything on one line, while 0 still breaks lines but indents
        // nothing.
        for (const int indent : {-1, 0, 2, 4}) {
            EXPECT_EQ(Json::Parse(text).Dump(indent),
                      parsed.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace))
                << text << " " << indent;
        }
    }
}

TEST(JsonText, WritesTheLaterOfTwoMembersInTheEarliersPlace) {
    // The name a stays in first place, where it was first seen, but takes the later value, and the
    // same rule holds inside the nested object.
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":{"c":3,"c":4}})").Dump(), R"({"a":{"c":4},"b":2})");
    EXPECT_EQ(Json::Object({{"n", std::nan("")}, {"i", -INFINITY}}).Dump(1),
              "{\n \"n\": \"" + FormatValue(std::nan("")) + "\",\n \"i\": \"" + FormatValue(-INFINITY) + "\"\n}");
}

/// The same value built in the library's own type, as the game's JSON was once converted before it was written.
nlohmann::ordered_json InLibrary(const Json& json) {
    if (json.IsObject()) {
        auto object = nlohmann::ordered_json::object();
        for (const auto& [name, member] : json.Members()) {
            // Assigning by name overwrites a repeated member where it first stood, which is the
            // rule Json::Dump has to follow; appending would write the name twice.
            object[name] = InLibrary(member);
        }
        return object;
    }
    if (json.IsArray()) {
        auto array = nlohmann::ordered_json::array();
        for (const Json& item : json.Items()) {
            array.push_back(InLibrary(item));
        }
        return array;
    }
    if (json.IsString()) {
        return json.AsString();
    }
    // Integers go over as 64-bit values, not through the double branch below: a double is exact
    // only to 53 bits, and the library writes a double 2 as 2.0.
    if (json.IsInteger()) {
        return json.AsLong();
    }
    if (json.IsNumber()) {
        const double number = json.AsDouble();
        // The library would write null for NaN and the infinities, so their text goes in instead,
        // as Json writes it.
        return std::isfinite(number) ? nlohmann::ordered_json(number) : nlohmann::ordered_json(FormatValue(number));
    }
    return json.IsBool() ? nlohmann::ordered_json(json.AsBool()) : nlohmann::ordered_json();
}

/// Values of every kind, nested a few deep, from a small set of names (so that names repeat) and of texts and numbers that
/// are hard to write: escapes, control characters, multi-byte and broken UTF-8, integers at their limits, any double.
class ValueMaker {
public:
    explicit ValueMaker(unsigned seed) : random(seed) {}

    Json Make(int depth) {
        // At depth 0 only the first six cases can be drawn, none of which nests, and this ends the
        // recursion. Make(3) therefore nests at most three containers.
        switch (Pick(depth > 0 ? 8 : 6)) {
        case 0: return nullptr;
        case 1: return Pick(2) == 0;
        case 2: return Integer();
        case 3: return Fraction();
        case 4:
        case 5: return Text();
        case 6: {
            Json::ItemList items;
            for (std::size_t count = Pick(4); count > 0; --count) {
                items.push_back(Make(depth - 1));
            }
            return Json::Array(std::move(items));
        }
        default: {
            Json::MemberList members;
            for (std::size_t count = Pick(5); count > 0; --count) {
                // Two names in three come from just a to d, so an object of four members often
                // repeats one. The braces also fix the order of the draws, name before value,
                // which keeps the sequence repeatable.
                members.push_back({Pick(3) == 0 ? Text() : std::string(1, static_cast<char>('a' + Pick(4))), Make(depth - 1)});
            }
            return Json::Object(std::move(members));
        }
        }
    }

private:
    // Gives 0 to count - 1. The count must not be 0, as count - 1 would wrap to the largest
    // size_t.
    std::size_t Pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    std::int64_t Integer() {
        constexpr std::int64_t edges[] = {0,
                                          1,
                                          -1,
                                          9,
                                          10,
                                          -10,
                                          std::numeric_limits<std::int64_t>::max(),
                                          std::numeric_limits<std::int64_t>::min(),
                                          std::numeric_limits<std::int32_t>::max()};
        return Pick(2) == 0 ? edges[Pick(std::size(edges))] : static_cast<std::int64_t>(random());
    }

    double Fraction() {
        constexpr double edges[] = {0.0,
                                    -0.0,
                                    0.1,
                                    2.0,
                                    1e300,
                                    -1e-300,
                                    5e-324,
                                    1.7976931348623157e308,
                                    123456789.125,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity()};
        if (Pick(2) == 0) {
            return edges[Pick(std::size(edges))];
        }
        // Taking any 64 bits as a double reaches all exponents, subnormals and NaNs; the uniform
        // draw adds numbers of everyday size, which random bits seldom give.
        return Pick(2) == 0 ? std::bit_cast<double>(static_cast<std::uint64_t>(random()))
                            : std::uniform_real_distribution<double>(-1e6, 1e6)(random);
    }

    std::string Text() {
        // The zero character needs the counted constructor, because a plain "\0" literal would
        // make an empty string. The last pieces are broken UTF-8: lead bytes without their
        // followers, a surrogate and an overlong form.
        static const std::string pieces[] = {"a",        "Z ~",          "\"",      "\\", "/", "\n", "\t",   std::string(1, '\0'),
                                             "\x01",     "\x1F",         "\x7F",    "é",  "€", "😀", "\xC3", "\xFF",
                                             "\xE2\x82", "\xED\xA0\x80", "\xC0\xAF"};
        std::string text;
        for (std::size_t count = Pick(6); count > 0; --count) {
            text += Pick(3) == 0 ? pieces[Pick(std::size(pieces))] : pieces[Pick(3)];
        }
        return text;
    }

    // Each draw advances this one engine, so adding or moving a draw changes all the values made
    // after it.
    std::mt19937_64 random;
};

TEST(JsonText, WritesWhatTheLibraryWritesOfAnyValue) {
    // The fixed seed lets a failing round be run again by its number. The standard leaves the
    // distributions' algorithms open, so another standard library may give other values.
    ValueMaker maker(20261231);
    for (int round = 0; round < 3000; ++round) {
        const Json json = maker.Make(3);
        const auto library = InLibrary(json);
        // No indent at all has to give the same text as -1, which is why both are in the list.
        for (const std::optional<int> indent : {std::optional<int>(), std::optional(-1), std::optional(0), std::optional(3)}) {
            ASSERT_EQ(json.Dump(indent),
                      library.dump(indent.value_or(-1), ' ', false, nlohmann::ordered_json::error_handler_t::replace))
                << "round " << round << ", indent " << indent.value_or(-1);
        }
    }
}

TEST(DictionaryPaths, FallBackOnlyForAMissingPath) {
    const DictionaryPathReader root(Json::Parse(R"({"bots":{"ftue":{"boostDelay":[2,"4"]},"name":"abc","on":true}})"));

    EXPECT_EQ(root.GetIClosedInterval("bots/ftue/boostDelay"), (IClosedInterval{2, 4}));
    EXPECT_TRUE(root["bots"].GetBool("on"));
    EXPECT_EQ(root.GetInt("bots/missing", 7), 7);
    // The path exists, so the fallback of 7 is not used: text that isn't a number reads as 0. An
    // object in place of a number, two lines on, throws even with a fallback.
    EXPECT_EQ(root.GetFloat("bots/name", 7), 0);
    EXPECT_THROW(root.GetInt("bots/missing"), PathNotFoundException);
    EXPECT_THROW(root.GetInt("bots", 7), FormatException);
    EXPECT_THROW(root.GetFClosedInterval("bots/name", 0, 1), QdException);
}

} // namespace
} // namespace Quandrel
