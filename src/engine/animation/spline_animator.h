#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class SplineContainer;

/// Carries its object along a spline at an even speed.
class SplineAnimator final : public Behaviour {
    REFLECTED(SplineAnimator, Behaviour);

public:
    void Play() { _playing = true; }
    void Pause() { _playing = false; }
    bool IsPlaying() const { return _playing; }

    /// The share of the spline that lies behind it when its time is 0.
    float StartOffset() const { return _startOffset; }
    /// From 0 to 1 in one pass.
    float NormalizedTime() const { return _time; }
    void SetNormalizedTime(float time);

    void CheckContent(ContentCheck& check) const override;

private:
    void Update() override;

    Ref<SplineContainer> _container;
    float _duration = 1;
    float _startOffset = 0;
    bool _loop = true;
    bool _facesForward = true;
    bool _playing = true;
    float _time = 0;
};

}  // namespace paxhaven
