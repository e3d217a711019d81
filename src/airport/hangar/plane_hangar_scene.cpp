/*
 * Brings the player into the hangar and runs what is seen there. With the scene already loaded,
 * LoadScene opens the screen at once and returns nothing; otherwise it returns a stream that waits
 * for the livery download, loads the scene beside the main one, opens the screen and some frames
 * later accepts input. Callers must subscribe to that stream for the load to go on. Small
 * components serve the scene and its screens, among them strolling staff, aircraft details and
 * tabs that follow a shared key.
 */
#include "airport/hangar/plane_hangar_scene.h"

#include "airlines/liveries/livery.h"
#include "airlines/liveries/player_livery_manager.h"
#include "airlines/partnerships/airline_extensions.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/hangar/plane_hangar_camera.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/startup/in_game_loading.h"
#include "app/startup/scene_utils.h"
#include "engine/art/sprite.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/locale/format.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/logging/logs.h"
#include "foundation/reactive/variables/selected_item.h"
#include "platform/remote/content_bucket.h"
#include "shop/shop_manager.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_block_manager.h"
#include "ui/shell/screen_config.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REGISTER_TYPE("HaulTypeReactiveListVariable", HaulTypeReactiveListVariable);
REFLECT(PlaneHangarScene, _hangarComposite, _liveryHangarComposite, _hangarScreenElement, _airlineLiveryScreenElement,
        _hangarWindowConfig, _selectedAircraft, _selectedAirline, _selectedLivery);
REFLECT(PlaneHangarAircraftDetailsView, _descriptionText, _speedText, _rangeText, _capacityText, _altitudeText,
        _selectedAircraft);
REFLECT(PlaneHangarEmployeesHandler, _hangarEmployeeTemplate);
REFLECT(PlaneHangarEmployeeBehavior);
REFLECT(PlaneHangarLightHandler, OPTIONAL(_hangarDirectionalLight));
REFLECT(OpenPlaneHangarButton, _planeHangarScreenElement);
REFLECT(TabSelectionView, _activeTabKey, _targetTabKey);
REFLECT(ShowOnKeyTabSelection, _toShow);
REFLECT(SwapSkinOnKeyTabSelection, _selectedImage, OPTIONAL(_selectedIconImage), _selectedSprite, _unselectedSprite,
        _colorSelectedSprite, _iconNormalSelectedColor, _selectedIconColor, _selectedColor);
REFLECT(ToggleSelectedKeyTab, _activeTabKey, _setKeyValue);

namespace {

constexpr char kLoadingKey[] = "PlaneHangar/HDTextureDownload/LoadingMessage";
// Frames between the scene's load and _readyForInput, during which the hangar camera is to stay
// still.
constexpr int kSettleFrames = 10;

}  // namespace

// Being static, the flag outlives any one scene object: once it is true, a later LoadNewScene
// passes its wait at once.
ReactiveProperty<bool>& PlaneHangarScene::ContentDownloaded() {
    static Static<ReactiveProperty<bool>> downloaded;
    return *downloaded;
}

void PlaneHangarScene::OnDestroy() {
    // The message belongs to the loading display and not to this object, so going away in
    // mid-download has to take it down.
    if (_downloading) InGameLoading::Hide(InGameLoadingIds::HdLiveryTextureDownload);
}

std::optional<Observable<Unit>> PlaneHangarScene::LoadScene(const Ref<ScreenElement>& screen) {
    if (VelkorSceneUtils::IsSceneLoaded(SceneName)) {
        OnSceneLoaded(screen);
        return std::nullopt;
    }
    return LoadNewScene(screen);
}

Observable<bool> PlaneHangarScene::LoadHangarScene() {
    const Ref<UIScreenBlockManager>& blocks = UIScreenBlockManager::Instance();
    if (blocks && _hangarWindowConfig && blocks->IsScreenBlocked(*_hangarWindowConfig))
        return Observable<bool>::Return(false);
    const std::optional<Observable<Unit>> load = LoadScene(_hangarScreenElement);
    if (!load) return Observable<bool>::Return(true);
    return load->Select([] { return true; });
}

