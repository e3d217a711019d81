#pragma once

#include <string>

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
    std::int64_t _filledFrame = -1;
};

/// How much a building cleans or soils the floor around it. The figure is the same size either way, so the glyph
/// beside it, as well as its colour, tells a bin's cleaning from a kiosk's dirt.
class UIElementHygieneBubble final : public BuildableElement {
    REFLECTED(UIElementHygieneBubble, BuildableElement);

public:
    /// Negative for one that soils.
    static int ValueOf(const Buildable& buildable);

private:
    bool RefreshContent() override;

    Ref<Text> info;
    Ref<Image> _icon;
    std::string _cleaningIcon, _soilingIcon;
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
    Vector2 BounceReach() const final;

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
    /// It stands above its station's own top, as seen, and where it would lie on a taller building beside it, as the
    /// tower's base behind the station, it rises clear of that building's model if no more than its own height does
    /// it: it reads as the station's, not as a label of the other.
    float Lift(const Rect& onPoint) const override;

    Ref<Image> image;
    Ref<Text> suppliersText;
    /// The last lift found, kept while the camera and its place on the screen stay as they were, for a few frames.
    struct Lifted {
        Rect onPoint;
        Vector3 eye;
        Quaternion turn;
        std::int64_t frame = -1;
        float lift = 0;
    };
    mutable Lifted _lifted;
};

}  // namespace paxhaven
