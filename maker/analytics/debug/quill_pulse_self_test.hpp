#pragma once

#include "maker/analytics/quill_pulse_wrapper.hpp"
#include "maker/base/debug/integration_test.hpp"

namespace quillora::pulse {

/// The package's self-test in the debug console.
class QuillPulseTest final : public IntegrationTest {
public:
    QuillPulseTest() : IntegrationTest("QuillPulse") { needed_scripting_symbols = {SYMBOL}; }

private:
    static constexpr auto SYMBOL = "GEN_QUILL_PULSE";

    Result CheckIfScriptingSymbolsWereAdded() override { return DefineSymbols({SYMBOL}); }
    Result CheckIfPackagesInitialised() override { return SucceededIf(QuillPulseWrapper::IsInitialized()); }
};

} // namespace quillora::pulse
