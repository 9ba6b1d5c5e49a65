#pragma once

#include "engine/core/log.hpp"
#include "game/foundation/shared/enums.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumbrook::hub {

/// Two adults of `adultType` give a blob of `blobResultType`.
class Match {
public:
    /// The name only labels the row for whoever edits the scheme.
    Match(std::string name, PombleType adultType, PombleType blobResultType)
        : _name(std::move(name)), _adultType(adultType), _blobResultType(blobResultType) {}

    const std::string& Name() const { return _name; }
    PombleType AdultType() const { return _adultType; }
    PombleType BlobResultType() const { return _blobResultType; }

private:
    std::string _name;
    PombleType _adultType;
    PombleType _blobResultType;
};

/// Which blob two adults of a kind give, one row for each adult kind of the area. A row that names the area's first
/// kind means a party.
class MatchSchemeData {
public:
    explicit MatchSchemeData(std::vector<Match> schemes) : _schemes(std::move(schemes)) {}

    const std::vector<Match>& Schemes() const { return _schemes; }

    /// Built from the rows when first asked for, and kept.
    const std::map<PombleType, Match>& SchemesMap() const {
        if (!_cachedSchemesDictionary) {
            _cachedSchemesDictionary.emplace();
            for (const Match& row : _schemes) {
                if (!_cachedSchemesDictionary->try_emplace(row.AdultType(), row).second) {
                    engine::Log::Error("Two match rows for adult kind {}", row.AdultType());
                }
            }
        }
        return *_cachedSchemesDictionary;
    }

    /// None for a kind that has no row.
    std::optional<PombleType> GetBlobResultTypeFromAdults(PombleType adultType) const {
        const auto row = SchemesMap().find(adultType);
        return row != SchemesMap().end() ? std::optional(row->second.BlobResultType()) : std::nullopt;
    }

private:
    std::vector<Match> _schemes;
    mutable std::optional<std::map<PombleType, Match>> _cachedSchemesDictionary;
};

} // namespace lumbrook::hub
