#pragma once

namespace lumbrook::hub {

class ISequenceManager {
public:
    virtual ~ISequenceManager() = default;

    /// A delivery or a party, from the moment it is accepted.
    virtual bool IsAnySequencePlaying() const = 0;
};

} // namespace lumbrook::hub
