#pragma once

#include "app/config/server_updatable_config.h"
#include "engine/animation/animation_curve.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Material;
class Sprite;
class PinModel;
class PinPreferenceView;

struct PinClick {
    int flowId;
    std::string path, targetId;
};

/// Every tap of a pin, for whoever listens: the analytics and the tutorial's triggers.
class PinClickedEvents final : public ServerUpdatableConfig {
    REFLECTED(PinClickedEvents, ServerUpdatableConfig);

public:
    void OnClickedPin(int flowId, const std::string& path, const std::string& targetId) {
        clickedPinSubject.OnNext({flowId, path, targetId});
    }
    Observable<PinClick> ClickedPinObservable() const { return clickedPinSubject; }

private:
    Subject<PinClick> clickedPinSubject;
};

/// The pin's icon.
class PinIconView final : public Behaviour {
    REFLECTED(PinIconView, Behaviour);

public:
    void SetIcon(const Ref<Sprite>& sprite);

private:
    void OnEnable() override;
    Ref<Image> image;
};

/// The pin's colour, which says how grave it is.
class PinMaterialView final : public Behaviour {
    REFLECTED(PinMaterialView, Behaviour);

public:
    void SetMaterial(const Ref<Material>& material);

private:
    void OnEnable() override;
    Ref<Image> image;
};

class PinClickedEventHandler final : public Behaviour {
    REFLECTED(PinClickedEventHandler, Behaviour);

    void OnEnable() override;

    Ref<Button> button;
    Ref<PinClickedEvents> events;
};

/// Runs the pin's action; the pin takes touches only while it has one and the builder is not moving buildings.
class PinActionView final : public Behaviour {
    REFLECTED(PinActionView, Behaviour);

public:
    void SetGraphicRaycaster(bool active);

private:
    void OnEnable() override;

    Ref<Button> button;
    Ref<Canvas> raycaster;
};

/// Shows the pin while it has a model, outside, and no funnel runs.
class PinEnablerView final : public Behaviour {
    REFLECTED(PinEnablerView, Behaviour);

public:
    void SetActiveView(bool active);

private:
    void OnEnable() override;
    Ref<SceneObject> view;
    std::optional<bool> _shown;
};

/// Shows the pin while the pins are unfolded.
class PinPreferenceView final : public Behaviour {
    REFLECTED(PinPreferenceView, Behaviour);

public:
    void SetActiveView(bool active);
    const Ref<SceneObject>& View() const { return view; }

private:
    void OnEnable() override;
    Ref<SceneObject> view;
};

/// Its object is active while the pins are folded away.
class DisableWhenPinIsHidden final : public Behaviour {
    REFLECTED(DisableWhenPinIsHidden, Behaviour);
    void OnCreate() override;
};

class DisableWhenInExterior final : public Behaviour {
    REFLECTED(DisableWhenInExterior, Behaviour);
    void OnCreate() override;
};

class DisableWhenInInterior final : public Behaviour {
    REFLECTED(DisableWhenInInterior, Behaviour);
    void OnCreate() override;
};

class DisableButtonInteractionInFunnel final : public Behaviour {
    REFLECTED(DisableButtonInteractionInFunnel, Behaviour);
    void OnCreate() override;
};

class DisableCanvasGroupInFunnel final : public Behaviour {
    REFLECTED(DisableCanvasGroupInFunnel, Behaviour);
    void OnCreate() override;
};

/// Keeps overlapping pins in a steady order: the lowest on the screen in front.
class DynamicSortingBehaviour final : public Behaviour {
    REFLECTED(DynamicSortingBehaviour, Behaviour);

public:
    float Y() const;
    void SetDepth(int depth);

private:
    void OnEnable() override;
    void OnDisable() override;
    Ref<Canvas> canvas;
};

class DynamicSortingManager final : public Behaviour {
    REFLECTED(DynamicSortingManager, Behaviour);

public:
    static constexpr float deltaPerRefresh = 0.2f;
    static Ref<DynamicSortingManager> Instance();

    void Register(const Ref<DynamicSortingBehaviour>& behaviour);
    void Unregister(const Ref<DynamicSortingBehaviour>& behaviour);
    void Refresh();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    int minDepth = 0;
    std::vector<Ref<DynamicSortingBehaviour>> components;
    float timeSinceLastRefresh = 0;
};

/// Flies a pin into the fold button, or out of it.
class PinTranslation final : public Behaviour {
    REFLECTED(PinTranslation, Behaviour);

public:
    void StartAnimation(Vector3 fromPosition, const Ref<paxhaven::Transform>& target, float fromScale, float toScale,
                        Action onStartAnimation, Action onEndAnimation, bool isOut);
    void EndAnimation();
    void Animate(float time01);
    void SetPosition(float x, float y);
    void SetScale(float scale);
    bool IsStarted() const { return started; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vector2 offset;
    AnimationCurve curveX, curveY, curveScale;
    Vector2 durationInRange{0.3f, 0.5f}, durationOutRange{0.3f, 0.5f};
    bool started = false;
    Vector3 fromPosition;
    Ref<paxhaven::Transform> target;
    float time = 0, duration = 0;
    Action onEndAnimation;
    float fromScale = 1, toScale = 1;
    bool withOffset = false;
};

/// The pins that can fly, and their flights in and out of the fold button.
class PinAnimationManager {
public:
    static PinAnimationManager& Instance();

    void Register(const Ref<PinTranslation>& translation);
    void UnRegister(const Ref<PinTranslation>& translation);
    bool IsEmpty() const { return animations.empty(); }
    void StartAnimationToHide();
    void StartAnimationToShow();

private:
    std::vector<Ref<PinTranslation>> animations;
};

}  // namespace paxhaven
