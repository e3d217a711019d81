/*
 * Dresses and poses a passenger on one MeshRenderer. The setters store what is wanted and pass it
 * on: Dress picks the mesh and the paints and ends with Pose, which writes the stance into the
 * same renderer's values. Before creation they only store, and OnCreate then applies it all.
 */
#include "engine/art/figure.h"

#include "engine/art/model.h"
#include "engine/art/recipe/scope.h"
#include "engine/assets/assets.h"
#include "engine/render/figure_pose.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {
namespace {

constexpr std::string_view kRecipe = "art/figures/passenger";
constexpr int kStyles = 6;
/// The palette's lists, in the order of the paint slots.
constexpr std::string_view kWardrobe[kPaintSlots] = {"shirts", "trousers", "skins", "hairs"};

/// A person's own choice for one trait, unrelated to their other choices.
int Choice(int person, int trait) {
    // Each pair of person and trait gets a number of its own: with four slots, person 7 and trait
    // 2 give 37. The remainder keeps it small enough for a float to hold exactly; people 100,003
    // apart look alike.
    return static_cast<int>(Scatter(static_cast<float>(person % 100'003 * (kPaintSlots + 1) + trait)) * 1000);
}

FigurePose PoseOf(FigureStance stance, bool hasLuggage) {
    switch (stance) {
        case FigureStance::Idle: return FigurePose::Idle;
        case FigureStance::Walking: return hasLuggage ? FigurePose::WalkingWithLuggage : FigurePose::Walking;
        case FigureStance::Action: return FigurePose::Action;
        case FigureStance::Sitting: return FigurePose::Sitting;
        case FigureStance::Typing: return FigurePose::Typing;
    }
    return FigurePose::Idle;
}

}  // namespace

REFLECT(Figure, _person, _hasLuggage, _stance, _pace);

void Figure::SetPerson(int number) {
    _person = number;
    _clothes.reset();
    Dress();
}

void Figure::SetClothes(int style, const Color& shirt, const Color& trousers) {
    _clothes = {style, shirt, trousers};
    Dress();
}

void Figure::SetHasLuggage(bool hasLuggage) {
    // Luggage changes the mesh as well as the pose, so Pose alone would not do.
    if (std::exchange(_hasLuggage, hasLuggage) != hasLuggage) Dress();
}

void Figure::SetStance(FigureStance stance, float pace) {
    _stance = stance;
    _pace = pace;
    Pose();
}

void Figure::OnCreate() {
    Dress();
}

void Figure::Dress() {
    if (!IsCreated()) return;
    const int person = _person.value_or(static_cast<int>(InstanceId()));
    // Figures with the same style and luggage get the same model, and so share its mesh.
    const Ref<Model> model = Assets::Load<Model>(kRecipe)->With(
        {{"painted", "1"},
         {"style", std::to_string(_clothes ? _clothes->style : Choice(person, 0) % kStyles)},
         {"luggage", _hasLuggage ? "1" : "0"}});
    const Ref<MeshRenderer> renderer = GetSceneObject().GetOrAddComponent<MeshRenderer>();
    renderer->SetMesh(model->Parts().front().solid);
    // Trait 0 is the style, so the slots, counted from 1, serve as the other traits.
    for (int slot = 1; slot <= kPaintSlots; ++slot)
        renderer->Values().SetPaint(slot,
                                    PaletteColor(fmt::format("{}({})", kWardrobe[slot - 1], Choice(person, slot))));
    // Has to follow the loop, which paints these two slots as well; skin and hair stay the
    // person's own.
    if (_clothes) {
        renderer->Values().SetPaint(1, _clothes->shirt);
        renderer->Values().SetPaint(2, _clothes->trousers);
    }
    Pose();
}

void Figure::Pose() {
    if (IsCreated()) SetFigurePose(GetComponent<MeshRenderer>()->Values(), PoseOf(_stance, _hasLuggage), _pace);
}

}  // namespace paxhaven
