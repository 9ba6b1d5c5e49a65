#pragma once

#include "engine/time/routine.hpp"
#include "standins/ads/ad_screen.hpp"
#include "standins/conduct.hpp"

#include <set>

namespace standins {

/// What all stand-in ad networks do alike: a load takes a moment, and a loaded ad can be shown once, on the stand-in ad
/// screen. A slot is any number by which a network tells its ads apart. No callback runs inside a call.
class AdNetwork {
public:
    Conduct loads = Conduct::Succeed;
    Conduct shows = Conduct::Succeed;

protected:
    struct Showing {
        AdScreen::Definition screen;
        std::function<void()> onOpened;
        std::function<void()> onFailed;
    };

    void LoadSlot(int slot, std::function<void(bool filled)> onDone);
    bool IsSlotLoaded(int slot) const { return _loaded.contains(slot); }
    /// Uses up the slot's ad; false if it had none.
    bool TakeSlot(int slot) { return _loaded.erase(slot) > 0; }
    void Present(bool hasAd, Showing showing) const;

private:
    engine::Routine FinishLoading(int slot, std::function<void(bool filled)> onDone);

    std::set<int> _loaded;
};

} // namespace standins
