// The screen of the developers' hub: the airports to pick, the buttons of the hub controller with the states in
// which they may be used, and three lights for the save and the backend.

#include "app/config/airport_data.h"
#include "app/content/game_data.h"
#include "app/startup/game_master.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveops/hub/hub_controller.h"
#include "save/gateway/user_save_manager.h"
#include "services/backend/backend_client_utils.h"
#include "services/backend/backend_manager.h"
#include "services/remote/application_utils.h"
#include "ui/widgets/buttons.h"

namespace paxhaven {

namespace {

constexpr Color kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};

// Holds an empty Ref while no airport is in play; the buttons below turn that into whether they
// may be used.
Observable<Ref<AirportData>> LoadedAirport() {
    return Observable<Ref<AirportData>>(GameMaster::Instance()->LoadedAirport());
}

/// Asked again every frame: nothing announces the file's coming or going.
Observable<bool> SaveFileExists() {
    return ObserveEveryValueChanged([] { return UserSaveManager::SaveExists(); });
}

}  // namespace

/// One airport of the list, lit while the hub has it selected.
class HubAirportView final : public Behaviour {
    REFLECTED(HubAirportView, Behaviour);

public:
    // Gives the view its airport; until then Data is empty and the view can't light up. The
    // miniature is optional, so a template may leave that image out, but it must have a title.
    void Bind(const Ref<AirportData>& airport) {
        Data = airport;
        _title->SetText(airport->ToString());
        if (_miniature) _miniature->SetSprite(airport->Miniature());
    }

    Ref<AirportData> Data;

private:
    void OnStart() override {
        // A click doesn't light the view itself. It changes the hub's selection, and each view
        // hears of that below and decides for itself: going from airport A to B, A's view switches
        // off and B's on, without either knowing of the other.
        GetComponent<Button>()->OnClick().Subscribe([this] { HubController::Instance()->Select(Data); }).AddTo(this);
        HubController::Instance()
            ->SelectedAirport()
            .Subscribe([this](const Ref<AirportData>& selected) {
                // Compares ids, not references, and stays dark when nothing is selected or no
                // airport has been bound.
                _selected->SetEnabled(selected && Data && selected->Id() == Data->Id());
            })
            .AddTo(this);
    }

    Ref<Text> _title;
    Ref<Image> _miniature;
    Ref<Image> _selected;
};
// Data is left out because Bind sets it at run time. The class itself assigns none of the three
// listed fields.
REFLECT(HubAirportView, _title, _miniature, _selected);

class HubAirportListView final : public Behaviour {
    REFLECTED(HubAirportListView, Behaviour);

    // Builds the list once, in the order of AvailableAirports, with a separate template for
    // promotional airports. Airports that become available later don't appear in a list already
    // built.
    void OnCreate() override {
        for (const Ref<AirportData>& airport : GameData::Get().AvailableAirports) {
            const Ref<HubAirportView> view =
                Instantiate(airport->IsPromotional() ? _promotionalAirportViewTemplate : _viewTemplate, this);
            // A copy takes over the active state of its template, so it is switched on explicitly
            // in case the template is kept hidden.
            view->GetSceneObject().SetActive(true);
            view->Bind(airport);
        }
    }

    Ref<HubAirportView> _viewTemplate;
    Ref<HubAirportView> _promotionalAirportViewTemplate;
};
REFLECT(HubAirportListView, _viewTemplate, _promotionalAirportViewTemplate);

class LoadAirportButton final : public ObservableButton {
    REFLECTED(LoadAirportButton, ObservableButton);
    void OnClick() override { HubController::Instance()->LoadAirport(); }
    // Loading an airport needs a save to load it with, so the button follows the file and changes
    // as soon as one appears or is deleted.
    Observable<bool> ObserveCanClick() override { return SaveFileExists(); }
};
REFLECT(LoadAirportButton);

class LoadSaveButton final : public ObservableButton {
    REFLECTED(LoadSaveButton, ObservableButton);
    void OnClick() override { HubController::Instance()->LoadSave(); }
    Observable<bool> ObserveCanClick() override { return SaveFileExists(); }
};
REFLECT(LoadSaveButton);

