#pragma once

#include <optional>

#include "app/startup/game_ready_behaviour.h"
#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/reactive/reactive_dictionary.h"
#include "engine/scene/behaviour.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

class AdData;
class EventAircraftRewardOnClickConfig;
class FollowEngineSplineBehaviour;
class ScreenElement;
class SplineContainer;
class Sprite;

/// A stretch of time, both ends included, in UTC.
class IDateRange {
public:
    virtual ~IDateRange() = default;
    virtual DateTime EndDate() const = 0;
    virtual DateTime StartDate() const = 0;
};

/// The remote key that says which airports have the event aircraft, from when to when, and in which look.
namespace EventAircraftRemoteConfig {

inline constexpr char RemoteConfigName[] = "event_aircraft";

struct EventAircraftPerAirportJson {
    REFLECTED(EventAircraftPerAirportJson);

    static constexpr char DateFormat[] = "dd/MM/yyyy HH:mm";

    /// The airport's label: "Faro" for "faro_airport".
    std::string airport_id;
    std::string thematic_bundle_key;
    std::string start_date, end_date;

    /// Throws FormatError for a date that is not written exactly so.
    DateTime StartDate() const;
    DateTime EndDate() const;
};

struct EventAircraftJson {
    REFLECTED(EventAircraftJson);

    std::vector<EventAircraftPerAirportJson> airports;
};

/// Exactly "dd/MM/yyyy HH:mm", in UTC. Throws FormatError otherwise.
DateTime ParseDate(std::string_view text);
/// Each configuration that the game fetches; none for a key that is absent, empty or unreadable.
Observable<std::optional<EventAircraftJson>> GetConfig();
std::optional<EventAircraftJson> SelectJson(const std::string& json);

}  // namespace EventAircraftRemoteConfig

class EventAircraftAirportData final : public IDateRange {
public:
    explicit EventAircraftAirportData(const EventAircraftRemoteConfig::EventAircraftPerAirportJson& json);

    const std::string& AirportLabel() const { return _airportLabel; }
    const std::string& ThematicBundleKey() const { return _thematicBundleKey; }
    DateTime StartDate() const override { return _startDate; }
    DateTime EndDate() const override { return _endDate; }

private:
    std::string _airportLabel, _thematicBundleKey;
    DateTime _startDate, _endDate;
};

ENUM(CompareDate, Before, InRange, After);

namespace DateRangeExtension {

/// No range counts as passed.
CompareDate CompareWithNow(const IDateRange* range);
bool IsActive(const IDateRange* range);
/// Whether it is running: now, then at its start and at its end.
Observable<bool> ObserveIsActive(const IDateRange* range);
Observable<bool> ObserveDateRange(const IDateRange* range, CompareDate compare);

}  // namespace DateRangeExtension

namespace EventAircraftIdHelper {

inline constexpr char Suffix[] = "_airport";

std::string GetGameAirportId(std::string_view label);
std::string GetAirportLabel(std::string_view airportId);

}  // namespace EventAircraftIdHelper

/// The rules of the event aircraft at one airport: when it comes by itself, and how long its game lasts.
class EventAircraftTriggerConfig final : public Asset {
    REFLECTED(EventAircraftTriggerConfig, Asset);

public:
    TimeSpan Cooldown() const { return TimeSpan::FromMinutes(_cooldownInMinutes); }
    int MaxClickCount() const { return _maxClickCount; }
    int MiniGameClosingDuration() const { return _miniGameClosingDuration; }
    int MiniGameDurationInSeconds() const { return _miniGameDurationInSeconds; }
    float DelayInSeconds() const { return _delayInSeconds; }

