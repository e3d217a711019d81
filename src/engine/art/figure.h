#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace paxhaven {

ENUM(FigureStance, Idle, Walking, Action, Sitting, Typing);

/// A passenger at its object, drawn by one MeshRenderer. Clothes, hair and skin are paint on a few shared meshes, so
/// a crowd of any size takes a dozen draws.
class Figure final : public Component {
    REFLECTED(Figure, Component);

public:
    /// The same number always gives the same person.
    void SetPerson(int number);
    /// In place of the person's own choice, until the next SetPerson. `style` is the recipe's.
    void SetClothes(int style, const Color& shirt, const Color& trousers);
    /// It holds its right arm back for a bag, which is an object of its own.
    void SetHasLuggage(bool hasLuggage);
    /// `pace` is how fast the legs go; at 1 they suit a stroll.
    void SetStance(FigureStance stance, float pace = 1);

private:
    struct Clothes {
        int style;
        Color shirt, trousers;
    };

    void OnCreate() override;
    void Dress();
    void Pose();

    /// Without one, each figure is somebody else.
    std::optional<int> _person;
    std::optional<Clothes> _clothes;
    bool _hasLuggage = false;
    FigureStance _stance = FigureStance::Idle;
    float _pace = 1;
};

}  // namespace paxhaven
