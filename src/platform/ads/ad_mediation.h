#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/reactive/observable.h"

namespace paxhaven {

ENUM(AdFormat, Interstitial, Rewarded);
ENUM(AdErrorCode, NoNetwork = -1009, NetworkTimeout = -1001, NetworkError = -1000, Unspecified = -1, NoFill = 204);

struct AdInfo {
    std::string AdUnitIdentifier;
    AdFormat Format = AdFormat::Rewarded;
    std::string NetworkName = {}, CreativeIdentifier = {};
    /// In US dollars.
    double Revenue = 0;
};

struct AdErrorInfo {
    AdErrorCode Code = AdErrorCode::Unspecified;
    std::string Message = {}, AdLoadFailureInfo = {};
};

struct AdReward {
    std::string Label;
    std::int64_t Amount = 0;
};

struct AdSdkEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, ReceivedReward, RevenuePaid };

    Kind What;
    AdInfo Info;
    AdErrorInfo ErrorInfo = {};
    AdReward Reward = {};
};

/// The ads' SDK. What Load and Show lead to is told by Events, on later frames.
class IAdMediation {
public:
    static IAdMediation& Instance();
    virtual ~IAdMediation() = default;

    virtual bool IsInitialized() const = 0;
    /// Fires when it is. An SDK that cannot start says nothing.
    virtual Observable<Unit> Initialize(std::string sdkKey) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
    virtual Observable<AdSdkEvent> Events() const = 0;

    virtual bool IsInGdprRegion() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    /// Whether the SDK has a consent prompt of its own.
    virtual bool HasSupportedCmp() const = 0;
    virtual Observable<Unit> ShowCmpForExistingUser() = 0;

    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace paxhaven