    bool CanSpawn(DateTime startSessionTime, DateTime currentDate, DateTime lastSpawnDate) const;
    /// Emits the new aircraft once it flies.
    Observable<Ref<FollowEngineSplineBehaviour>> SpawnAsync(const AssetReference<>& aircraftTemplate,
                                                            const Ref<class EventAircraftMovementConfig>& movement,
                                                            Transform* parent,
                                                            const std::vector<Ref<SplineContainer>>& splines);
    /// Puts it at the start of one of the splines, drawn evenly.
    Ref<FollowEngineSplineBehaviour> SetupAircraft(const Ref<SceneObject>& aircraft,
                                                   const Ref<EventAircraftMovementConfig>& movement,
                                                   const std::vector<Ref<SplineContainer>>& splines);

private:
    int _miniGameDurationInSeconds = 15;
    int _miniGameClosingDuration = 3;
    int _cooldownInMinutes = 0;
    float _delayInSeconds = 0;
    int _maxClickCount = 120;
    /// Apart from the game's shared dice.
    RandomGenerator _random{0xE7E7'A1C0};
};

/// How the event aircraft flies along its path: its speed and how it banks into turns.
class EventAircraftMovementConfig final : public Asset {
    REFLECTED(EventAircraftMovementConfig, Asset);

public:
    float MoveSpeed() const { return _moveSpeed; }
    float MaxRollDegree() const { return _maxRollDegree; }
    float PrevisionTime() const { return _previsionTime; }
    float RollSpeed() const { return _rollSpeed; }
    float RollStrength() const { return _rollStrength; }
    bool FreezeOrientationX() const { return _freezeOrientationX; }
    float StoppingDistance() const { return _stoppingDistance; }

private:
    float _moveSpeed = 10;
    float _maxRollDegree = 80;
    float _previsionTime = 1.5F;
    float _rollSpeed = 40;
    float _rollStrength = 10;
    bool _freezeOrientationX = false;
    float _stoppingDistance = 0;
};

/// The rules of one airport's event aircraft.
class EventAircraftAirportBundleConfig final : public Asset {
    REFLECTED(EventAircraftAirportBundleConfig, Asset);

public:
    const Ref<paxhaven::AdData>& AdData() const { return _adData; }
    const Ref<EventAircraftRewardOnClickConfig>& OnClickRewardConfig() const { return _onClickRewardConfig; }
    const Ref<EventAircraftTriggerConfig>& TriggerConfig() const { return _triggerConfig; }
    const Ref<EventAircraftMovementConfig>& MovementConfig() const { return _movementConfig; }

private:
    Ref<paxhaven::AdData> _adData;
    /// Read by nothing: the rewards of the taps are those of the aircraft's own template.
    Ref<EventAircraftRewardOnClickConfig> _onClickRewardConfig;
    Ref<EventAircraftTriggerConfig> _triggerConfig;
    Ref<EventAircraftMovementConfig> _movementConfig;
};

/// The look of an event aircraft: the aircraft itself, the recall button's icon, the picture of its reward.
class EventAircraftThematicBundleConfig final : public Asset {
    REFLECTED(EventAircraftThematicBundleConfig, Asset);

public:
    /// Under the content bucket.
    std::string RewardImageUrl() const;
    const AssetReference<>& Aircraft() const { return _aircraft; }
    const Ref<Sprite>& Icon() const { return _iconSprite; }

private:
    std::string _rewardImageUrl;
    AssetReference<> _aircraft;
    Ref<Sprite> _iconSprite;
};

/// The remote key's airports, by game airport id.
class EventAircraftData final : public Asset {
    REFLECTED(EventAircraftData, Asset);

public:
    const OrderedMap<std::string, Ptr<EventAircraftAirportData>>& ConfigPerAirport() const { return _configPerAirport; }
    /// Once the first configuration has been taken.
    Observable<Unit> LoadConfig();
    /// Gives whether it could be used: an airport named twice, or a date not written exactly, spoils it all.
    bool OnConfigLoaded(const std::optional<EventAircraftRemoteConfig::EventAircraftJson>& config);

private:
    OrderedMap<std::string, Ptr<EventAircraftAirportData>> _configPerAirport;
    bool _usable = true;
};

/// Loads and holds the bundles of each airport whose event aircraft runs now.
class EventAircraftLibrary final : public Asset {
    REFLECTED(EventAircraftLibrary, Asset);

public:
    static constexpr char EventAircraftBundleLabel[] = "EventAircraft";
    static constexpr char ConfigBundleLabel[] = "Config";

    const Ref<EventAircraftData>& Data() const { return _data; }
    const ReactiveDictionary<std::string, Ref<EventAircraftAirportBundleConfig>>& AirportIdToAirportBundles() const {
        return _airportIdToAirportBundles;
    }
    const ReactiveDictionary<std::string, Ref<EventAircraftThematicBundleConfig>>& AirportIdToThematicBundles() const {
        return _airportIdToThematicBundles;
    }

    /// Whether the event aircraft can fly over that airport now: its event runs there today and both of its bundles
    /// are loaded.
    bool FliesOver(const std::string& airportId) const;

    void Load();
    void Dispose() { _disposable.Clear(); }

private:
    void LoadBundles();
    void FillDictionary(const std::string& airportId, const Ref<EventAircraftAirportBundleConfig>& airport,
                        const Ref<EventAircraftThematicBundleConfig>& thematic);

    Ref<EventAircraftData> _data;
    ReactiveDictionary<std::string, Ref<EventAircraftAirportBundleConfig>> _airportIdToAirportBundles;
    ReactiveDictionary<std::string, Ref<EventAircraftThematicBundleConfig>> _airportIdToThematicBundles;
    CompositeDisposable _disposable;
};

/// Loads the library once the remote content and the scene are there.
class EventAircraftLoader final : public Behaviour {
    REFLECTED(EventAircraftLoader, Behaviour);

    void OnStart() override;

    Ref<EventAircraftLibrary> _library;
};

/// Goes when the airport's event aircraft ends.
class DestroyWhenEventAircraftInactive final : public Behaviour {
    REFLECTED(DestroyWhenEventAircraftInactive, Behaviour);

    void OnStart() override;

    Ref<EventAircraftData> _data;
};

/// Makes its template when the airport's event aircraft has begun, if its bundles were loaded.
class InstantiateWhenEventAircraftActive final : public GameReadyBehaviour {
    REFLECTED(InstantiateWhenEventAircraftActive, GameReadyBehaviour);

    void OnCreate() override { GameReadyBehaviour::OnCreate(); }
    void OnGameReady() override;

    Ref<SceneObject> _template;
    Ref<EventAircraftData> _data;
    Ref<EventAircraftLibrary> _library;
};

/// Holds a panel while its screen is in the stack.
class InstantiateWhenOpenScreenElement final : public Behaviour {
    REFLECTED(InstantiateWhenOpenScreenElement, Behaviour);

    void OnCreate() override;

    Ref<ScreenElement> _screenElement;
    Ref<SceneObject> _panelTemplate;
    Ref<Transform> _parent;
    Ref<SceneObject> _instantiatePanel;
};

/// For developers: loads Beauvais's airport bundles as the library would, and says so for each.
class LoadAssetsDebugButton final : public BaseButton {
    REFLECTED(LoadAssetsDebugButton, BaseButton);

    void OnClick() override;
};

}  // namespace paxhaven
