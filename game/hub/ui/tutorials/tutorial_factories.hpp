/*
 * Declares one lesson factory per hub area behind the common `ITutorialFactory` interface.
 * Constructors only store what they are given; the work happens in `CreateAndGetTutorials`, which
 * passes the stored references on to the new lessons. Lessons from one factory therefore share the
 * same camera, UI manager and other services. Because of the reference members, a factory cannot
 * be assigned to once it is built.
 */
#pragma once

#include "game/hub/ui/tutorials/i_tutorial_factory.hpp"

namespace lumbrook {
// Declared in the outer namespace, where the type lives; inside `hub` this would name a different
// class.
class CharactersData;
}

namespace lumbrook::hub {

// Forward declarations are enough, since these types are only used by reference here. The source
// file needs the full `IHouseController`, because it calls a method on it.
class CameraMove;
class Hint;
class IHouseController;
class IInputManager;
class IPomblesManager;
class ISequenceManager;
class OccupiableObjectsMediator;
class UIManager;
class WorldFade;

// Each factory keeps what its area's lessons need; all of it must outlive the factory and the lessons it makes.

/// Home teaches nearly everything.
class HomeTutorialFactory final : public ITutorialFactory {
public:
    HomeTutorialFactory(CameraMove& camera, UIManager& uiManager, IHouseController& house, WorldFade& worldFade,
                        int initialEnergyAccumulation, Hint& hint, IPomblesManager& pomblesManager,
                        const CharactersData& charactersData, OccupiableObjectsMediator& occupiableObjectsMediator,
                        IInputManager& inputManager, const ISequenceManager& sequenceManager)
        : camera(camera), uiManager(uiManager), house(house), worldFade(worldFade),
          initialEnergyAccumulation(initialEnergyAccumulation), hint(hint), pomblesManager(pomblesManager),
          charactersData(charactersData), occupiableObjectsMediator(occupiableObjectsMediator),
          inputManager(inputManager), sequenceManager(sequenceManager) {}

    // Can be const although the lessons receive mutable services: constness of the factory does
    // not extend to what its reference members refer to.
    TutorialList CreateAndGetTutorials() const override;

private:
    CameraMove& camera;
    UIManager& uiManager;
    IHouseController& house;
    WorldFade& worldFade;
    // Held by value, unlike its neighbours, so a later change to the caller's number does not
    // reach the lessons. It goes to the claw button lesson alone.
    int initialEnergyAccumulation;
    Hint& hint;
    IPomblesManager& pomblesManager;
    // Needed only by the recurrent merge lesson.
    const CharactersData& charactersData;
    OccupiableObjectsMediator& occupiableObjectsMediator;
    IInputManager& inputManager;
    const ISequenceManager& sequenceManager;
};

/// The Yard adds buying a capsule spot.
class YardTutorialFactory final : public ITutorialFactory {
public:
    // The parameters come in a different order from Home's, but each has its own type, so swapping
    // two of them does not compile.
    YardTutorialFactory(UIManager& uiManager, IHouseController& house, CameraMove& camera, IInputManager& inputManager,
                        const ISequenceManager& sequenceManager, WorldFade& worldFade, Hint& hint)
        : uiManager(uiManager), house(house), camera(camera), inputManager(inputManager),
          sequenceManager(sequenceManager), worldFade(worldFade), hint(hint) {}

    TutorialList CreateAndGetTutorials() const override;

private:
    UIManager& uiManager;
    IHouseController& house;
    // The camera, the world fade and the hint serve only the house upgrade lesson; the other Yard
    // lessons do without them.
    CameraMove& camera;
    IInputManager& inputManager;
    const ISequenceManager& sequenceManager;
    WorldFade& worldFade;
    Hint& hint;
};

/// The Beach only hands out its starter set and opens its shop.
class BeachTutorialFactory final : public ITutorialFactory {
public:
    // Takes no camera, fade or hint, because neither Beach lesson asks for them.
    BeachTutorialFactory(UIManager& uiManager, IHouseController& house, IInputManager& inputManager,
                         const ISequenceManager& sequenceManager)
        : uiManager(uiManager), house(house), inputManager(inputManager), sequenceManager(sequenceManager) {}

    TutorialList CreateAndGetTutorials() const override;

private:
    UIManager& uiManager;
    // Used only to read the initial capsule spots for the area unlock lesson; the other three
    // members go to the shop lesson.
    IHouseController& house;
    IInputManager& inputManager;
    const ISequenceManager& sequenceManager;
};

} // namespace lumbrook::hub
