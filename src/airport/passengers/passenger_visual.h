#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class EnginePassenger;
class Figure;
enum class PassengerState;

/// Dresses and poses a passenger's figure.
class PassengerVisual final : public Behaviour {
    REFLECTED(PassengerVisual, Behaviour);

public:
    /// The same passenger always looks the same. It has its bag for as long as the twin carries one.
    void GenerateVisual(const EnginePassenger& passenger);
    void UpdateAnimation(const EnginePassenger& passenger);

private:
    Ref<Figure> _figure;
    std::optional<PassengerState> _currentPassengerState;
};

}  // namespace paxhaven
