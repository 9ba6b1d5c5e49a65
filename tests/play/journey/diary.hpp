#pragma once

#include "engine/core/ordered_map.hpp"

#include <string>

namespace journey {

/// What happened on a journey and when, in seconds of play.
class Diary {
public:
    /// Keeps the time at which something first happened.
    void NoteFirst(const std::string& milestone);
    /// Counts something worth playing for, such as a hatch or a merge. It ends a dull stretch.
    void NoteReward(const std::string& reward);
    /// Counts anything else.
    void Count(const std::string& what) { ++_counts[what]; }

    bool Has(const std::string& milestone) const { return _milestones.contains(milestone); }
    /// Infinite if it never happened.
    double TimeOf(const std::string& milestone) const;
    int CountOf(const std::string& what) const;
    double SinceLastReward() const;
    /// The longest time between two rewards.
    double LongestDullStretch() const { return _longestDullStretch; }

    /// The milestones in order, then the counts.
    std::string Timeline() const;

private:
    engine::OrderedMap<std::string, double> _milestones;
    engine::OrderedMap<std::string, int> _counts;
    double _lastRewardTime = 0;
    double _longestDullStretch = 0;
};

/// As "minutes:seconds".
std::string FormatTime(double seconds);

} // namespace journey
