#pragma once

#include "tools/bake/oven.hpp"

namespace bake {

/// One kind of content and the function that bakes all of it.
struct Step {
    std::string name;
    /// The folders of the content tree that the step reads; "" is the whole tree.
    std::vector<std::string> inputs;
    std::function<void(Oven&)> run;
};

/// Runs the step unless its inputs, its outputs and this program are as they were after its last good run.
void RunIfStale(const Step& step, const std::filesystem::path& content, const std::filesystem::path& output);

} // namespace bake
