#pragma once

#include "engine/ui/graphics/graphic.h"

namespace paxhaven {

class ParticleSystem;
class Sprite;

/// Draws the particle system of its object among the graphics of a canvas, on unscaled time and in the canvas's units.
/// With no sprite the particles are round dots.
class ParticleGraphic : public Graphic {
    REFLECTED(ParticleGraphic, Graphic);

public:
    ParticleGraphic() : Graphic(false) {}

    Ref<ParticleSystem> System() const;
    const Ref<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Ref<Sprite>& sprite) { ChangeLook(_sprite, sprite); }

    void CheckContent(ContentCheck& check) const override;

protected:
    void OnEnable() override;
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    void LateUpdate() override;

    Ref<Sprite> _sprite;
    bool _hasDrawnParticles = false;
};

}  // namespace paxhaven
