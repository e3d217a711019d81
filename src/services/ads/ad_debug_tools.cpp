// The ads' tools for a developer: terminal commands and debug-panel buttons over the mediation's own debugger,
// its verbose logs and its consent prompt.

#include "devtools/terminal/command.h"
#include "engine/io/preferences.h"
#include "engine/reflect/reflect.h"
#include "foundation/core/velkor_player_prefs.h"
#include "services/ads/ads_manager.h"
#include "services/ads/velkor_ad_manager.h"
#include "ui/framework/navigation/base_button.h"

namespace paxhaven {

// Turns verbose logging on unless the first argument is exactly "0"; further arguments are
// ignored.
class EnableVerboseLogsCommand final : public Command {
    REFLECTED(EnableVerboseLogsCommand, Command);

    std::string Help() const override {
        return Name() + "\\n#Enables the ads' verbose logs.\\n" + Name() + " 1\\n#Enables them too.\\n" + Name() +
               " 0\\n#Disables them.\\n";
    }
    void Process(CommandArguments arguments) override {
        // The empty check has to come first, because front() on an empty list is undefined. No
        // argument and "1" both give true and "0" gives false; a word such as "off" gives true as
        // well, since the text is compared as it stands.
        AdsManager::EnableVerboseLogs(arguments.empty() || arguments.front() != "0");
    }
};
REFLECT(EnableVerboseLogsCommand);

class ShowAdsDebuggerCommand final : public Command {
    REFLECTED(ShowAdsDebuggerCommand, Command);

    std::string Help() const override { return "Show the ads mediation debugger."; }
    void Process(CommandArguments) override { AdsManager::ShowDebugger(); }
};
REFLECT(ShowAdsDebuggerCommand);

class ShowConsentNativePromptCommand final : public Command {
    REFLECTED(ShowConsentNativePromptCommand, Command);

    std::string Help() const override { return "Show the Google CMP consent prompt."; }
    // The result can be dropped: when it is false, for want of a supported CMP,
    // ShowConsentNativePrompt has already logged an error.
    void Process(CommandArguments) override { static_cast<void>(AdsManager::ShowConsentNativePrompt()); }
};
REFLECT(ShowConsentNativePromptCommand);

class AdDebuggerDisplayButton final : public BaseButton {
    REFLECTED(AdDebuggerDisplayButton, BaseButton);
    void OnClick() override { AdsManager::ShowDebugger(); }
};
REFLECT(AdDebuggerDisplayButton);

class OpenAdsConsentNativePromptButton final : public BaseButton {
    REFLECTED(OpenAdsConsentNativePromptButton, BaseButton);
    void OnClick() override { static_cast<void>(AdsManager::ShowConsentNativePrompt()); }
};
REFLECT(OpenAdsConsentNativePromptButton);

/// Every rewarded-ad slot refills in 20 seconds.
class AccelerateAdRefreshButton final : public BaseButton {
    REFLECTED(AccelerateAdRefreshButton, BaseButton);
    // Reaches the slots registered at the moment of the click. One registered later is not
    // affected, and one without a last refresh time is skipped.
    void OnClick() override { VelkorAdManager::AccelerateAll(); }
};
REFLECT(AccelerateAdRefreshButton);

/// Every rewarded-ad slot is full again at once.
class ResetAdsButton final : public BaseButton {
    REFLECTED(ResetAdsButton, BaseButton);
    void OnClick() override {
        // RefreshAll reaches the slots registered so far. The two fuel keys are deleted
        // separately, so the stored fuel values go even when no fuel slot is registered.
        VelkorAdManager::RefreshAll();
        Preferences::DeleteKey(VelkorPlayerPrefs::FuelAdCurrentCountKey);
        Preferences::DeleteKey(VelkorPlayerPrefs::FuelAdNextRefreshKey);
    }
};
REFLECT(ResetAdsButton);

}  // namespace paxhaven
