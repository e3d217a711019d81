#pragma once

#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {

class ScreenElement;

/// Hears every model that is stored in a popup's variable, from its start on.
class GenericPopupListener : public Behaviour {
    REFLECTED(GenericPopupListener, Behaviour);

protected:
    void OnStart() override;
    virtual void OnModelReceived(const GenericPopupBaseModel& model) = 0;

    /// A part of a popup may leave it to the GenericPopup above.
    Ref<GenericPopupModelReactiveVariable> _model;
};

/// Lives outside the popup, and opens its screen when a model is stored.
class GenericPopupOpener final : public GenericPopupListener {
    REFLECTED(GenericPopupOpener, GenericPopupListener);

    void OnStart() override;
    void OnModelReceived(const GenericPopupBaseModel& model) override;

    Ref<ScreenElement> _screenElement;
    ScreenLayer _screenLayer = ScreenLayer::Popup;
};

/// The root of a popup's prefab: it closes the screen when the variable is emptied.
class GenericPopup : public Behaviour {
    REFLECTED(GenericPopup, Behaviour);

public:
    const Ref<GenericPopupModelReactiveVariable>& Model() const { return _model; }

protected:
    void OnCreate() override;

private:
    Ref<ScreenElement> _screenElement;
    Ref<GenericPopupModelReactiveVariable> _model;
};

}  // namespace paxhaven
