#include "Quandrel.Core/Collections/DictionaryPathReader.h"
#include "Quandrel.Core/Json/JsonConvert.h"
#include "Quandrel.Core/Json/QdVector3JsonConverter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace Quandrel {
namespace {

BOOST_DEFINE_ENUM_CLASS(Side, Near, Far)

struct Point {
    Side Winner = Side::Near;

    void JsonFields(auto& field) { field("W", Winner); }
};

struct Rally {
    int Hits = 3;
    float Share = 0;
    Decimal Stake;
    std::string Name;
    std::optional<DateTime> End;
    TimeSpan Length;
    std::vector<Point> Points;
    std::map<std::string, QdVector3> Marks;

    QD_JSON_FIELDS(Hits, Share, Stake, Name, End, Length, Points, Marks)
};

TEST(JsonRecords, ReadAndWriteThroughOneFieldList) {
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
    EXPECT_EQ(rally.Marks.at("m"), QdVector3(0, 2, 0));
}

TEST(JsonRecords, RefuseValuesOfTheWrongShape) {
    for (const char* text :
         {R"({"Hits":null})", R"({"Hits":"3"})", R"({"Hits":1.5})", R"({"Hits":2147483648})", R"({"Stake":1e300})",
          R"({"Name":1})", R"({"End":"soon"})", R"({"Length":5})", R"({"Points":{}})", R"({"Points":[null]})", "[]"}) {
        EXPECT_THROW(DeserializeJson<Rally>(text), JsonException) << text;
    }
}

TEST(JsonRecords, StayReadableWhateverTheyHold) {
    const auto rally = DeserializeJson<Rally>(SerializeJson(Rally{.Share = std::nanf(""), .Name = "a\xFF"}));
    EXPECT_TRUE(std::isnan(rally.Share));
    EXPECT_EQ(rally.Name, "a\uFFFD");
}

TEST(JsonText, TruncatedOrGarbledTextIsAnError) {
    const std::string text = R"({"a":[1,2.5,{"b":"\u00e9"}],"c":true})";
    for (std::size_t length = 0; length < text.size(); ++length) {
        EXPECT_EQ(Json::TryParse(text.substr(0, length)), std::nullopt) << length;
    }
    for (const std::string& garbage : {std::string(1'000'000, '['), std::string("\"\xFF\""), std::string("1e999"), text + "x"}) {
        EXPECT_THROW(Json::Parse(garbage), JsonException);
    }
    EXPECT_EQ(*Json::Parse(text).FindPath("/a/2/b"), Json("é"));
}

TEST(JsonText, EqualityIgnoresOrderButNothingElse) {
    const Json json = Json::Parse(R"({"a":1,"b":[2]})");
    EXPECT_EQ(json, Json::Parse(R"({"b":[2.0],"a":0,"a":1})"));
    for (const char* other : {R"({"a":1})", R"({"a":1,"b":[2],"c":null})", R"({"a":1,"b":[3]})"}) {
        EXPECT_NE(json, Json::Parse(other)) << other;
    }
}

TEST(DictionaryPaths, FallBackOnlyForAMissingPath) {
    const DictionaryPathReader root(Json::Parse(R"({"bots":{"ftue":{"boostDelay":[2,"4"]},"name":"abc","on":true}})"));

    EXPECT_EQ(root.GetIClosedInterval("bots/ftue/boostDelay"), (IClosedInterval{2, 4}));
    EXPECT_TRUE(root["bots"].GetBool("on"));
    EXPECT_EQ(root.GetInt("bots/missing", 7), 7);
    EXPECT_EQ(root.GetFloat("bots/name", 7), 0);
    EXPECT_THROW(root.GetInt("bots/missing"), PathNotFoundException);
    EXPECT_THROW(root.GetInt("bots", 7), FormatException);
    EXPECT_THROW(root.GetFClosedInterval("bots/name", 0, 1), QdException);
}

} // namespace
} // namespace Quandrel
