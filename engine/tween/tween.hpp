#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

enum class LoopType { Restart, Yoyo };

class Timeline;

/// A weak handle to a tween or a sequence, made by the functions of `tweens.hpp`. Every call on a dead handle does
/// nothing. A tween plays from the next tween update, also on an inactive node, and ends silently with its target.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Timeline& timeline);

    /// Out-quad unless set; a sequence is linear unless set, and an ease warps its whole timeline.
    Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT, float period = 0) const;
    /// The curve's whole length is stretched over the tween.
    Tween SetEase(Curve curve) const;
    /// Start values are read after the delay. Set delay and loops before putting a tween in a sequence.
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetTimeScale(float scale) const;
    /// Also ends the tween, silently, when `owner` does: for callbacks that use something other than the target.
    Tween SetOwner(Owner owner) const;

    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    /// At the end of each loop.
    Tween OnStepComplete(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// Runs inside a kill, and after the completion callback of a tween that ends by itself.
    Tween OnKill(Callback callback) const;

    // For sequences. A tween put in one belongs to it, and ignores everything that would stop it alone.
    Tween Append(Tween tween) const;
    /// Starts together with what was appended last.
    Tween Join(Tween tween) const;
    Tween Insert(Seconds at, Tween tween) const;
    Tween AppendInterval(Seconds interval) const;
    Tween AppendCallback(Callback callback) const;
    Tween InsertCallback(Seconds at, Callback callback) const;

    /// Stops where it stands, with no completion callback.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween has no end, and goes on.
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Plays again from the start values that it read, with its delay.
    void Restart() const;

    bool IsActive() const { return static_cast<bool>(_timeline); }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    /// A number for `tween::KillById`; always positive, or 0 for a dead handle.
    int Id() const;
    /// Of one loop.
    Seconds Duration() const;
    /// Over all loops, without the delay.
    Seconds Elapsed() const;
    bool operator==(const Tween&) const = default;

private:
    template <class Change>
    Tween With(Change change) const;

    Ref<Timeline> _timeline;
};

} // namespace engine
