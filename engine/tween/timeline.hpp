#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.hpp"

namespace engine {

/// The state behind a `Tween` handle: a stretch of time that drives a value, or the timelines placed on it.
/// Only this module uses it.
class Timeline final : public Tracked {
public:
    /// Given the eased progress.
    using Applier = std::function<void(float)>;

    struct Settings {
        Seconds delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        float overshoot = DEFAULT_OVERSHOOT;
        float period = 0;
        std::optional<Curve> curve;
        float timeScale = 1;
        bool unscaled = false;
        bool paused = false;
        ObjectId owner = Owner::Process().id;
        Tween::Callback onStart;
        Tween::Callback onUpdate;
        Tween::Callback onStepComplete;
        Tween::Callback onComplete;
        Tween::Callback onKill;
    };

    /// Makes a timeline that plays by itself. `begin` reads the start values; a sequence has none.
    static Timeline& Create(Ref<const Tracked> target, Seconds duration, std::function<Applier()> begin);
    /// Those that play by themselves. Entries may be empty, and callbacks may add more.
    static std::vector<std::unique_ptr<Timeline>>& Playing();

    Settings settings;

    const Ref<const Tracked>& Target() const { return _target; }
    int Number() const { return _number; }
    Seconds Duration() const { return _duration; }
    Seconds Elapsed() const { return static_cast<Seconds>(std::max(_time, 0.0)); }
    Seconds LastAppendedAt() const { return _lastAppendedAt; }
    bool IsComplete() const { return _complete; }
    bool IsLive() const { return Id().IsAlive() && _target && settings.owner.IsAlive(); }

    void Advance();
    void Kill();
    void Complete();
    void Restart();
    /// Ends it with no callback.
    void Drop();

    void Place(Seconds at, Timeline& child);
    void Append(Timeline& child);
    void Extend(Seconds interval);

private:
    struct Placed {
        Seconds at;
        std::unique_ptr<Timeline> timeline;
    };

    Timeline(Ref<const Tracked> target, Seconds duration, std::function<Applier()> begin);

    double TotalLength() const;
    void PlayTo(double time);
    /// Moves to a time counted over all loops; a negative one lies before the start.
    void Seek(double time);
    void CrossLoopsUpTo(int loop);
    void ShowLoopAt(float share);
    void MoveChildrenTo(double position);
    void Rewind();
    void Notify(const Tween::Callback& callback) const;

    Ref<const Tracked> _target;
    std::function<Applier()> _begin;
    Applier _apply;
    /// In the order of their start.
    std::vector<Placed> _children;
    int _number;
    Seconds _duration;
    Seconds _lastAppendedAt = 0;
    double _clock = 0;
    double _time = -1;
    double _childPosition = -1;
    int _loop = 0;
    bool _started = false;
    bool _complete = false;
    bool _inSequence = false;
};

} // namespace engine
