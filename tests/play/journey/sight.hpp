#pragma once

#include "engine/scene/scenes.hpp"

#include <optional>
#include <string_view>
#include <vector>

/// What a player can tell by looking at the screen. Nothing here changes the game.
namespace journey {

/// The active components of that type in the scene.
template <class T>
std::vector<T*> All() {
    std::vector<T*> found = engine::Scenes::Root().GetAllInChildren<T>();
    std::erase_if(found, [](const T* one) { return !one->GetNode().IsActiveInScene(); });
    return found;
}

/// None if the scene has no such component.
template <class T>
T* Find() {
    return engine::Scenes::Root().GetInChildren<T>();
}

/// Seconds since the app started, ads and loading screens included.
double Now();
bool IsShown(std::string_view name);
/// Whether a finger can reach a button of that name.
bool CanPress(std::string_view name);
/// Whether the interface's hand points at that button.
bool IsPointedAt(std::string_view name);
/// Where a point of the world appears, which may be beside the screen.
engine::Vec2 OnScreen(engine::Vec3 world);
/// The point at those shares of the screen's width and height.
engine::Vec2 ScreenAt(float x, float y);
bool IsUnderInterface(engine::Vec2 point);

} // namespace journey
