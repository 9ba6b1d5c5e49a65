/*
 * Keeps the first time of each milestone and a count of each event, and measures the gaps between
 * rewards by the game clock. A reward is both a milestone, under "first ", and a count.
 */
#include "tests/play/journey/diary.hpp"

#include "tests/play/journey/sight.hpp"

#include <fmt/format.h>

#include <limits>

namespace journey {

void Diary::NoteFirst(const std::string& milestone) {
    if (!Has(milestone)) {
        _milestones[milestone] = Now();
    }
}

void Diary::NoteReward(const std::string& reward) {
    NoteFirst("first " + reward);
    Count(reward);
    // The gap must be taken before the last reward time is reset, or it would be zero. A gap still
    // open is not in the longest one yet.
    _longestDullStretch = std::max(_longestDullStretch, SinceLastReward());
    _lastRewardTime = Now();
}

double Diary::TimeOf(const std::string& milestone) const {
    return Has(milestone) ? _milestones.at(milestone) : std::numeric_limits<double>::infinity();
}

int Diary::CountOf(const std::string& what) const {
    return _counts.contains(what) ? _counts.at(what) : 0;
}

double Diary::SinceLastReward() const {
    return Now() - _lastRewardTime;
}

std::string Diary::Timeline() const {
    std::string lines;
    for (const auto& [milestone, time] : _milestones) {
        lines += fmt::format("{:>7}  {}\n", FormatTime(time), milestone);
    }
    lines += fmt::format("{:>7}  the longest stretch without a reward\n", FormatTime(_longestDullStretch));
    for (const auto& [what, count] : _counts) {
        lines += fmt::format("{:>5} x  {}\n", count, what);
    }
    return lines;
}

std::string FormatTime(double seconds) {
    // Fractions are cut off: 125.9 becomes 125, shown as "2:05".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

} // namespace journey
