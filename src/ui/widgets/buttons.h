#pragma once

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/ui/controls/button.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

class NotificationBadgeView;
class ScreenStack;

/// A click on the Button of its object runs a callback, which says whether it was accepted.
class BooleanButton final : public Behaviour {
    REFLECTED(BooleanButton, Behaviour);

public:
    Ref<Button> GetButton() const { return GetComponent<Button>(); }
    void SetCallback(Function<bool()> callback) { _callback = std::move(callback); }
    /// The callback's answers.
    Observable<bool> OnClick() const { return _onClick; }

private:
    void OnEnable() override;

    Function<bool()> _callback;
    Subject<bool> _onClick;
};

/// Base of a button that listens, and follows whether it may be clicked, while it is enabled.
class ObservableButton : public Behaviour {
    REFLECTED(ObservableButton, Behaviour);

public:
    Ref<Button> GetButton() const { return GetComponent<Button>(); }

protected:
    /// An override calls this.
    void OnEnable() override;
    virtual void OnClick() = 0;
    virtual Observable<bool> ObserveCanClick() { return Observable<bool>::Return(true); }
    virtual void SetInteractable(bool interactable) { GetButton()->SetInteractable(interactable); }
};

class ObservableButtonCloseLayer : public ObservableButton {
    REFLECTED(ObservableButtonCloseLayer, ObservableButton);

protected:
    ObservableButtonCloseLayer() = default;
    void OnClick() override { CloseAll(_layerToClose); }
    /// Closes the screens whose layer has no bit outside this one.
    void CloseAll(ScreenLayer layer);

private:
    Ref<ScreenStack> _screenStack;
    ScreenLayer _layerToClose = ScreenLayer::Window;
};

class ObservableButtonCooldown : public ObservableButton {
    REFLECTED(ObservableButtonCooldown, ObservableButton);

protected:
    void OnClick() override;

private:
    float _cooldownDuration = 1;
};

/// Gathers the conditions of several parties, each under an id of its own.
struct IBaseStateHolder {
    virtual ~IBaseStateHolder() = default;
    virtual void Register(const std::string& id, bool value) = 0;
    virtual void Unregister(const std::string& id) = 0;
};

/// Its Button is interactable while every condition holds. While a tutorial runs, it waits for its end to act.
class ButtonInteractableHolder final : public Behaviour, public IBaseStateHolder {
    REFLECTED(ButtonInteractableHolder, Behaviour);

public:
    void Register(const std::string& id, bool value) override;
    void Unregister(const std::string& id) override;

private:
    void OnCreate() override;
    void Apply();

    bool _affectsNotification = false;
    Ref<NotificationBadgeView> _notificationBadgeView;
    std::map<std::string, bool> _buttonVisibilityConditions;
    Subject<> _changed;
};

/// Feeds one condition to the nearest IBaseStateHolder for as long as it lives.
class BaseVisibilitySetter : public Behaviour {
    REFLECTED(BaseVisibilitySetter, Behaviour);

protected:
    void OnStart() override;
    virtual Observable<bool> ObserveStateChanged() = 0;
};

/// Destroys its object as soon as that is disabled: a copy that only lives while it shows.
class DestroyOnDisable final : public Behaviour {
    REFLECTED(DestroyOnDisable, Behaviour);

    void OnDisable() override;
};

}  // namespace paxhaven
