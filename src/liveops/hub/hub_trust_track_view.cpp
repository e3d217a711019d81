#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "datastores/images/image_loader.h"
#include "datastores/images/texture_containers.h"
#include "economy/rewards/reward.h"
#include "engine/art/sprite.h"
#include "engine/reactive/combine.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/helpers/text/text_builders.h"
#include "save/gateway/user_save_manager.h"
#include "save/tables/airport_tables.h"

namespace paxhaven {

/// The trust track on the hub: the global relationship, how far it is from the last step reached to the next, how
/// many steps wait to be collected, and the medal of the highest step reached. It shows from its first refresh on,
/// when it turns on its canvas, off in the prefab: an empty pill with a bare gauge stood for a figure yet to come.
class HubDurevAdUzudiView final : public Behaviour {
    REFLECTED(HubDurevAdUzudiView, Behaviour);

public:
    void OnUpdated(int globalRelationship);

private:
    static constexpr int kRelationshipSprite = 25;

    void OnStart() override {
        NextFrame()
            .Subscribe([this] {
                PlayerAirlineManager::CurrentGlobalRelationship()
                    .ThrottleToEndOfFrame()
                    .Subscribe([this](int relationship) { OnUpdated(relationship); })
                    .AddTo(this);
                WatchRewards();
            })
            .AddTo(this);
    }
    /// A step collected while the hub is open changes which steps are reached, though not the relationship itself.
    void WatchRewards() {
        if (!GameData::Get().DurevAdUzudi) return;
        std::vector<Observable<bool>> watched;
        for (const DurevAdUzudiSingleThreshold& step : GameData::Get().DurevAdUzudi->Rewards()) {
            const RewardConfigDataContainer& reward = step.GetReward();
            if (!reward.HoldsReward()) continue;
            if (reward.GetReward()->IsCollected.Value()) {
                reward.Release();
                continue;
            }
            watched.push_back(reward.GetReward()->IsCollected);
        }
        if (watched.empty()) return;
        Merge(watched)
            .WhereTrue()
            .ThrottleToEndOfFrame()
            .Subscribe([this] { OnUpdated(PlayerAirlineManager::ReloadAndGetGlobalRelationship()); })
            .AddTo(this);
    }
    void OnDestroy() override { _load.Dispose(); }

    Ref<Sprite> _defaultEchelonImage;
    Ref<Image> _imageEchelon;
    Ref<Text> _textRelationship;
    Ref<Image> _gaugeProgress;
    Ref<SceneObject> _notificationParent;
    Ref<Text> _notificationCount;
    Ref<Canvas> _canvas;
    Subscription _load;
};
REFLECT(HubDurevAdUzudiView, _defaultEchelonImage, _imageEchelon, _textRelationship, _gaugeProgress,
        _notificationParent, _notificationCount, _canvas);

void HubDurevAdUzudiView::OnUpdated(int g) {
    if (!UserSaveManager::UserSave() || !GameData::Get().DurevAdUzudi) return;
    const std::vector<std::string> obtained = Saved<DurevAdUzudiTable>().DurevAdUzudiFetchThresholdRewardsObtained();
    const auto isObtained = [&](const DurevAdUzudiSingleThreshold& step) {
        return std::ranges::find(obtained, step.Id()) != obtained.end();
    };
    const std::vector<DurevAdUzudiSingleThreshold>& steps = GameData::Get().DurevAdUzudi->Rewards();

    _textRelationship->SetText(Utils::AppendSprite(std::to_string(g), kRelationshipSprite, " ", 1));

    int last = 0;
    std::optional<int> next;
    int waiting = 0;
    for (const DurevAdUzudiSingleThreshold& step : steps) {
        const int required = step.RequiredGlobalRelationship();
        if (isObtained(step)) {
            last = std::max(last, required);
        } else {
            if (!next || required < *next) next = required;
            if (g >= required) ++waiting;
        }
    }
    const int goal = next.value_or(0);
    _gaugeProgress->SetFillAmount(
        g >= goal ? 1 : std::max(0.0F, static_cast<float>(g - last) / static_cast<float>(goal - last)));

    _notificationParent->SetActive(waiting > 0);
    if (waiting > 0) _notificationCount->SetText(std::to_string(waiting));

    const DurevAdUzudiSingleThreshold* medal = nullptr;
    for (const DurevAdUzudiSingleThreshold& step : steps) {
        if (step.Medal() && isObtained(step) &&
            (!medal || step.RequiredGlobalRelationship() > medal->RequiredGlobalRelationship()))
            medal = &step;
    }
    _load.Dispose();
    _canvas->SetEnabled(true);
    if (!medal) return _imageEchelon->SetSprite(_defaultEchelonImage);
    _load = ImageLoader::Load(medal->MedalImageUrl()).Into(ToTextureContainer(_imageEchelon)).CatchIgnore().Subscribe();
}

}  // namespace paxhaven
