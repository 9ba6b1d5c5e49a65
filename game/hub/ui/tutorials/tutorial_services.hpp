#pragma once

#include <vector>

namespace lumbrook::hub {

class CameraMove;
class Hint;
class IHouseController;
class IInputManager;
class IPomblesManager;
class IRenderer;
class ISequenceManager;
class OccupiableObjectsMediator;
class UIManager;
class WorldFade;

/// The parts of a hub scene that its tutorials watch and stage.
struct TutorialServices {
    CameraMove& camera;
    UIManager& uiManager;
    IHouseController& house;
    WorldFade& worldFade;
    Hint& hint;
    IPomblesManager& pomblesManager;
    OccupiableObjectsMediator& mediator;
    IInputManager& inputManager;
    const ISequenceManager& sequenceManager;
};

} // namespace lumbrook::hub
