#pragma once

namespace lumbrook::hub {

/// The overlap records of one kind of drag.
class IObjectOverlapCollisionArgs {
public:
    virtual ~IObjectOverlapCollisionArgs() = default;

    /// Forgets every target without telling anyone.
    virtual void ClearReferences() = 0;
};

} // namespace lumbrook::hub
