#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/paths.hpp"
#include "engine/core/random.hpp"
#include "engine/platform/application.hpp"
#include "tests/support/logs.hpp"

namespace {

/// Gives each test empty user folders and a watched log. The facades are static, so only a process per test, as CTest
/// runs them, keeps tests fully apart.
class Sandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        _folder = (std::filesystem::temp_directory_path() / "pombles-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(_folder.data()), nullptr);
        setenv("XDG_DATA_HOME", (_folder + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (_folder + "/config").c_str(), 1);
        engine::paths::SetProgramName("pombles");
        engine::Random::Seed(1);
        test::StartWatchingLog();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::Application::Shutdown();
        test::FinishWatchingLog();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    std::string _folder;
};

} // namespace

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded. Unloaded, everything that its globals hold would be reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Sandbox);
    return RUN_ALL_TESTS();
}
