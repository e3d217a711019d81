#pragma once

#include "engine/animation/tween.h"
#include "engine/render/shader_property.h"

namespace paxhaven {

class Material;
class Renderer;

/// These change everything that is drawn with the material, which owns the tween.
Tween TweenFloat(const Ref<Material>& material, ShaderProperty property, float end, float duration);
Tween TweenColor(const Ref<Material>& material, ShaderProperty property, Color end, float duration);
/// These change one renderer, from its material's value if it has none of its own. The renderer owns the tween.
Tween TweenFloat(const Ref<Renderer>& renderer, ShaderProperty property, float end, float duration);
Tween TweenColor(const Ref<Renderer>& renderer, ShaderProperty property, Color end, float duration);

}  // namespace paxhaven
