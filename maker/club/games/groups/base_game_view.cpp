/*
 * Gives game cards their shared behaviour: a tap on the button goes out as an event that carries
 * the card, so the listener can read the game from it. The button is listened to between
 * activation and deactivation, so a card put away reports nothing.
 */
#include "maker/club/games/groups/base_game_view.hpp"

#include "engine/render/texture.hpp"
#include "engine/ui/builders.hpp"
#include "maker/club/widgets/basic_button.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

void ShowTexture(ui::Image& image, SharedTexture texture) {
    // Must come before the next line, which moves the texture away and leaves the pointer null.
    image.SetEnabled(texture != nullptr);
    image.SetSprite(texture ? engine::Sprite::FromTexture(std::move(texture)) : engine::Sprite());
}

float AspectOf(const engine::Texture& texture) {
    // The casts come before the division, or 1920 by 1080 would give 1 instead of about 1.78.
    return static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
}

void BaseGameView::BasicButtonOnClick(BasicButton& /*button*/) {
    Clicked.Raise(*this);
}

void BaseGameView::OnActivate() {
    basicButton.OnClick.Subscribe(this, &BaseGameView::BasicButtonOnClick);
}

void BaseGameView::OnDeactivate() {
    basicButton.OnClick.Unsubscribe(this);
}

BaseGameView& GameViewPrefab::AddTo(engine::Node& parent) const {
    return build(ui::AddRect(parent, {.name = "Game", .anchor = ui::TopLeft, .size = size}));
}

} // namespace quillora::subscription
