#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"
#include "maker/ads/ad_quality/is_ads_quality_sdk_wrapper.hpp"
#include "maker/ads/mediation/iron_source_wrapper.hpp"
#include "maker/base/startup/base_package.hpp"
#include "maker/base/startup/main_thread_executor.hpp"
#include "standins/server/base_routes.hpp"
#include "standins/stand_ins.hpp"
#include "tests/support/frames.hpp"
#include "tests/support/logs.hpp"

// For the tests of the maker's packages, which link the stand-ins.
namespace test {

inline standins::StandIns& StandIns() {
    return standins::StandIns::Get();
}

inline standins::Server& Server() {
    return StandIns().server;
}

/// Has the server lay these changes over the built-in app configuration.
inline void ServeConfigChanges(std::string_view json) {
    standins::AddBaseRoutes(Server(), engine::Json::Parse(json).value());
}

/// Starts the base package and the two ad adapters over the stand-ins, in an otherwise empty scene.
inline void StartBasePackage(quillora::BaseSettings settings = {}) {
    // From here on the calendar moves with the frames.
    engine::DateTime::SetUtcNow(engine::DateTime::UtcNow());
    StandIns().ServeBasePackage(settings);
    quillora::InstallBasePackage(settings);
    quillora::ads::ISAdsQualitySdkWrapper::Init(StandIns().adQualitySdk);
    quillora::ads::IronSourceWrapper::RegisterAdService(StandIns().mediationSdk);
    engine::Scenes::Register("First", quillora::BuildBaseObjects);
    engine::Application::Start({.firstScene = "First",
                                .afterFirstScene = {quillora::MainThreadExecutor::Init},
                                .shutdown = {[] { Server().Stop(); }}});
}

/// Plays an earlier run of the app, to its normal quit, in a child process that shares the test's folders. The statics
/// of this process stay fresh; it must not have started anything yet.
inline void InEarlierRun(const std::function<void()>& run) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        run();
        engine::Application::Shutdown();
        FinishWatchingLog();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "The earlier run failed.";
}

} // namespace test
