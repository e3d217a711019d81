#pragma once

#include "airport/buildables/buildable.h"
#include "airport/builder/selection/action_button_info.h"
#include "ui/equipmentpopups/framework/popup_bindings.h"

namespace paxhaven {

class BuildablePopupInfo;
class Canvas;
class PopupInfoUpgrade;
class Upgrade;

/// A page that is told when it comes into sight. It sits on the object of the page's canvas.
class EquipmentPopupInfoTab : public Component {
    REFLECTED(EquipmentPopupInfoTab, Component);

public:
    virtual void Open(const Ref<Buildable>& buildable) = 0;
    void Close() { _bindings.Clear(); }

protected:
    /// A page torn down with its scene, as the airport is left, reads nothing in the frame that remains.
    void OnDestroy() override { _bindings.Clear(); }

    PopupBindings _bindings;
};

/// The pages of the information popup for one kind of buildable. A kind derives from DetailPopupInfo.
class DetailPopupInfoBase : public Component {
    REFLECTED(DetailPopupInfoBase, Component);

public:
    virtual bool Shows(const Ref<Buildable>&) const { return false; }
    /// Hide the last one first.
    void Display(const Ref<Buildable>& buildable);
    /// Also unselects the buildable.
    void Hide();

    bool HasPage(BuildableInfoPopupTab tab) const { return static_cast<bool>(Page(tab)); }
    virtual bool IsPageAvailable(BuildableInfoPopupTab tab) const { return HasPage(tab); }
    void OpenPage(BuildableInfoPopupTab tab);
    bool DisplayMainInformationOnDetails() const { return _displayMainInformationInDetails; }

protected:
    /// Fills the pages. What it binds ends by itself when they are hidden, or destroyed with their scene.
    virtual void Initialize() {}
    void OnDestroy() override { _bindings.Clear(); }
    virtual void OnHidden() {}
    void CreateUpgrade(Upgrade& upgrade);
    BuildablePopupInfo& Header() const;

    Ref<Buildable> _buildable;
    PopupBindings _bindings;

private:
    const Ref<Canvas>& Page(BuildableInfoPopupTab tab) const;
    void ClosePages();

    Ref<Canvas> _canvas, _generalCanvas, _upgradeCanvas, _servicesCanvas, _parkingCanvas;
    Ref<SceneObject> _upgradeLayout;
    Ref<PopupInfoUpgrade> _upgradeElement;
    bool _displayMainInformationInDetails = true;

    std::vector<Ref<PopupInfoUpgrade>> _upgrades;
};

template <class Kind, class Base = DetailPopupInfoBase>
class DetailPopupInfo : public Base {
public:
    bool Shows(const Ref<Buildable>& buildable) const final { return static_cast<bool>(buildable.As<Kind>()); }

protected:
    Ref<Kind> Shown() const { return this->_buildable.template As<Kind>(); }
};

}  // namespace paxhaven
