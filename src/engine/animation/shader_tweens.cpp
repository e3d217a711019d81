/*
 * Makes tweens that drive one shader value of a material or a renderer. Each builds a getter and a
 * setter that capture the target and the property, and hands them to Tween::To with the target as
 * owner.
 */
#include "engine/animation/shader_tweens.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace paxhaven {
namespace {

const ShaderValues& SourceOf(const Renderer& renderer, ShaderProperty property) {
    // The renderer's own value goes first. Its values also serve when it has no material, so there
    // is always something to refer to.
    const bool inherits = renderer.GetMaterial() && !renderer.Values().Has(property);
    return inherits ? renderer.GetMaterial()->Values() : renderer.Values();
}

}  // namespace

Tween TweenFloat(const Ref<Material>& material, ShaderProperty property, float end, float duration) {
    const auto get = [=] { return material->Values().GetFloat(property); };
    const auto set = [=](float value) { material->Values().SetFloat(property, value); };
    return Tween::To(material, get, set, end, duration);
}

Tween TweenColor(const Ref<Material>& material, ShaderProperty property, Color end, float duration) {
    const auto get = [=] { return material->Values().GetColor(property); };
    const auto set = [=](Color value) { material->Values().SetColor(property, value); };
    return Tween::To(material, get, set, end, duration);
}

Tween TweenFloat(const Ref<Renderer>& renderer, ShaderProperty property, float end, float duration) {
    // The source is chosen again at each call: once the setter has run, the renderer has a value
    // of its own and the material's is no longer read.
    const auto get = [=] { return SourceOf(*renderer, property).GetFloat(property); };
    const auto set = [=](float value) { renderer->Values().SetFloat(property, value); };
    return Tween::To(renderer, get, set, end, duration);
}

Tween TweenColor(const Ref<Renderer>& renderer, ShaderProperty property, Color end, float duration) {
    const auto get = [=] { return SourceOf(*renderer, property).GetColor(property); };
    // Writes to the renderer's own values only, so other users of the material keep their colour.
    const auto set = [=](Color value) { renderer->Values().SetColor(property, value); };
    return Tween::To(renderer, get, set, end, duration);
}

}  // namespace paxhaven
