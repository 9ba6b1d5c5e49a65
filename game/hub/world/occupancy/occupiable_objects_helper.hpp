#pragma once

namespace lumbrook::hub {

class CharControllerBase;
class OccupiableObject;

/// Seats and unseats characters, always the character's side first and then the object's.
class OccupiableObjectsHelper {
public:
    /// With no empty seat it leaves the character alone and returns false. `updateCharStateOnly` is for a character
    /// that already has the intention to use the object.
    static bool HandleObjectOccupationByChar(CharControllerBase& character, OccupiableObject& object,
                                             bool updateCharStateOnly);
    static void HandleObjectUnoccupationByChar(CharControllerBase& character, OccupiableObject& object,
                                               bool immediately);
    /// If `oldChar` sits on the object, `newChar` takes a seat in its stead.
    static void HandOverSeat(CharControllerBase& oldChar, CharControllerBase& newChar, OccupiableObject& object);
};

} // namespace lumbrook::hub