std::optional<Observable<Unit>> PlaneHangarScene::RedirectToHangarAircraft(const Ref<AircraftModel>& model) {
    // An empty result here means that nothing was done, as the livery screens are already up; the
    // selection is left alone so that it does not change beneath them.
    if (_liveryHangarComposite->IsVisible().Value()) return std::nullopt;
    _selectedAircraft->SetSelection(model);
    return LoadScene(_hangarScreenElement);
}

std::optional<Observable<Unit>> PlaneHangarScene::RedirectToHangarLivery(const Ref<Livery>& livery) {
    if (_liveryHangarComposite->IsVisible().Value()) return std::nullopt;
    Ref<Airline> airline = livery->GetAirline();
    if (!airline) {
        // A livery of no airline goes to the first airline of this airport that flies its model, locked ones first.
        std::vector<Ref<Airline>> flying;
        if (const Ref<PlayerAirlineManager>& airlines = PlayerAirlineManager::Instance()) {
            for (const Ptr<PlayerAirline>& player : airlines->CurrentAirportAirlines()) {
                const Ref<Airline>& each = player->GetAirline();
                const auto& models = each->AircraftModelProbabilities();
                if (std::ranges::any_of(models, [&](const auto& entry) {
                        return entry.GetAircraftModel()->Id() == livery->GetAircraftModel()->Id();
                    }))
                    flying.push_back(each);
            }
        }
        // False sorts before true, which puts locked airlines first, and a stable sort keeps the
        // airport's order among equals. With A unlocked and B and C locked, the order becomes B,
        // C, A and B is taken.
        std::ranges::stable_sort(flying, std::less<>(), [](const Ref<Airline>& each) {
            return AirlineExtensions::IsUnlockedInCurrentAirport(*each);
        });
        if (!flying.empty()) airline = flying.front();
    }
    // With no airline of its own and none here that flies the model, the selections keep their
    // values and no screen opens.
    if (!airline) return std::nullopt;
    _selectedAircraft->SetSelection(livery->GetAircraftModel());
    _selectedAirline->SetSelection(airline);
    _selectedLivery->SetSelection(livery);
    PlayerLiveryManager::Instance().TrySetLivery({airline->Id(), livery->GetAircraftModel()->Id()}, livery->Id());
    return LoadScene(_airlineLiveryScreenElement);
}

void PlaneHangarScene::OpenHangarScreen(const Ref<ScreenElement>& screen) {
    // This way in does not start a load: without the scene it logs an error and opens nothing.
    if (!VelkorSceneUtils::IsSceneLoaded(SceneName)) {
        Logs::Livery.Error().Write(
            "Oh no the Hangar should have been loaded by now, there is something very wrong here");
        return;
    }
    OnSceneLoaded(screen);
}

void PlaneHangarScene::LoadRemoteLiveries() {
    _downloading = false;
    IContentBucket& bucket = IContentBucket::Instance();
    _download = bucket.GetDownloadSize({LiveryLabel})
                    .SelectMany([this, &bucket](std::int64_t size) {
                        // An empty stream completes without a status, so with nothing to fetch
                        // FinishDownload still runs and no loading message is shown.
                        if (size < 1) return Observable<DownloadStatus>::Empty();
                        _downloading = true;
                        return bucket.DownloadDependencies({LiveryLabel});
                    })
                    .Subscribe(
                        [](const DownloadStatus& status) {
                            if (status.IsDone()) return;
                            InGameLoading::Show(InGameLoadingIds::HdLiveryTextureDownload, DownloadText(status));
                        },
                        [this](const Error& error) {
                            // A failed download ends as a finished one would: the scene loads without close-ups.
                            Logs::Livery.Exception(error).Write();
                            FinishDownload();
                        },
                        [this] { FinishDownload(); });
}

std::string PlaneHangarScene::DownloadText(const DownloadStatus& status) {
    // Megabytes here are a million bytes: 52,500,000 of 210,000,000 is passed on as 52.5 of 210.
    return Format("{0} ({1:N}/{2:N}Mb)", LocalizedString::FromKey(kLoadingKey).ToString(),
                  static_cast<float>(status.DownloadedBytes) / 1'000'000.0F,
                  static_cast<float>(status.TotalBytes) / 1'000'000.0F);
}

