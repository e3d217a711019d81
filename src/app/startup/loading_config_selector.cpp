/*
 * Chooses the tips and background pictures of the loading screen. At the start it takes the best
 * entry of the list stored on disk, or else the component's defaults. A list that arrives from the
 * remote configuration is stored for the next start, and takes over the present screen only if its
 * best entry passes a comparison with the one in use. Tips and backgrounds then run as two
 * separate timed cycles, both ending with the component.
 */
#include "app/startup/loading_config_selector.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/image_storage.h"
#include "datastores/images/texture_containers.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/data_folder.h"
#include "engine/io/file.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/collections/lists.h"
#include "services/remote/remote_config_manager.h"

namespace paxhaven {

namespace {

std::filesystem::path ConfigFile() {
    return DataFolder::Path() / "LoadingConfig.json";
}

std::optional<LoadingConfig> BestOf(std::string_view json) {
    return LoadingConfigSelector::ChooseBestLoadingConfig(FromJson<std::vector<LoadingConfig>>(json));
}

std::optional<LoadingConfig> StoredConfig() {
    try {
        return BestOf(ReadFile(ConfigFile()));
    } catch (const std::exception&) {
        // Whatever fails in reading or parsing counts as no stored configuration, and OnStart
        // turns to the defaults.
        return std::nullopt;
    }
}

/// One item at once, then the others in turn, round and round in a shuffled order.
template <class T>
Observable<T> CyclicIntervalObservable(std::vector<T> items, int seconds) {
    // Past this point the list has an item, which the remainder by its size below depends on.
    if (items.empty()) {
        Log::Error("Source list is empty or null. No values will be emitted.");
        return Observable<T>::Empty();
    }
    // One item never changes: it is shown once.
    if (items.size() == 1) return Observable<T>::From(std::move(items));
    // Shuffled once, before the first tick, so each round repeats the same order.
    Lists::Shuffle(items);
    // The timer alone would wait a full period before its first value, hence StartWith. The
    // position lives on in the lambda: three items are taken as 0, 1, 2, 0.
    return Interval(TimeSpan::FromSeconds(seconds)).StartWith({}).Select([items, next = std::size_t(0)]() mutable {
        return items[next++ % items.size()];
    });
}

}  // namespace

REFLECT(LoadingConfig, startDate, endDate, tipUpdateInterval, backgroundUpdateInterval, backgrounds, texts);
REFLECT(AirportLoadingPictures, airport, images);
REFLECT(LoadingConfigSelector, _backgroundImage, _defaultBackgroundImages, _airportBackgroundImages,
        _defaultBackgroundUpdateInterval, _loadingText, _defaultTipUpdateInterval, _defaultLoadingTextKeys);

std::optional<LoadingConfig> LoadingConfigSelector::ChooseBestLoadingConfig(const std::vector<LoadingConfig>& configs) {
    const DateTime now = WallClock::UtcNow();
    std::optional<LoadingConfig> best;
    for (const LoadingConfig& config : configs) {
        // A missing start counts as already begun, and a missing end as never over. The start is
        // included and the end is not: an entry from 10:00 to 12:00 is valid at 10:00, but no
        // longer at 12:00.
        const bool isValid = config.startDate.value_or(now) <= now && (!config.endDate || now < *config.endDate);
        // The latest start wins. An empty date compares as less than any other, so an entry with a
        // start beats one without, and between equals the first in the list stays.
        if (isValid && (!best || config.startDate > best->startDate)) best = config;
    }
    return best;
}

void LoadingConfigSelector::OnStart() {
    // The choice is made anew against the clock, so an entry that ended since the last run is not
    // used.
    if (const auto stored = StoredConfig()) {
        Use(*stored);
    } else {
        UseDefaultConfig();
    }
    // At the first start the airport is known once the save is read.
    Airport::Property()
        .Skip(1)
        .Subscribe([this] {
            // Backgrounds that come with a configuration go before the airport's own, so a change
            // of airport leaves them alone.
            if (!_currentConfig || _currentConfig->backgrounds.empty()) ShowDefaultBackground(_backgroundInterval);
        })
        .AddTo(this);
    RemoteConfigManager::LoadingConfigUpdatedSubject()
        // A configuration without the key gives an empty object.
        .Subscribe([this](const std::string& json) { UpdateConfiguration(json == "{}" ? "[]" : json); })
        .AddTo(this);
}

void LoadingConfigSelector::UpdateConfiguration(const std::string& json) {
    try {
        // The last configuration only shows at the next start's loading: what a power cut leaves of it reads as none.
        if (TryReadFile(ConfigFile()) != json) WriteCacheFile(ConfigFile(), json);
        const std::optional<LoadingConfig> best = BestOf(json);
        // An empty list leaves the screen as it is, but it is already stored, so the next start
        // begins with the defaults.
        if (!best) return;
        // While the defaults are up, any valid entry replaces them. Otherwise it must start later:
        // day 5 replaces day 3, while day 3 again changes nothing, so receiving the stored list
        // once more does not restart the cycles.
        if (!_currentConfig || (_currentConfig->startDate && best->startDate > _currentConfig->startDate)) Use(*best);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Incorrect loading background configuration! Error: {}", error.what()));
        UseDefaultConfig();
    }
}

void LoadingConfigSelector::Use(const LoadingConfig& config) {
    _currentConfig = config;
    UpdateTipFromConfig(config.texts, config.tipUpdateInterval);
    // Anything below one second counts as not set: 0 gives the default, 1 is kept.
    _backgroundInterval =
        config.backgroundUpdateInterval >= 1 ? config.backgroundUpdateInterval : _defaultBackgroundUpdateInterval;
    if (config.backgrounds.empty()) return ShowDefaultBackground(_backgroundInterval);
    StartUpdatingBackgroundCyclically(config.backgrounds, _backgroundInterval);
}

void LoadingConfigSelector::UseDefaultConfig() {
    // With no texts and no backgrounds of its own, an empty configuration falls back to the
    // defaults in each step of Use.
    Use({});
    // Use has just recorded the empty configuration as the current one. Cleared again, it lets
    // UpdateConfiguration take the next valid entry whatever its start.
    _currentConfig.reset();
}

void LoadingConfigSelector::UpdateTipFromConfig(std::vector<std::string> keys, int interval) {
    // Blanks go before the test for emptiness, so a list of nothing but blanks also ends in the
    // default tips.
    std::erase_if(keys, IsBlank);
    if (keys.empty()) keys = _defaultLoadingTextKeys;
    _tipUpdateDisposable =
        CyclicIntervalObservable(std::move(keys), interval >= 1 ? interval : _defaultTipUpdateInterval)
            .TakeUntilDestroy(this)
            .Subscribe([this](const std::string& key) { _loadingText->SetTextKey(TipLocalizationBasePath + key); });
}

void LoadingConfigSelector::ShowDefaultBackground(int interval) {
    const auto show = [this](const Ref<Sprite>& sprite) {
        _backgroundImage->SetOverrideSprite(nullptr);
        _backgroundImage->SetSprite(sprite);
    };
    // The airport on its way has a picture of its own.
    const Ref<AirportData> airport = Airport::Current();
    if (airport && airport->LoadingPicture()) return show(airport->LoadingPicture());
    _backgroundUpdateDisposable =
        CyclicIntervalObservable(DefaultBackgrounds(), interval).TakeUntilDestroy(this).Subscribe(show);
}

const std::vector<Ref<Sprite>>& LoadingConfigSelector::DefaultBackgrounds() const {
    const Ref<AirportData> airport = Airport::Current();
    if (!airport) return _defaultBackgroundImages;
    for (const AirportLoadingPictures& pictures : _airportBackgroundImages) {
        // An entry without images is passed over, so an airport listed with none still gets the
        // common pictures.
        if (pictures.airport == airport->Id() && !pictures.images.empty()) return pictures.images;
    }
    return _defaultBackgroundImages;
}

void LoadingConfigSelector::StartUpdatingBackgroundCyclically(const std::vector<std::string>& urls, int interval) {
    // The built-in picture stays while one is on its way, and in place of one that cannot be had.
    const auto load = [this, fallback = _backgroundImage->GetSprite()](const std::string& url) {
        // The fallback was read once, before the first download, so a failed address shows that
        // picture and not the one downloaded before it.
        const auto intent = ImageLoader::Load(url).Error(fallback).NoRestoringToInitialState();
        // An error let through here would end the whole cycle; swallowed, it costs one turn and
        // the next address is still tried.
        return intent.Into(ToTextureContainer(_backgroundImage)).CatchIgnore();
    };
    // The cycle starts only when the storage is ready, so no turn is spent before that.
    // SelectSwitch drops a load still under way when the next address comes, so a slow picture
    // cannot replace a later one.
    _backgroundUpdateDisposable = ImageStorage::Instance()
                                      .Ready()
                                      .WhereTrueOnce()
                                      .ContinueWith(CyclicIntervalObservable(urls, interval))
                                      .SelectSwitch(load)
                                      .TakeUntilDestroy(this)
                                      .Subscribe();
}

}  // namespace paxhaven
