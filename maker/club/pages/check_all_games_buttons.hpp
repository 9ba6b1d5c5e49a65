#pragma once

#include "engine/scene/component.hpp"

namespace quillora::subscription {

/// Makes its node a button that opens the Games tab.
class QuillJamCheckAllGamesButton final : public engine::Component {
public:
    QuillJamCheckAllGamesButton();
};

/// The same, unless the configuration gives the club tab's button a web page to open.
class CheckAllGamesButton final : public engine::Component {
public:
    CheckAllGamesButton();
};

} // namespace quillora::subscription
