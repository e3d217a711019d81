#pragma once

#include "engine/core/date_time.h"
#include "engine/reactive/observable.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Image;
class Sprite;
class Text;

/// What the loading screen shows between two dates. An interval is in seconds; below 1 it is the default.
struct LoadingConfig {
    REFLECTED(LoadingConfig);

    std::optional<DateTime> startDate, endDate;
    int tipUpdateInterval = 0, backgroundUpdateInterval = 0;
    /// URLs.
    std::vector<std::string> backgrounds;
    /// Translation keys, less TipLocalizationBasePath.
    std::vector<std::string> texts;
};

/// What the loading screen shows on the way to one airport, in place of the default pictures.
struct AirportLoadingPictures {
    REFLECTED(AirportLoadingPictures);

    /// The airport's id.
    std::string airport;
    std::vector<Ref<Sprite>> images;
};

/// Rotates the loading screen's tips and backgrounds. The remote choice is kept in a file, for the next start.
class LoadingConfigSelector final : public Behaviour {
    REFLECTED(LoadingConfigSelector, Behaviour);

public:
    static constexpr char TipLocalizationBasePath[] = "Loading/";

    /// Of those that are valid now, the one that started last.
    static std::optional<LoadingConfig> ChooseBestLoadingConfig(const std::vector<LoadingConfig>& configs);
    void UpdateConfiguration(const std::string& json);

private:
    void OnStart() override;
    void Use(const LoadingConfig& config);
    void UseDefaultConfig();
    void UpdateTipFromConfig(std::vector<std::string> keys, int interval);
    void ShowDefaultBackground(int interval);
    /// Those of the airport on the way, or the default ones.
    const std::vector<Ref<Sprite>>& DefaultBackgrounds() const;
    void StartUpdatingBackgroundCyclically(const std::vector<std::string>& urls, int interval);

    Ref<Image> _backgroundImage;
    std::vector<Ref<Sprite>> _defaultBackgroundImages;
    std::vector<AirportLoadingPictures> _airportBackgroundImages;
    int _defaultBackgroundUpdateInterval = 30;
    Ref<Text> _loadingText;
    int _defaultTipUpdateInterval = 10;
    std::vector<std::string> _defaultLoadingTextKeys;

    std::optional<LoadingConfig> _currentConfig;
    int _backgroundInterval = 30;
    Subscription _backgroundUpdateDisposable, _tipUpdateDisposable;
};

}  // namespace paxhaven
