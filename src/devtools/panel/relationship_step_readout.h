#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

/// The relationship of the airline whose short id is typed, and the step of its rewards that it has reached.
class RelationshipStepReadout final : public Behaviour {
    REFLECTED(RelationshipStepReadout, Behaviour);

public:
    /// Such as "180 points: step 3 of 10, from 150".
    static std::string Describe(int relationship);

private:
    void Update() override;

    Ref<InputField> _airlineInput;
    Ref<Text> _text;
};

}  // namespace paxhaven
