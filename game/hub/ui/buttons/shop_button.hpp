#pragma once

#include "game/foundation/ui/buttons/base_ui_button.hpp"

namespace lumbrook::hub {

/// Opens the coin shop. It starts at scale 0 so as to grow in, which must not become its rest scale.
class ShopButton final : public BaseUIButton {
public:
    void OnCreate() override {
        BaseUIButton::OnCreate();
        SetRestScale(engine::Vec3(1));
    }
};

} // namespace lumbrook::hub
