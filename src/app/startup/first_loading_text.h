#pragma once

#include "app/startup/loading_step.h"
#include "engine/assets/asset.h"
#include "engine/reactive/reactive_collection.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

struct LoadingStepKeyPair {
    REFLECTED(LoadingStepKeyPair);

    LoadingStep loadingStep{};
    std::string localizationKey;
};

struct DownloadStepKeyPair {
    REFLECTED(DownloadStepKeyPair);

    DownloadStep downloadingStep{};
    std::string localizationKey;
};

/// What the loading screen calls each step. One that is not listed goes by its own name.
class LoadingInfo final : public Asset {
    REFLECTED(LoadingInfo, Asset);

public:
    std::string GetLocalizedLoadingStepText(LoadingStep step) const;
    std::string GetLocalizedDownloadingStepText(DownloadStep step) const;

private:
    std::vector<LoadingStepKeyPair> _loadingStepKeys;
    std::vector<DownloadStepKeyPair> _downloadingStepKeys;
};

/// The texts of the steps under way, in the order they began.
class FirstLoadingText final : public BehaviourSingleton<FirstLoadingText> {
    REFLECTED(FirstLoadingText, BehaviourSingleton);

public:
    const ReactiveCollection<std::string>& LoadingTexts() const { return _loadingTexts; }
    std::string GetDownloadingStepLocalizedText(DownloadStep step) const {
        return _loadingInfo->GetLocalizedDownloadingStepText(step);
    }

private:
    void OnCreate() override;

    Ref<LoadingInfo> _loadingInfo;
    ReactiveCollection<std::string> _loadingTexts;
};

}  // namespace paxhaven
