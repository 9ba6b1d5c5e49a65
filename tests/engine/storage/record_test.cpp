/*
 * Checks how records travel between structs, JSON text and CBOR, and which input is refused. Stall
 * and Market bring together the supported kinds of member: enums, optionals, nested records,
 * containers, maps, vectors and colours. Hand-written text is read, written in its normal form,
 * and read back; faulty text has to yield an error that names the path to the member.
 */
#include "engine/storage/record.hpp"

#include "engine/core/math.hpp"
#include "engine/core/ordered_map.hpp"

#include <gtest/gtest.h>
#include <map>

namespace engine {
namespace {

// The gap between 0 and 4 tells an enum's value from its position.
ENGINE_ENUM(Fruit, Apple, Pear = 4);

// The defaults matter: a member that is missing or null in the text keeps them.
struct Stall {
    std::string name = "unnamed";
    float price = 0.1F;
    ENGINE_RECORD(name, price)
};

struct Market {
    bool open = false;
    int kind = 3;
    Fruit best = Fruit::Apple;
    std::optional<DateTime> closes;
    std::vector<Stall> stalls;
    std::array<int, 2> hours{};
    OrderedMap<Fruit, std::vector<bool>> ripe;
    std::map<int, std::string> lanes;
    Vec3 place{0, 0, 7};
    Color awning;
    // The key in the text differs from the member, since class is a reserved word in C++.
    ENGINE_RECORD(open, JsonKey("class", kind), best, closes, stalls, hours, ripe, lanes, place, awning)
};

TEST(Record, ReadsHandWrittenTextAndWritesItBack) {
    const auto market = ParseRecord<Market>(R"({
        // Comments and unknown members are fine.
        "open": true, "class": 5, "best": "Pear", "weather": "mild", "closes": "2024-03-05T10:00:00Z",
        "stalls": [{"name": "a\"b"}, {"price": 2, "name": null}], "hours": [8, 17],
        "ripe": {"Pear": [true], "0": []}, "lanes": {"12": "north"}, "place": [1, 2.5], "awning": "#ff0000"})");
    ASSERT_TRUE(market);
    // An enum is written as a number when it is a value but by name when it is a key, and the key
    // "0" comes back as Apple. Pear stays before Apple because OrderedMap keeps the order of the
    // text. The place had two numbers, so its z keeps the default 7.
    const std::string written =
        R"({"open":true,"class":5,"best":4,"closes":"2024-03-05T10:00:00.0000000Z",)"
        R"("stalls":[{"name":"a\"b","price":0.1},{"name":"unnamed","price":2.0}],"hours":[8,17],)"
        R"("ripe":{"Pear":[true],"Apple":[]},"lanes":{"12":"north"},"place":[1.0,2.5,7.0],"awning":"#ff0000ff"})";
    EXPECT_EQ(ToJson(*market).Dump(), written);
    EXPECT_EQ(ToJson(ParseRecord<Market>(written).value()).Dump(), written);
    // Comparing the text also shows that CBOR keeps the order of members and the difference
    // between 2 and 2.0.
    EXPECT_EQ(Json::ParseCbor(ToJson(*market).DumpCbor()).value().Dump(), written);
}

// In the first case hours is wrong as well, but the price comes earlier and is the one reported.
// List positions count from 0, so stalls.1 is the second stall.
TEST(Record, NamesTheFirstMemberThatDoesNotFit) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"stalls": [{}, {"price": "low"}], "hours": 1})", "unexpected value at 'stalls.1.price'"},
        {R"({"best": "Plum"})", "unexpected value at 'best'"},
        {R"({"ripe": {"Plum": []}})", "unexpected value at 'ripe.Plum'"},
        {"[]", "unexpected kind of document"},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(ParseRecord<Market>(text, &error)) << text;
        EXPECT_EQ(error, expected);
    }
}

TEST(Json, RefusesBrokenAndBottomlessDocuments) {
    // The last text is well formed but nested 100,000 deep, so the parser has to limit depth
    // instead of recursing until the stack runs out.
    for (const std::string& text : {std::string(), std::string(R"({"a": 1)"), std::string("{} {}"),
                                    std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(Json::Parse(text));
    }
    // In CBOR this byte opens an array of one item, so the input is arrays within arrays, without
    // an end.
    EXPECT_FALSE(Json::ParseCbor(std::string(100'000, '\x81')));
    // An array header with a huge 64-bit length and no items behind it; the length must not be
    // trusted for an allocation.
    EXPECT_FALSE(Json::ParseCbor("\x9b\xff\xff\xff\xff\xff\xff\xff\xf0"));
}

} // namespace
} // namespace engine
