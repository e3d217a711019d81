#pragma once

#include "ui/worlditems/elements/floating_element.h"

namespace paxhaven {

class Button;
class Image;
class Text;

/// A figure of a building that was just selected. It goes after a few seconds.
class UIElementGreyModeBubbleInfo final : public BuildableElement {
    REFLECTED(UIElementGreyModeBubbleInfo, BuildableElement);

public:
    static constexpr float InnerDisplayTimer = 3;

    static bool HasText(const Buildable& buildable);
    void SetContent(const Ref<Buildable>& buildable);

private:
    bool RefreshContent() override;

    Ref<Text> info;
    float _currentTimer = 0;
};

/// How much a building cleans or soils the floor around it.
class UIElementHygieneBubble final : public BuildableElement {
    REFLECTED(UIElementHygieneBubble, BuildableElement);

public:
    /// Negative for one that soils.
    static int ValueOf(const Buildable& buildable);

private:
    bool RefreshContent() override;

    Ref<Text> info;
};

/// A bouncing button, seen only from its building's side of the airport.
class BuildableButtonElement : public BuildableElement {
    REFLECTED(BuildableButtonElement, BuildableElement);

protected:
    virtual void OnTap() = 0;
    virtual bool IsNeeded() const = 0;

private:
    void OnCreate() final;
    bool RefreshContent() final;

    Ref<Button> imageButton;
};

class UIElementInaccessibleEquipment final : public BuildableButtonElement {
    REFLECTED(UIElementInaccessibleEquipment, BuildableButtonElement);

    void OnTap() override;
    bool IsNeeded() const override;
};

class UIElementShopTapToCollect final : public BuildableButtonElement {
    REFLECTED(UIElementShopTapToCollect, BuildableButtonElement);

    void OnTap() override;
    bool IsNeeded() const override;
};

class UIElementOutsideAoeWarning final : public BuildableElement {
    REFLECTED(UIElementOutsideAoeWarning, BuildableElement);

public:
    void SetContent(const Ref<Buildable>& buildable, Color color);

private:
    Ref<Image> image;
};

class UIElementBuidableClosed final : public BuildableElement {
    REFLECTED(UIElementBuidableClosed, BuildableElement);
};

class UIElementTruckNotAssigned final : public BuildableElement {
    REFLECTED(UIElementTruckNotAssigned, BuildableElement);
};

class UIElementFuelDepotStock final : public BuildableElement {
    REFLECTED(UIElementFuelDepotStock, BuildableElement);

    bool RefreshContent() override;

    Ref<Image> _fuelIcon;
    Ref<Text> _stockText;
};

/// How many depots reach a fuel station.
class UIElementFuelStationSupply final : public BuildableElement {
    REFLECTED(UIElementFuelStationSupply, BuildableElement);

public:
    void SetContent(const Ref<Buildable>& buildable, int amountOfSuppliers);

private:
    Ref<Image> image;
    Ref<Text> suppliersText;
};

}  // namespace paxhaven
