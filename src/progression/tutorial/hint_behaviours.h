#pragma once

#include "engine/core/subscription.h"
#include "engine/scene/behaviour.h"
#include "progression/tutorial/ftue_controller.h"

namespace paxhaven {

class FunnelUIComponent;
class FTUEArrowFrame;
class FTUEHighlight;

ENUM(ShowHintBehaviourType, None, Highlight, Arrow, RadarWaves);

struct BehaviourMetaData;

/// How a hint action points at its element.
struct ActionBehaviourInfo {
    REFLECTED(ActionBehaviourInfo);

    /// What its kind makes of the options below: an option that the kind does not use is ignored.
    const BehaviourMetaData& GetMetadata() const;
    bool CanAnimate() const;
    bool CanFocus() const;
    bool HasDirection() const;

    ShowHintBehaviourType type{};
    /// Seconds.
    float delayDuration = 0;
    bool animate = true;
    paxhaven::Direction direction{};
    bool focus = true;
};

/// Which options of a hint the kind uses, and the component that shows it.
struct BehaviourMetaData {
    ShowHintBehaviourType behaviour{};
    const ComponentClass* component = nullptr;
    bool hasDirection = false, canAnimate = false, canFocus = false;
};

struct FTUEBehaviourUtils {
    static const BehaviourMetaData& GetInfo(ShowHintBehaviourType type);
};

/// Added to a tutorial's element while its hint is on, one for each way of pointing at it.
class FTUEShowHintBehaviour : public Behaviour {
    REFLECTED(FTUEShowHintBehaviour, Behaviour);

public:
    void Bind(const ActionBehaviourInfo& info);
    /// Does nothing while the element's canvas is disabled.
    void Trigger(const Ref<FunnelUIComponent>& target);
    /// Takes the hint away and destroys the component.
    void Kill();

    bool Animate = false;
    float DelayDuration = 0;
    paxhaven::Direction Direction{};
    bool Focus = false;

protected:
    FTUEShowHintBehaviour() = default;
    virtual void ExecuteBehaviour(const Ref<FunnelUIComponent>& target) = 0;
    virtual void Clear() = 0;

private:
    /// The overlay is told of a target that does not show yet, until it does or the hint goes.
    void AwaitTarget(const Ref<FunnelUIComponent>& target);
    void StopAwaitingTarget();

    Subscription disposable;
    Ref<SceneObject> awaited;
};

class FTUEShowHintHighlightBehaviour final : public FTUEShowHintBehaviour {
    REFLECTED(FTUEShowHintHighlightBehaviour, FTUEShowHintBehaviour);

    void ExecuteBehaviour(const Ref<FunnelUIComponent>& target) override;
    void Clear() override;

    Ref<FTUEHighlight> highlightInstance;
};

class FTUEShowHintArrowBehaviour final : public FTUEShowHintBehaviour {
    REFLECTED(FTUEShowHintArrowBehaviour, FTUEShowHintBehaviour);

    void ExecuteBehaviour(const Ref<FunnelUIComponent>& target) override;
    void Clear() override;

    Ref<FTUEArrowFrame> arrowFrameInstance;
    Ref<RectTransform> rectTransform;
};

class FTUEShowHintRadarWaveBehaviour final : public FTUEShowHintBehaviour {
    REFLECTED(FTUEShowHintRadarWaveBehaviour, FTUEShowHintBehaviour);

    void ExecuteBehaviour(const Ref<FunnelUIComponent>& target) override;
    void Clear() override;
};

}  // namespace paxhaven
