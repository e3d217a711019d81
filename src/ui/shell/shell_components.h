#pragma once

#include "engine/tasks/task.h"
#include "engine/ui/graphics/particle_graphic.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

class CanvasScaler;

/// Scales canvases by the screen's width when it is squarish, by its height when it is very wide, and else by both.
class ScreenScaleAdapterManager final : public Behaviour {
    REFLECTED(ScreenScaleAdapterManager, Behaviour);

public:
    static constexpr float AspectNormal = 1.5F;
    static constexpr float AspectWideScreen = 2.0F;

private:
    void OnCreate() override;

    std::vector<Ref<CanvasScaler>> _scalers;
};

/// Lets a rectangle inside the safe area reach over the unsafe margin on the right.
class OverrideSafeArea final : public UiBehaviour {
    REFLECTED(OverrideSafeArea, UiBehaviour);

    void OnStart() override;
};

/// Particles among the graphics of a canvas.
class UIParticleEffect final : public ParticleGraphic {
    REFLECTED(UIParticleEffect, ParticleGraphic);

public:
    void Show();
    void Hide();
    /// Plays it again, unless it loops or is still playing.
    void ShowOnce();
};

/// A behaviour that stays disabled, for a frame at least, until its condition holds.
class DelayedBehaviour : public Behaviour {
    REFLECTED(DelayedBehaviour, Behaviour);

protected:
    DelayedBehaviour() = default;
    virtual bool WaitCondition() const { return true; }
    virtual void DelayedStart() {}

private:
    void OnStart() final { StartWhenReady().AddTo(this); }
    Task<> StartWhenReady();
};

}  // namespace paxhaven
