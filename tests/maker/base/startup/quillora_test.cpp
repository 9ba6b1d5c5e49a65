/*
 * Loads the first scene a second time and checks that the start-up object survives as the same
 * instance, with one bridge beside it and no new session or start-up log.
 */
#include "maker/base/startup/quillora.hpp"

#include "maker/base/native/quill_tools.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "tests/support/maker_app.hpp"

namespace quillora {
namespace {

TEST(Quillora, TheFirstSceneLoadedAgainStartsNothingTwice) {
    test::StartBasePackage();
    test::StepFrames(2);
    const int session = SavedData::session_num;
    Quillora* const first = Quillora::instance.Get();

    engine::Scenes::Load("First");
    test::StepFrames(2);
    EXPECT_EQ(Quillora::instance.Get(), first);
    // Counts below the persistent root, where a duplicate brought by the reloaded scene would
    // stay.
    EXPECT_EQ(engine::Scenes::PersistentRoot().GetAllInChildren<Quillora>().size(), 1U);
    EXPECT_EQ(engine::Scenes::PersistentRoot().GetAllInChildren<QuillTools>().size(), 1U);
    EXPECT_EQ(test::CountLogged("Bundle ID: "), 1);
    EXPECT_EQ(SavedData::session_num, session);
}

} // namespace
} // namespace quillora