// Sets no condition of its own, unlike its neighbours, so the rule of ObservableButton applies.
class NewSaveButton final : public ObservableButton {
    REFLECTED(NewSaveButton, ObservableButton);
    void OnClick() override { HubController::Instance()->CreateNewSave(); }
};
REFLECT(NewSaveButton);

class UnloadAirportButton final : public ObservableButton {
    REFLECTED(UnloadAirportButton, ObservableButton);
    void OnClick() override { HubController::Instance()->UnloadAirport(); }
    Observable<bool> ObserveCanClick() override {
        // True while an airport is loaded, false for the empty Ref: there has to be something to
        // unload.
        return LoadedAirport().Select([](const Ref<AirportData>& airport) { return static_cast<bool>(airport); });
    }
};
REFLECT(UnloadAirportButton);

/// Deletes the save here and in the cloud, once no airport is in play.
class DropSaveButton final : public ObservableButton {
    REFLECTED(DropSaveButton, ObservableButton);

    // The deletion is passed to UnloadAirport as a callback instead of being called after it, so
    // its place in the unloading is for GameMaster to decide.
    void OnClick() override {
        GameMaster::Instance()->UnloadAirport(
            [] {
                const Action deleteLocal = [] { ApplicationUtils::DeleteLocalSaveAndCache(); };
                // The same action is given for both callbacks, so the local save and cache are
                // deleted whichever of the two the backend calls. The local copy is not touched
                // before then.
                BackendClientUtils::DeleteUserSave(deleteLocal, deleteLocal);
            },
            true);
    }
    Observable<bool> ObserveCanClick() override {
        // Both sources matter, and a change in either gives a new answer: a save with no airport
        // loaded gives true, a save with an airport loaded gives false, and without a save it is
        // false in both cases.
        return CombineLatest(SaveFileExists(), LoadedAirport())
            .Select([](bool exists, const Ref<AirportData>& airport) { return exists && !airport; });
    }
};
REFLECT(DropSaveButton);

/// Shown only while an airport is in play, to go back to it.
class HubCloseButton final : public ObservableButton {
    REFLECTED(HubCloseButton, ObservableButton);
    void OnClick() override { HubController::Instance()->Close(); }
    Observable<bool> ObserveCanClick() override {
        return LoadedAirport().Select([](const Ref<AirportData>& airport) { return static_cast<bool>(airport); });
    }
    // Switches the whole object on or off where a button would otherwise just change whether it
    // can be pressed; this is what hides it when there is no airport to go back to.
    void SetInteractable(bool interactable) override { GetSceneObject().SetActive(interactable); }
};
REFLECT(HubCloseButton);

/// A light: green while its state holds, red otherwise.
class HubLightView : public Behaviour {
    REFLECTED(HubLightView, Behaviour);

protected:
    void OnEnable() override {
        // Subscribes on every enable and lets go on disable, so a light that is hidden and shown
        // again has one subscription, not a growing number, and isn't recoloured while hidden.
        State().Subscribe([this](bool on) { _image->SetColor(on ? kGreen : kRed); }).AddToOnDisable(this);
    }
    // The one thing a concrete light has to supply. It is asked for on each enable, so it must be
    // able to return an observable more than once.
    virtual Observable<bool> State() const = 0;

    Ref<Image> _image;
};
REFLECT(HubLightView, _image);

class HubDatabaseConnectionView final : public HubLightView {
    REFLECTED(HubDatabaseConnectionView, HubLightView);
    Observable<bool> State() const override { return UserSaveManager::Connected(); }
};
REFLECT(HubDatabaseConnectionView);

class HubExistingSaveFileView final : public HubLightView {
    REFLECTED(HubExistingSaveFileView, HubLightView);
    Observable<bool> State() const override { return SaveFileExists(); }
};
REFLECT(HubExistingSaveFileView);

class HubBackendConnectionView final : public HubLightView {
    REFLECTED(HubBackendConnectionView, HubLightView);
    // Green means that the player is logged in to the backend, which is more than the backend
    // being reachable.
    Observable<bool> State() const override { return Observable<bool>(BackendManager::LoggedIn()); }
};
REFLECT(HubBackendConnectionView);

}  // namespace paxhaven
