#pragma once

#include "engine/scene/component.hpp"
#include "maker/base/debug/integration_test.hpp"

namespace quillora::debug {

class ContentIntegrationTest;

/// Runs the build's self-tests a few seconds after the start, then at doubling intervals until a whole run passes.
class IntegrationTestController final : public engine::Component {
public:
    /// `resource` is the content file that lists the build's packages; without it there is nothing to test.
    explicit IntegrationTestController(ContentIntegrationTest& tab,
                                       std::string resource = "Quillora/integration_tests.json")
        : _tab(tab), _resource(std::move(resource)) {}

    void OnFirstRun() override;
    void OnUpdate() override;

private:
    /// Whether none failed.
    bool RunTests();

    ContentIntegrationTest& _tab;
    std::string _resource;
    std::vector<std::unique_ptr<IntegrationTest>> _tests;
    engine::Seconds _timer = 5;
    engine::Seconds _nextTimer = 10;
};

} // namespace quillora::debug
