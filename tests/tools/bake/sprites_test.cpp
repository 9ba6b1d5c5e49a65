/*
 * Bakes small SVG sheets in the test's own folders and checks the index and pixels, when the step
 * runs again, and the errors for broken sheets. Tests write their sheets with WriteSheet and then
 * call Bake, which goes through RunIfStale as the command line tool does.
 */
#include "engine/core/paths.hpp"
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/json.hpp"
#include "tools/bake/sprites/atlas.hpp"
#include "tools/bake/step.hpp"

#include <gtest/gtest.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

class SpriteBake : public testing::Test {
protected:
    void SetUp() override {
        unsetenv("POMBLES_BAKE_CACHE");
        WriteSheet("palette", R"(<style>.red { fill: #f00; opacity: 0.5 }</style>)");
    }

    void WriteSheet(const std::string& name, const std::string& body) const {
        WriteFile(_content / "art" / (name + ".svg"), "<svg>\n" + body + "</svg>");
    }

    void Bake() {
        // Called only when RunIfStale finds the step due, so the counter tells real runs from
        // calls of Bake.
        const auto countAndBake = [this](Oven& oven) {
            ++_runs;
            BakeSprites(oven);
        };
        RunIfStale({"sprites", {"art"}, countAndBake}, _content, _output);
    }

    // The test listener sets the user folders before the fixture is constructed, so these paths
    // already lie in the test's temporary folder.
    fs::path _content = engine::paths::Data("content");
    fs::path _output = engine::paths::Data("baked");
    int _runs = 0;
};

TEST_F(SpriteBake, VariantsAreFittedAndStoredPremultiplied) {
    WriteSheet("ui/a", R"(<symbol id="bar{w}" data-for="w: 20, 40" data-scale="2">
                            <rect class="red" x="-10" width="{w}" height="10"/></symbol>)");
    Bake();

    const engine::Json index = engine::Json::Parse(ReadFile(_output / "sprites.json")).value();
    // The rectangle starts at -10, 0 and measures 20 by 10. With 3 units added on each side that
    // makes -13, -3, 26 and 16.
    EXPECT_EQ(index["sprites"]["ui/bar20"]["box"].Dump(), "[-13,-3,26,16]");
    const engine::Json& bar = index["sprites"]["ui/bar40"];
    // The wider bar is 46 by 16 units with its margin, and the scale of 2 makes that 92 by 32
    // pixels. The texture is 8 pixels larger each way, 100 by 40.
    EXPECT_EQ(bar["size"].Dump(), "[92,32,100,40]");
    const engine::Texture::Source source{_output / bar["file"].AsString(), bar["offset"].AsInt(),
                                         bar["length"].AsInt()};
    const engine::Color middle = engine::Texture::FromBake(source, 100, 40)->ReadBaked().At(50, 20);
    EXPECT_NEAR(middle.a, 0.5, 0.01);
    // Full red at half opacity is stored as 0.5, where a colour that is not premultiplied would
    // read 1.
    EXPECT_NEAR(middle.r, 0.5, 0.01);
    EXPECT_EQ(middle.b, 0);
}

TEST_F(SpriteBake, RunsOnlyAfterAChangeAndRemovesWhatIsGone) {
    WriteSheet("old/a", R"(<symbol id="dot"><circle r="5"/></symbol>)");
    Bake();
    Bake();
    EXPECT_EQ(_runs, 1);

    // The sheet's bytes stay the same, so the changed path alone has to make the step stale.
    fs::rename(_content / "art/old", _content / "art/new");
    Bake();
    EXPECT_TRUE(fs::exists(_output / "art/new.pictures"));
    EXPECT_FALSE(fs::exists(_output / "art/old.pictures"));
}

TEST_F(SpriteBake, ABrokenSheetFailsWithItsPlaceAndTheReason) {
    const std::pair<std::string, std::string> CASES[] = {
        {R"(<symbol id="a"><g></symbol>)", "mismatch"},
        {R"(<symbol id="a"><circle class="teal" r="5"/></symbol>)", "no class \"teal\""},
        {R"(<symbol id="a"><use href="#b"/></symbol>)", "nothing is called \"#b\""},
        {R"(<symbol id="a"><use href="#a"/></symbol>)", "uses itself"},
        {R"(<symbol id="a"><circle r="{size}"/></symbol>)", "no value for {size}"},
        {R"(<symbol id="a"/><symbol id="a"/>)", "used twice"},
        {R"(<symbol id="a"/>)", "is empty"},
    };
    // Each case overwrites the same sheet, so a bake meets one broken body at a time.
    for (const auto& [body, reason] : CASES) {
        WriteSheet("ui/a", body);
        try {
            Bake();
            ADD_FAILURE() << "accepted " << body;
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with("art/ui/a.svg:2: ")) << message;
            EXPECT_NE(message.find(reason), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace bake
