/*
 * Plays water squirts from a set of nodes made up front. A squirt moves from the free queue to the
 * in-use set when played, and its completion callback brings it back. Init has to run before the
 * first Play, or there is nothing to take.
 */
#include "game/hub/toys/base/water_splash_fx_manager.hpp"

#include "engine/scene/node.hpp"

namespace lumbrook::hub {

namespace {

constexpr int SORTING_ORDER = 3;

} // namespace

WaterSquirtAnimation SplashOfStrength(float strength) {
    // Both limits are inclusive: 0.1 is weak, 0.2 is basic and 0.25 is strong.
    if (strength <= WaterSplashFXManager::WEAK_SPLASH_THRESHOLD) {
        return WaterSquirtAnimation::WeakSplash;
    }
    return strength <= WaterSplashFXManager::BASIC_SPLASH_THRESHOLD ? WaterSquirtAnimation::BasicSplash
                                                                    : WaterSquirtAnimation::StrongSplash;
}

void WaterSplashFXManager::Init(engine::Node& parent, int count) {
    for (int made = 0; made < count; ++made) {
        _free.push_back(&parent.AddChild("Squirt").Add<WaterSquirtFX>());
        _free.back()->GetNode().SetActive(false);
    }
}

void WaterSplashFXManager::Play(WaterSquirtAnimation animation, engine::Node& at) {
    WaterSquirtFX* squirt = Take();
    if (!squirt) {
        return;
    }
    squirt->GetNode().SetParent(at, engine::Keep::Local);
    squirt->PlayAnimation(animation, false, SORTING_ORDER).SetMixDuration(0).OnComplete(this, [this, squirt] {
        Return(*squirt);
    });
}

WaterSquirtFX* WaterSplashFXManager::Take() {
    if (_free.empty()) {
        return nullptr;
    }
    WaterSquirtFX* squirt = _free.front();
    _free.pop_front();
    _inUse.insert(squirt);
    squirt->GetNode().SetActive(true);
    return squirt;
}

void WaterSplashFXManager::Return(WaterSquirtFX& squirt) {
    // Goes to the back while Take uses the front, so the squirt that has been free longest is used
    // next.
    _free.push_back(&squirt);
    _inUse.erase(&squirt);
    squirt.GetNode().SetActive(false);
}

} // namespace lumbrook::hub