void PlaneHangarScene::FinishDownload() {
    // Only a download that was begun has a message to hide. Setting the flag last releases the
    // wait in LoadNewScene, after a failure too.
    if (_downloading) InGameLoading::Hide(InGameLoadingIds::HdLiveryTextureDownload);
    _downloading = false;
    ContentDownloaded().SetValue(true);
}

Observable<Unit> PlaneHangarScene::LoadNewScene(const Ref<ScreenElement>& screen) {
    LoadRemoteLiveries();
    // The property gives its present value on subscription, so a download that finished before
    // anyone subscribed is not missed. Take(1) ends the wait at the first true; without it, a
    // further true could load the scene a second time.
    return ContentDownloaded()
        .AsObservable()
        .Do([](bool value) { Logs::Livery.Write("_contentDownloaded value: {0}", value); })
        .WhereTrue()
        .Take(1)
        .SelectMany([this, screen] {
            Logs::Livery.Write("Content downloaded. Starting to load scene.");
            // The callback opens the screen as part of the load. A load that ends without a value
            // still passes one on, as otherwise the settling frames would not be counted and
            // _readyForInput would stay false.
            return VelkorSceneUtils::LoadSceneAsync(SceneName, LoadSceneMode::Additive, {},
                                                    [this, screen] { OnSceneLoadedFirst(screen); })
                .DefaultIfEmpty(Unit());
        })
        .SelectMany([] { return TimerFrame(kSettleFrames); })
        .Do([this] { _readyForInput = true; })
        .AsUnit();
}

void PlaneHangarScene::OnSceneLoaded(const Ref<ScreenElement>& screen) {
    if (const Ref<UIManager>& ui = UIManager::Instance()) ui->CloseAllUiPopups(false, false);
    ShopManager::RefreshShop().OnNext(Unit());
    screen->OpenInNewFlow(ScreenLayer::Window);
}

void PlaneHangarScene::OnSceneLoadedFirst(const Ref<ScreenElement>& screen) {
    OnSceneLoaded(screen);
    // Subscribed with the first load only. From then on the composite's place in the stack turns
    // the main scene off and on, so later openings through OnSceneLoaded need no switch of their
    // own.
    _inStack = _hangarComposite->IsInStack().AsObservable().Subscribe([this](bool shown) { SetHangarShown(shown); });
    _inStack.AddTo(this);
}

void PlaneHangarScene::SetHangarShown(bool shown) {
    VelkorSceneUtils::SetMainSceneEnable(!shown);
    // Known() still gives the controller while its object is off, which is what lets the hangar
    // turn it on again.
    if (const Ref<PlaneHangarCameraController>& camera = PlaneHangarCameraController::Known())
        camera->GetSceneObject().SetActive(shown);
}

void PlaneHangarAircraftDetailsView::OnEnable() {
    // An empty selection is skipped, so the texts go on showing the last model.
    _selectedAircraft->GetObservable()
        .Where([](const Ref<AircraftModel>& model) { return static_cast<bool>(model); })
        .Subscribe([this](const Ref<AircraftModel>& model) { Refresh(*model); })
        .AddToOnDisable(this);
}

void PlaneHangarAircraftDetailsView::Refresh(const AircraftModel& model) const {
    const auto withUnit = [](std::int64_t value, const char* unitKey) {
        return fmt::format("{0} {1}", Numbers::FormatNumberWithSeparator(value),
                           LocalizedString::FromKey(unitKey).ToString());
    };
    _descriptionText->SetText(model.Description());
    _speedText->SetText(withUnit(model.MaxSpeed(), "Unit/Speed/Short"));
    _rangeText->SetText(withUnit(model.MaxRange(), "Unit/Distance/Short"));
    _altitudeText->SetText(withUnit(model.MaxAltitude(), "Unit/Altitude/Short"));
    _capacityText->SetText(Numbers::FormatNumberWithSeparator(model.Pax()));
}

