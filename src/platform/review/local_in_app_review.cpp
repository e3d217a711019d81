#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/outside_json.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "platform/local_service.h"
#include "platform/review/in_app_review.h"

namespace paxhaven {

/// The screen that stands in for the store's rating prompt: there is no store to rate the game in on this computer,
/// and it says so. The prompt ends when it closes.
class SimulatedReview final : public Behaviour {
    REFLECTED(SimulatedReview, Behaviour);

public:
    Action OnClosed;

private:
    void OnCreate() override { shown = this; }

    void Close() {
        if (std::exchange(_closed, true)) return;
        Destroy(&GetSceneObject());
        if (OnClosed) std::exchange(OnClosed, nullptr)();
    }

    void OnDestroy() override {
        if (shown == this) shown = nullptr;
        // A change of scene ends the prompt too.
        if (OnClosed && !Engine::IsQuitting()) std::exchange(OnClosed, nullptr)();
    }

    /// The back key dismisses it, as it does the store's own prompt, before the game's own back takes it: over the
    /// homepage, that asks to quit.
    static inline SimulatedReview* shown = nullptr;
    static const FrameHook escapeHook;

    bool _closed = false;
};

const FrameHook SimulatedReview::escapeHook(
    FramePhase::Input,
    [] {
        if (!shown || !Input::GetKeyDown(Key::Escape)) return;
        Input::ConsumeKey(Key::Escape);
        shown->Close();
    },
    120);

REFLECT(SimulatedReview, METHOD(Close));

namespace {

/// Writes each prompt that it shows to "requests.jsonl" of its folder, where a test can read them, and shows the
/// screen that stands in for it.
class LocalInAppReview final : public IInAppReview, LocalService {
public:
    LocalInAppReview() : LocalService("review") {}

    Observable<std::string> RequestReviewFlow() override {
        return Answer("RequestReviewFlow", [] { return std::string("local-review"); });
    }

    Observable<Unit> LaunchReviewFlow(const std::string& token) override {
        return Observable<Unit>::Create([this, token](const Observer<Unit>& observer) {
            Later("LaunchReviewFlow", [=, this](const Error& failure) {
                if (failure) return observer.OnError(failure);
                AppendRecord(File(), {{"token", token}});
                Instantiate(Assets::Load<SimulatedReview>("services/review/simulated_review"))->OnClosed = [observer] {
                    observer.Finish({});
                };
            });
        });
    }

    std::vector<std::int64_t> Requests() const override {
        std::vector<std::int64_t> times;
        std::ifstream lines(File());
        for (std::string line; std::getline(lines, line);) {
            const Json record = ParseStoredJson(line);
            if (record.is_object() && record.contains("time") && record["time"].is_number_integer())
                times.push_back(record["time"].get<std::int64_t>());
        }
        return times;
    }

    /// There is no store here: the question says so before the player answers it.
    std::string QuestionKey() const override { return "Menus/AppRating/QuestionNoStore"; }

private:
    std::filesystem::path File() const { return Folder() / "requests.jsonl"; }
};

Static<LocalInAppReview> review;

}  // namespace

IInAppReview& IInAppReview::Instance() {
    return *review;
}

}  // namespace paxhaven
