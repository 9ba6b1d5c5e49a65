#pragma once

#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/button.hpp"

namespace quillora {

/// The parts of a test-ad overlay; none once it is gone.
struct TestAdsReferences {
    engine::Ref<engine::Node> root;
    engine::Ref<engine::ui::Text> textAdLocationName;
    engine::Ref<engine::ui::Text> textAdTypeName;
    engine::Ref<engine::ui::Button> closeCompleted;
    engine::Ref<engine::ui::Button> closeNotCompleted;
};

TestAdsReferences BuildTestAdOverlay(engine::Node& parent);

} // namespace quillora
