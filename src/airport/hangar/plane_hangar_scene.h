#pragma once

#include <optional>
#include <string>

#include "app/config/aircraft/haul_type.h"
#include "engine/reactive/reactive_property.h"
#include "foundation/core/behaviour_singleton.h"
#include "foundation/reactive/variables/reactive_collection_variable.h"
#include "foundation/reactive/variables/reactive_variable.h"
#include "foundation/reactive/variables/value_assets.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class AircraftModel;
class Airline;
class CompositeScreenElement;
struct DownloadStatus;
class Image;
class Livery;
class ScreenElement;
class Sprite;
class Text;
class WindowConfig;

template <class T>
class SelectedItem;

/// The hauls that the hangar's aircraft list shows.
using HaulTypeReactiveListVariable = ReactiveListVariable<HaulType>;
/// The livery that the hangar's stand shows.
using AircraftLiveryReactiveVariable = ReactiveVariable<Ref<Livery>>;

/// The way into the plane hangar, a scene of its own beside the airport. The first visit fetches the liveries'
/// close-up paint when the device lacks it and loads the scene; the airport is switched off while a hangar screen is
/// in the stack.
class PlaneHangarScene final : public BehaviourSingleton<PlaneHangarScene> {
    REFLECTED(PlaneHangarScene, BehaviourSingleton);

public:
    static constexpr char SceneName[] = "PlaneHangarScene";
    static constexpr char LiveryLabel[] = "LiveryHDTexture";

    /// Opens the screen at once when the scene is there, and gives nothing; else a stream that fetches, loads and
    /// opens it once subscribed.
    std::optional<Observable<Unit>> LoadScene(const Ref<ScreenElement>& screen);
    /// False at once while the player's level keeps the hangar locked; else true once its screen is open.
    Observable<bool> LoadHangarScene();
    /// Nothing while a livery screen is open.
    std::optional<Observable<Unit>> RedirectToHangarAircraft(const Ref<AircraftModel>& model);
    /// Also gives the livery to its airline's aircraft of that model.
    std::optional<Observable<Unit>> RedirectToHangarLivery(const Ref<Livery>& livery);
    /// For the hangar's own tabs: the scene must be there.
    static void OpenHangarScreen(const Ref<ScreenElement>& screen);

    /// The scene has loaded and settled: the hangar's camera takes input only then.
    bool ReadyForInput() const { return _readyForInput; }
    /// The close-up paint is on the device, or could not be fetched.
    static ReactiveProperty<bool>& ContentDownloaded();
    /// The loading overlay's line for a download under way: "Fetching (1,234.56/2,000.00Mb)".
    static std::string DownloadText(const DownloadStatus& status);

private:
    void OnDestroy() override;

    void LoadRemoteLiveries();
    void FinishDownload();
    Observable<Unit> LoadNewScene(const Ref<ScreenElement>& screen);
    static void OnSceneLoaded(const Ref<ScreenElement>& screen);
    void OnSceneLoadedFirst(const Ref<ScreenElement>& screen);
    void SetHangarShown(bool shown);

    Ref<CompositeScreenElement> _hangarComposite, _liveryHangarComposite;
    Ref<ScreenElement> _hangarScreenElement, _airlineLiveryScreenElement;
    Ref<WindowConfig> _hangarWindowConfig;
    Ref<SelectedItem<Ref<AircraftModel>>> _selectedAircraft;
    Ref<SelectedItem<Ref<Airline>>> _selectedAirline;
    Ref<SelectedItem<Ref<Livery>>> _selectedLivery;
    bool _readyForInput = false;
    bool _downloading = false;
    Subscription _download, _inStack;
};

/// The figures of the model that the hangar shows.
class PlaneHangarAircraftDetailsView final : public Behaviour {
    REFLECTED(PlaneHangarAircraftDetailsView, Behaviour);

    void OnEnable() override;
    void Refresh(const AircraftModel& model) const;

    Ref<Text> _descriptionText, _speedText, _rangeText, _capacityText, _altitudeText;
    Ref<SelectedItem<Ref<AircraftModel>>> _selectedAircraft;
};

/// The mechanics who wander about the hangar's floor.
class PlaneHangarEmployeesHandler final : public Behaviour {
    REFLECTED(PlaneHangarEmployeesHandler, Behaviour);

    void OnStart() override;

    Ref<SceneObject> _hangarEmployeeTemplate;
};

/// Walks straight to a spot of the floor, then picks another.
class PlaneHangarEmployeeBehavior final : public Behaviour {
    REFLECTED(PlaneHangarEmployeeBehavior, Behaviour);

public:
    static constexpr float Speed = 4;

private:
    void OnStart() override { PickDestination(); }
    void Update() override;
    void PickDestination();

    Vector3 _destination{};
    bool _hasDestination = false;
};

/// The hangar lights itself: its own sun is only for the editor.
class PlaneHangarLightHandler final : public Behaviour {
    REFLECTED(PlaneHangarLightHandler, Behaviour);

    void OnStart() override;

    Ref<SceneObject> _hangarDirectionalLight;
};

/// Opens the hangar from the airport.
class OpenPlaneHangarButton final : public BaseButton {
    REFLECTED(OpenPlaneHangarButton, BaseButton);

    void OnClick() override;

    Ref<ScreenElement> _planeHangarScreenElement;
    Subscription _hangarSceneDisposable;
};

/// One tab of a row whose selected tab is a shared key; no key selects none.
class TabSelectionView : public Behaviour {
    REFLECTED(TabSelectionView, Behaviour);

public:
    bool IsSelected(const std::string& key) const { return key == _targetTabKey->Value(); }

protected:
    virtual void Refresh(bool selected) = 0;

private:
    void OnEnable() override;

    Ref<StringReactiveVariable> _activeTabKey;
    Ref<tolvar::StringVariable> _targetTabKey;
};

class ShowOnKeyTabSelection final : public TabSelectionView {
    REFLECTED(ShowOnKeyTabSelection, TabSelectionView);

    void Refresh(bool selected) override;

    Ref<SceneObject> _toShow;
};

class SwapSkinOnKeyTabSelection final : public TabSelectionView {
    REFLECTED(SwapSkinOnKeyTabSelection, TabSelectionView);

    void Refresh(bool selected) override;

    Ref<Image> _selectedImage, _selectedIconImage;
    Ref<Sprite> _selectedSprite, _unselectedSprite;
    bool _colorSelectedSprite = false, _iconNormalSelectedColor = false;
    Color _selectedIconColor{0.105F, 0.105F, 0.215F, 1};
    Color _selectedColor{0.996F, 0.878F, 0.01F, 1};
};

/// Selects its tab, or none when it is selected already.
class ToggleSelectedKeyTab final : public BaseButton {
    REFLECTED(ToggleSelectedKeyTab, BaseButton);

public:
    bool IsSelected(const std::string& key) const { return key == _setKeyValue->Value(); }

private:
    void OnClick() override;

    Ref<StringReactiveVariable> _activeTabKey;
    Ref<tolvar::StringVariable> _setKeyValue;
};

}  // namespace paxhaven
