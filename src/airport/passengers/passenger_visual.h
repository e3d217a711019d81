#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class EnginePassenger;
class Figure;
class LuggageObject;
enum class PassengerState;

/// Dresses and poses a passenger's figure.
class PassengerVisual final : public Behaviour {
    REFLECTED(PassengerVisual, Behaviour);

public:
    /// The same passenger always looks the same. It has its bag for as long as the twin carries one.
    void GenerateVisual(const EnginePassenger& passenger);
    /// Its person and its clothes; an event passenger wears the event's until its reward is collected.
    void Dress(const EnginePassenger& passenger);
    bool WearsEventClothes() const { return _wearsEventClothes; }
    /// With `useLastDestroyed` it is the bag that has just left a belt.
    void ShowOrHideLuggage(bool show, bool useLastDestroyed);
    void UpdateAnimation(const EnginePassenger& passenger);

private:
    Ref<Figure> _figure;
    /// Of the figure's recipe.
    std::vector<int> _maleStyles, _femaleStyles;
    Ref<LuggageObject> _luggage;
    std::optional<PassengerState> _currentPassengerState;
    bool _wearsEventClothes = false;
};

}  // namespace paxhaven
