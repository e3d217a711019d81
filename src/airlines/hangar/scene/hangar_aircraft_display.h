#pragma once

#include <map>

#include "airlines/hangar/hangar_selection.h"
#include "airport/hangar/plane_hangar_aircraft_instantiator.h"
#include "engine/art/model_parameters.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class AircraftAnimatorManager;
class AircraftLiveryModelDisplayer;
class AircraftVisual;
class Button;
class CompositeScreenElement;
class LiveryHDTexture;
class PlaneHangarCameraController;
class RectTransform;
class ScreenElement;

/// Puts the selected aircraft model on the hangar's stand, one at a time. While the stand screen shows a model of its
/// own (`PlaneHangarAircraftInstantiator`), this one's aircraft is put away, so that one aircraft stands there.
class AircraftInstantiator final : public Behaviour {
    REFLECTED(AircraftInstantiator, Behaviour);

public:
    void RefreshSelectedAircraft(const Ref<AircraftModel>& model);
    void Clear();
    void Instantiate(const AircraftModel& model);
    /// The aircraft that it shows, put away or not.
    const Ref<SceneObject>& CurrentDisplayedModel() const { return _currentDisplayedModel; }

private:
    void OnCreate() override;
    bool StandScreenShowsItsOwn() const { return _standModel && _standModel->Value(); }

    Ref<ScreenElement> _hangarScreen;
    Ref<SelectedAircraftModel> _selectedAircraftModel;
    Ref<SelectedAircraft> _selectedAircraft;
    Ref<Transform> _aircraftPosition;
    Ref<PlaneHangarCameraController> _planeHangarCameraController;
    Ref<AircraftLiveryModelDisplayer> _aircraftLiveryModelDisplayer;
    Ref<AircraftModelReactiveVariable> _standModel;
    Ref<SceneObject> _currentDisplayedModel;
};

/// Paints the aircraft on the stand in the selected livery: its standard paint at once, then its close-up paint,
/// which is fetched one livery at a time and kept until the hangar closes.
class AircraftLiveryModelDisplayer final : public Behaviour {
    REFLECTED(AircraftLiveryModelDisplayer, Behaviour);

public:
    void SetDisplayModel(const Ref<AircraftModelView>& view);
    void SetDisplayModelSkin(const Ref<Livery>& livery);
    void SetLiveryTexture(const Ref<Livery>& livery, const ModelParameters& paint);
    void ReleaseAllTextures();
    void RevealAnimation() const;
    /// The close-up paints held, by livery id.
    int CachedTextureCount() const { return static_cast<int>(_liveryHDTextureDictionary.size()); }
    /// What the aircraft on the stand wears, if one stands there.
    Ref<Livery> WornLivery() const;

private:
    void OnCreate() override;
    void OnHDTextureLoaded(const Ref<Livery>& livery, const Ref<LiveryHDTexture>& texture);

    Ref<SelectedAircraftModel> _selectedAircraftModel;
    Ref<SelectedLivery> _selectedLivery;
    Ref<CompositeScreenElement> _hangarCompositeScreen;
    std::map<std::string, Ref<LiveryHDTexture>> _liveryHDTextureDictionary;
    Ref<AircraftVisual> _aircraftVisual;
    Ref<AircraftAnimatorManager> _animator;
    bool _applyingHdTexture = false;
    Subscription _hdLoad;
    /// The livery last asked for: a close-up that arrives later paints only that one.
    Ref<Livery> _wantedLivery;
};

/// Slides the panels of a hangar screen in each time it shows.
class HangarScreenAnimation : public Behaviour {
    REFLECTED(HangarScreenAnimation, Behaviour);

public:
    static constexpr float Duration = 0.35F;

    void PlayAnimation();

protected:
    /// A panel, and where it starts from: NaN keeps that coordinate of its open position.
    struct Slide {
        Ref<RectTransform> rect;
        Vector2 from;
    };
    virtual std::vector<Slide> Slides() const = 0;
    virtual const Ref<ScreenElement>& Screen() const = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<Vector2> _openPositions;
};

class AircraftHangarScreenAnimation final : public HangarScreenAnimation {
    REFLECTED(AircraftHangarScreenAnimation, HangarScreenAnimation);

    std::vector<Slide> Slides() const override {
        return {{_liveryButtonRect, {NAN, -210}},
                {_aircraftListRect, {NAN, -440}},
                {_aircraftInfoRect, {510, NAN}},
                {_aircraftFilterRect, {-110, NAN}}};
    }
    const Ref<ScreenElement>& Screen() const override { return _hangarScreenElement; }

    Ref<ScreenElement> _hangarScreenElement;
    Ref<RectTransform> _liveryButtonRect, _aircraftListRect, _aircraftInfoRect, _aircraftFilterRect;
};

class AircraftLiveryScreenAnimation final : public HangarScreenAnimation {
    REFLECTED(AircraftLiveryScreenAnimation, HangarScreenAnimation);

    std::vector<Slide> Slides() const override {
        return {{_liveryRect, {500, NAN}}, {_airlineRect, {670, NAN}}, {_screenshotButtonRect, {NAN, 300}}};
    }
    const Ref<ScreenElement>& Screen() const override { return _aircraftLiveryScreenElement; }

    Ref<ScreenElement> _aircraftLiveryScreenElement;
    Ref<RectTransform> _liveryRect, _airlineRect, _screenshotButtonRect;
};

/// A photograph of a model is only for one that the player has.
class PlaneHangarScreenshotButton final : public Behaviour {
    REFLECTED(PlaneHangarScreenshotButton, Behaviour);

public:
    void SetButtonInteractable(bool interactable) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<SelectedAircraft> _selectedAircraft;
    Ref<Button> _screenshotButton;
};

/// From the aircraft to its liveries; usable while some airline here flies the model.
class SwitchAircraftToLiveryButton final : public BaseButton {
    REFLECTED(SwitchAircraftToLiveryButton, BaseButton);

public:
    void SetButtonInteractable(bool interactable) const;

private:
    void OnEnable() override;
    void OnClick() override;
    void SwitchAircraftToLivery() const;

    Ref<ScreenElement> _liveryScreenElement;
};

class SwitchLiveryToAircraftButton final : public BaseButton {
    REFLECTED(SwitchLiveryToAircraftButton, BaseButton);

    void OnClick() override;
    void SwitchLiveryToAircraft();

    Ref<ScreenElement> _hangarScreenElement;
};

}  // namespace paxhaven
