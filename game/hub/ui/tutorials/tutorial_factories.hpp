#pragma once

#include "game/hub/ui/tutorials/i_tutorial_factory.hpp"

namespace lumbrook {
class CharactersData;
}

namespace lumbrook::hub {

/// Home teaches nearly everything.
class HomeTutorialFactory final : public ITutorialFactory {
public:
    HomeTutorialFactory(const TutorialServices& services, int initialEnergyAccumulation,
                        const CharactersData& charactersData)
        : _services(services), _initialEnergyAccumulation(initialEnergyAccumulation), _charactersData(charactersData) {}

    TutorialList CreateAndGetTutorials() const override;

private:
    TutorialServices _services;
    int _initialEnergyAccumulation;
    const CharactersData& _charactersData;
};

/// The Yard adds buying a capsule spot.
class YardTutorialFactory final : public ITutorialFactory {
public:
    explicit YardTutorialFactory(const TutorialServices& services) : _services(services) {}

    TutorialList CreateAndGetTutorials() const override;

private:
    TutorialServices _services;
};

/// The Beach only hands out its starter set and opens its shop.
class BeachTutorialFactory final : public ITutorialFactory {
public:
    explicit BeachTutorialFactory(const TutorialServices& services) : _services(services) {}

    TutorialList CreateAndGetTutorials() const override;

private:
    TutorialServices _services;
};

} // namespace lumbrook::hub
