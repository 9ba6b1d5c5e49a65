#pragma once

#include "maker/base/debug/integration_test.hpp"

namespace quillora::debug {

/// The checks that every build runs, in their order.
std::vector<std::unique_ptr<IntegrationTest>> MakeBuiltInTests();
/// Registers "Quillora.DummyTest", which throws for ten seconds and fails for 25: list it to try the runner out.
void RegisterDummyTest();

} // namespace quillora::debug