namespace {

/// The staff walk about for show: they draw from dice of their own, so that the game's stay as they are.
RandomGenerator& StaffDice() {
    static Static<std::optional<RandomGenerator>> dice;
    // The seed comes from a fixed string, so the sequence of draws starts the same in each run.
    if (!*dice) *dice = RandomGenerator(StableHash("PlaneHangarStaff"));
    return **dice;
}

}  // namespace

void PlaneHangarEmployeesHandler::OnStart() {
    const int count = StaffDice().Range(3, 10);
    for (int i = 0; i < count; ++i) {
        const Vector2 spot = StaffDice().InsideUnitCircle() * 100.0F;
        const Ref<SceneObject> staff = Instantiate(_hangarEmployeeTemplate, this);
        // The circle is laid flat, its second coordinate becoming Z: a draw of (0.5, -0.2) puts
        // the employee at (50, 0, -20) from the parent.
        staff->GetTransform().SetLocalPosition({spot.x, 0, spot.y});
        staff->SetActive(true);
    }
}

void PlaneHangarEmployeeBehavior::PickDestination() {
    const Vector2 spot = StaffDice().InsideUnitCircle() * 100.0F;
    // Unlike the starting spot in OnStart, this is a world position and does not follow the parent
    // if that is moved. A draw of (0.5, -0.2) gives (10050, -5, 9980).
    _destination = {10000 + spot.x, -5, 10000 + spot.y};
    _hasDestination = true;
    GetTransform().LookAt(_destination);
}

void PlaneHangarEmployeeBehavior::Update() {
    if (!_hasDestination) PickDestination();
    Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Vector3 toGo = _destination - position;
    const float step = Speed * Time::UnscaledDeltaTime();
    const float distance = glm::length(toGo);
    // The last step goes exactly to the destination instead of past it. This also covers a
    // distance of zero, which the other branch would divide by.
    transform.SetPosition(distance <= step ? _destination : position + toGo / distance * step);
    // Less than 1 away counts as arrived, and the next Update picks a new destination.
    if (glm::length(_destination - transform.Position()) < 1) _hasDestination = false;
}

void PlaneHangarLightHandler::OnStart() {
    if (_hangarDirectionalLight) _hangarDirectionalLight->SetActive(false);
}

void OpenPlaneHangarButton::OnClick() {
    std::optional<Observable<Unit>> load = PlaneHangarScene::Instance()->LoadScene(_planeHangarScreenElement);
    if (!load) {
        _hangarSceneDisposable = {};
        return;
    }
    // The wait, the load and the opening of the screen run only once subscribed to; AddTo ties
    // them to the life of this button.
    _hangarSceneDisposable = load->Subscribe();
    _hangarSceneDisposable.Share().AddTo(this);
}

void TabSelectionView::OnEnable() {
    // The present key arrives on subscription too, so a tab enabled late shows the right state
    // without waiting for a change.
    _activeTabKey->Property()
        .AsObservable()
        .Subscribe([this](const std::string& key) { Refresh(IsSelected(key)); })
        .AddToOnDisable(this);
}

void ShowOnKeyTabSelection::Refresh(bool selected) {
    _toShow->SetActive(selected);
}

void SwapSkinOnKeyTabSelection::Refresh(bool selected) {
    _selectedImage->SetSprite(selected ? _selectedSprite : _unselectedSprite);
    // White leaves the sprite in its own colours. With the flag off, the image's colour is not
    // touched in either state.
    if (_colorSelectedSprite) _selectedImage->SetColor(selected ? _selectedColor : Color::White());
    if (_selectedIconImage) {
        const Color chosen = _iconNormalSelectedColor ? _selectedColor : _selectedIconColor;
        _selectedIconImage->SetColor(selected ? chosen : Color::White());
    }
}

void ToggleSelectedKeyTab::OnClick() {
    // A click on the selected tab clears the shared key, so one button both opens and closes; the
    // views subscribed to the key then refresh themselves.
    _activeTabKey->SetValue(IsSelected(_activeTabKey->Value()) ? std::string() : _setKeyValue->Value());
}

}  // namespace paxhaven
