#pragma once

#include "engine/scene/component.hpp"
#include "maker/base/debug/integration_test.hpp"

namespace quillora::debug {

class ContentIntegrationTest;

/// Runs the build's self-tests a few seconds after the start, then at doubling intervals until a whole run passes.
class IntegrationTestController final : public engine::Component {
public:
    /// Set by a run in which no test failed; no run follows it.
    bool all_tests_passed = false;

    /// `resource` is the content file that lists the build's packages; without it there is nothing to test.
    /// The tab may be removed from the console; the tests then go on unseen.
    explicit IntegrationTestController(engine::Ref<ContentIntegrationTest> tab,
                                       std::string resource = "Quillora/integration_tests.json")
        : _tab(tab), _resource(std::move(resource)) {}

    void OnFirstRun() override;
    void OnUpdate() override;

private:
    /// Whether none failed.
    bool RunTests();

    engine::Ref<ContentIntegrationTest> _tab;
    std::string _resource;
    std::vector<std::unique_ptr<IntegrationTest>> integration_tests;
    engine::Seconds timer = 5;
    engine::Seconds next_timer = 10;
};

} // namespace quillora::debug
