/*
 * Plays the part of an ad network inside the game: requests are answered later through
 * LocalService, and their outcome goes out as events on one subject. Load marks a unit as ready,
 * Show spends that mark and puts a SimulatedAd on screen, and the ad's OnClosed callback leads
 * back to the events for the reward and the closing. A unit must therefore be loaded again before
 * it can be shown again. Consent is read from the service's stored state and not kept in memory.
 */
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reactive/subject.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "platform/ads/ad_mediation.h"
#include "platform/local_service.h"

namespace paxhaven {

/// The screen that stands in for an ad. It can be finished once it has run its time, and abandoned at any moment: by
/// its Leave button, or by the back key, as an ad closed before its end, which gives no reward.
class SimulatedAd final : public Behaviour {
    REFLECTED(SimulatedAd, Behaviour);

public:
    Function<void(bool finished)> OnClosed;

private:
    void OnCreate() override { shown = this; }

    void Update() override {
        // Unscaled time keeps the ad's length the same when the game is paused or sped up. With a
        // duration of 3, 1.5 seconds fill half the bar.
        _elapsed += Time::UnscaledDeltaTime();
        _progress->SetFillAmount(std::min(_elapsed / _duration, 1.0F));
        _finish->SetInteractable(_elapsed >= _duration);
    }

    void Close(bool finished) {
        // The first call wins, so a second press cannot change the outcome. OnClosed is emptied
        // before it is called, which keeps Close and OnDestroy from both reporting.
        if (std::exchange(_closed, true)) return;
        Destroy(&GetSceneObject());
        if (OnClosed) std::exchange(OnClosed, nullptr)(finished);
    }

    void OnDestroy() override {
        // Another ad may have taken over the pointer by now, and it must stay reachable for the
        // back key.
        if (shown == this) shown = nullptr;
        // A change of scene abandons the ad.
        if (OnClosed && !Engine::IsQuitting()) std::exchange(OnClosed, nullptr)(false);
    }

    /// The back key leaves the ad before the game's own back takes it, which would close the screen under it, or over
    /// the homepage ask to quit.
    static inline SimulatedAd* shown = nullptr;
    static const FrameHook escapeHook;

    bool _closed = false;
    Ref<Image> _progress;
    Ref<Button> _finish;
    float _duration = 3;
    float _elapsed = 0;
};

const FrameHook SimulatedAd::escapeHook(
    FramePhase::Input,
    [] {
        if (!shown || !Input::GetKeyDown(Key::Escape)) return;
        Input::ConsumeKey(Key::Escape);
        shown->Close(false);
    },
    120);

REFLECT(SimulatedAd, _progress, _finish, _duration, METHOD(Close));

namespace {

using Kind = AdSdkEvent::Kind;

/// It tracks nobody, so it has no consent prompt and asks for none.
class LocalAdMediation final : public IAdMediation, LocalService {
public:
    LocalAdMediation() : LocalService("ads") {}

    bool IsInitialized() const override { return _initialized; }

    Observable<Unit> Initialize(std::string) override {
        return Observable<Unit>::Create([this](const Observer<Unit>& observer) {
            Later("Initialize", [=, this](const Error&) {
                // The flag is set before the observer is told, so a subscriber already finds
                // IsInitialized true. Only the Fail condition prevents the start, and then the
                // observer hears nothing; being offline does not.
                _initialized = ConditionOf("Initialize") != ServiceCondition::Fail;
                if (_initialized) observer.Finish({});
            });
        });
    }

    void Load(AdFormat format, const std::string& id) override {
        // The id is captured by copy, because the caller's string may be gone when the answer
        // comes.
        Later("Load", [=, this](const Error& failure) {
            if (failure) return Tell({Kind::LoadFailed, InfoOf(format, id), ErrorOf("Load", failure)});
            _ready.insert(id);
            Tell({Kind::Loaded, InfoOf(format, id)});
        });
    }

    bool IsReady(const std::string& id) const override { return _ready.contains(id); }

    void Show(AdFormat format, const std::string& id) override {
        // The mark is spent at once and not in the delayed answer, so of two quick calls for one
        // loaded ad the second fails. It is spent even when showing then fails.
        const bool wasReady = _ready.erase(id) > 0;
        Later("Show", [=, this](const Error& failure) {
            const AdInfo info = InfoOf(format, id);
            if (failure || !wasReady) return Tell({Kind::DisplayFailed, info, ErrorOf("Show", failure)});
            Instantiate(Assets::Load<SimulatedAd>("services/ads/simulated_ad"))->OnClosed = [=, this](bool finished) {
                // The reward is told before Hidden, so a listener that settles things on Hidden
                // already knows of it. An abandoned ad or an interstitial gives Hidden alone.
                if (finished && format == AdFormat::Rewarded) Tell({Kind::ReceivedReward, info, {}, {"reward", 1}});
                Tell({Kind::Hidden, info});
            };
            Tell({Kind::Displayed, info});
            Tell({Kind::RevenuePaid, info});
        });
    }

    Observable<AdSdkEvent> Events() const override { return _events; }

    bool IsInGdprRegion() const override { return ReadState().value("gdpr", false); }
    bool HasUserConsent() const override { return ReadState().value("consent", false); }

    void SetHasUserConsent(bool consent) override {
        // The state is read first and written back whole, so that other entries, such as "gdpr",
        // survive.
        Json state = ReadState();
        state["consent"] = consent;
        WriteState(state);
    }

    bool HasSupportedCmp() const override { return false; }
    Observable<Unit> ShowCmpForExistingUser() override {
        return Observable<Unit>::Throw(InvalidOperationError("There is no consent prompt"));
    }

    void SetVerboseLogging(bool enabled) override { _verbose = enabled; }
    void ShowMediationDebugger() override { Log::Info("Simulated ads that are ready: " + Join(_ready, ", ")); }

private:
    static AdInfo InfoOf(AdFormat format, const std::string& id) { return {id, format, "Simulated", "simulated_ad"}; }

    // Also serves a Show without a ready ad: failure is then empty, and the message says that no
    // ad is ready.
    AdErrorInfo ErrorOf(const std::string& request, const Error& failure) const {
        const bool offline = ConditionOf(request) == ServiceCondition::Offline;
        return {offline ? AdErrorCode::NoNetwork : AdErrorCode::NoFill,
                failure ? MessageOf(failure) : "No ad is ready"};
    }

    void Tell(const AdSdkEvent& event) const {
        if (_verbose)
            Log::Info(fmt::format("Ad {}: event {}", event.Info.AdUnitIdentifier, static_cast<int>(event.What)));
        _events.OnNext(event);
    }

    Subject<AdSdkEvent> _events;
    std::set<std::string> _ready;
    bool _initialized = false, _verbose = false;
};

Static<LocalAdMediation> mediation;

}  // namespace

IAdMediation& IAdMediation::Instance() {
    return *mediation;
}

}  // namespace paxhaven
