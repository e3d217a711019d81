/*
 * Puts the properties of rows and milestones onto scene elements, runs the row buttons, and keeps
 * the notification badges of waiting rewards. A view receives its interface through Show and
 * copies the value to a component. The collect and fold buttons share the time of the last
 * collect, which blocks folding for a moment. Reward items are created once, refilled by each
 * Show, and dimmed by a separate view that finds them under their holder. The badges do not depend
 * on the rows: they are set from the available achievements when the game is ready and then follow
 * the steps' events.
 */
#include "app/startup/game_ready_behaviour.h"
#include "datastores/badges/notification_badge_tree_element.h"
#include "engine/art/sprite.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/reactive/combine.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/achievements/achievement_model.h"
#include "ui/widgets/views.h"

namespace paxhaven {

// The views of an achievement's row. Each puts one property of the row's model onto one element.

namespace {

// White at 30 percent opacity: the item keeps its colours and fades.
constexpr Color kCollectedLook{1, 1, 1, 0.3F};
constexpr double kFoldGuardSeconds = 1;

SIMPLE_VIEW(AchievementFoldArrowColorView, IAchievementToggleColor,
            GetComponent<Graphic>()->SetColor(model.ToggleColor));
// Sets the angles outright instead of turning by them, so showing the same model twice leaves the
// arrow where it is.
SIMPLE_VIEW(AchievementFoldArrowRotationView, IAchievementFoldRotation, GetTransform().SetEulerAngles(model.Rotation));
SIMPLE_VIEW(AchievementGoalTextView, IAchievementGoalText, GetComponent<Text>()->SetText(model.GoalText));
SIMPLE_VIEW(AchievementIconView, IAchievementIcon, GetComponent<Image>()->SetSprite(model.IconSprite));
SIMPLE_VIEW(AchievementRankIconView, IAchievementRankIcon, GetComponent<Image>()->SetSprite(model.RankIconSprite));
SIMPLE_VIEW(AchievementRankMaterialView, IAchievementRankMaterial,
            GetComponent<Image>()->SetMaterial(model.RankMaterial));
SIMPLE_VIEW(AchievementRankTextColorView, IAchievementRankTextColor,
            GetComponent<Graphic>()->SetColor(model.RankTextColor));
SIMPLE_VIEW(AchievementRankTextView, IAchievementRankText, GetComponent<Text>()->SetText(model.RankText));
SIMPLE_VIEW(AchievementSliderTextView, IAchievementSliderText, GetComponent<Text>()->SetText(model.SliderText));
// Expects the ratio between 0 and 1 that GetProgressRatio gives.
SIMPLE_VIEW(AchievementSliderView, IAchievementSlider, GetComponent<Image>()->SetFillAmount(model.SliderValue));
SIMPLE_VIEW(AchievementTimeStampView, IAchievementTimeStamp, GetComponent<Text>()->SetText(model.TimeStamp));
SIMPLE_VIEW(AchievementTitleView, IAchievementTitleText, GetComponent<Text>()->SetText(model.TitleText));

/// Runs the action of the row's latest model at each click.
template <class Interface, Action Interface::* action>
class ActionButtonView : public InterfaceView<Interface> {
protected:
    // Subscribes once for the life of the view. The action is looked up at the click and not
    // captured here, so each new model replaces the old action without adding a second
    // subscription.
    void OnCreate() override {
        this->template GetComponent<Button>()
            ->OnClick()
            .Subscribe([this] {
                // Asked before the action runs, so that a collect has noted its time before its
                // refresh brings in other buttons.
                if (!TakesClick()) return;
                if (const Action& run = _latest; run) run();
            })
            .AddTo(this);
    }
    void Show(const Interface& model) override { _latest = model.*action; }
    // Called once for each click, so an override may also record something. False drops the click.
    virtual bool TakesClick() { return true; }

private:
    Action _latest;
};

// Starts far in the past, so that the fold buttons work before anything was collected: even at
// time 0 the difference is 1e9 seconds, well over the guard.
struct LastCollect {
    /// Unscaled.
    double time = -1e9;
};
// One value for all rows, since the button that collects and the one that must wait are different
// objects.
Static<LastCollect> lastCollect;

class AchievementCollectButtonView final
    : public ActionButtonView<IAchievementCollectAction, &IAchievementCollectAction::CollectAction> {
    REFLECTED(AchievementCollectButtonView, Behaviour);

    // Never refuses a click; it is overridden only to note the time.
    bool TakesClick() override {
        lastCollect->time = Time::UnscaledNow();
        return true;
    }
};
REFLECT(AchievementCollectButtonView);

/// A collected row turns into its next step where it stands, and its fold button comes where the collect button was:
/// for a moment after a collect it takes no click, which was meant for the next row's collect button.
class AchievementFoldButtonView final
    : public ActionButtonView<IAchievementFoldAction, &IAchievementFoldAction::FoldAction> {
    REFLECTED(AchievementFoldButtonView, Behaviour);

    // A click 0.4 seconds after a collect is dropped, one after 1.5 seconds goes through. Unscaled
    // time keeps the wait the same when the game is paused or sped up.
    bool TakesClick() override { return Time::UnscaledNow() - lastCollect->time > kFoldGuardSeconds; }
};
REFLECT(AchievementFoldButtonView);

}  // namespace

/// One reward of a row: its amount and its picture.
class AchievementRewardView final : public Behaviour {
    REFLECTED(AchievementRewardView, Behaviour);

public:
    void Show(const Reward& reward) {
        _amount->SetText(reward.FullAmount());
        _rewardImage->SetSprite(reward.GetRewardSprite());
    }
    // Sets the colour both ways, because an item dimmed for one model may be reused for a reward
    // not yet collected.
    void SetCollectedLook(bool collected) {
        const Color look = collected ? kCollectedLook : Color::White();
        _amount->SetColor(look);
        _rewardImage->SetColor(look);
    }

private:
    Ref<Text> _amount;
    Ref<Image> _rewardImage;
};
REFLECT(AchievementRewardView, _amount, _rewardImage);

/// One reward of a step: its picture in the text, then its amount; a building or a blueprint also shows beside it.
class AchievementMilestoneRewardView final : public Behaviour {
    REFLECTED(AchievementMilestoneRewardView, Behaviour);

public:
    void Show(const Reward& reward) {
        // Without an inline picture the text is the amount alone.
        _amount->SetText(InlinePicture(reward) + std::to_string(reward.Amount()));
        // The casts also accept classes derived from these two.
        const bool miniature =
            dynamic_cast<const BuildableReward*>(&reward) || dynamic_cast<const BlueprintReward*>(&reward);
        const Ref<Sprite> sprite = miniature ? reward.GetRewardSprite() : Ref<Sprite>();
        _buildableMiniature->SetSprite(sprite);
        // Switched off when there is no sprite, be it because the reward is of another kind or
        // because it has no picture.
        _buildableMiniature->GetSceneObject().SetActive(static_cast<bool>(sprite));
    }
    void SetCollectedLook(bool collected) {
        const Color look = collected ? kCollectedLook : Color::White();
        _amount->SetColor(look);
        _buildableMiniature->SetColor(look);
    }

private:
    /// A vehicle or an aircraft has no picture in a text; its miniature or its amount says enough.
    static std::string InlinePicture(const Reward& reward) {
        // Only out_of_range means that there is no picture; other exceptions pass on to the
        // caller.
        try {
            return reward.GetRewardAtlasString();
        } catch (const std::out_of_range&) {
            return {};
        }
    }

    Ref<Text> _amount;
    Ref<Image> _buildableMiniature;
};
REFLECT(AchievementMilestoneRewardView, _amount, _buildableMiniature);

namespace {

/// Three items made from `_prefab` under `_holder`, showing the first three rewards.
template <class Item>
class RewardItemsView : public InterfaceView<IAchievementRewards> {
protected:
    static constexpr int kItems = 3;

    // The items are made once and start hidden; Show turns on the ones it needs.
    void OnCreate() override {
        for (int index = 0; index < kItems; ++index) {
            const Ref<Item> item = Instantiate(_prefab, _holder);
            item->GetSceneObject().SetActive(false);
            _items.push_back(item);
        }
    }
    void Show(const IAchievementRewards& model) override {
        // With two rewards, items 0 and 1 are filled and shown and item 2 is hidden. Each is
        // filled before it is switched on, so it does not come up with its former reward, and the
        // list is not read past its end.
        for (int index = 0; index < std::ssize(_items); ++index) {
            const bool shown = index < std::ssize(model.Rewards);
            if (shown) _items[index]->Show(*model.Rewards[index]);
            _items[index]->GetSceneObject().SetActive(shown);
        }
    }
    // Hides the items so that a row used again does not start with the old rewards; the next Show
    // brings them back.
    void OnDisable() override {
        InterfaceView::OnDisable();
        for (const Ref<Item>& item : _items) item->GetSceneObject().SetActive(false);
    }

    Ref<Item> _prefab;
    Ref<SceneObject> _holder;
    std::vector<Ref<Item>> _items;
};

class AchievementRewardsView final : public RewardItemsView<AchievementRewardView> {
    REFLECTED(AchievementRewardsView, Behaviour);
};
// The members sit in the template base but are listed here, for the concrete class.
REFLECT(AchievementRewardsView, _prefab, _holder);

class AchievementMilestoneRewardsView final : public RewardItemsView<AchievementMilestoneRewardView> {
    REFLECTED(AchievementMilestoneRewardsView, Behaviour);
};
REFLECT(AchievementMilestoneRewardsView, _prefab, _holder);

/// Dims the reward items under `_rewardsHolder` once they are collected.
template <class Item>
class RewardsCollectView : public InterfaceView<IAchievementRewardsCollect> {
protected:
    void Show(const IAchievementRewardsCollect& model) override {
        // Looked up at the first Show and kept, so the items must exist by then; ones added later
        // are not dimmed. Inactive ones are included because items start hidden and may be shown
        // for a later model.
        if (!_gathered) {
            _items = _rewardsHolder->GetComponentsInChildren<Item>(Inactive::Include);
            _gathered = true;
        }
        for (const Ref<Item>& item : _items) item->SetCollectedLook(model.Collected);
    }

    Ref<SceneObject> _rewardsHolder;
    std::vector<Ref<Item>> _items;
    bool _gathered = false;
};

// The item type has to be the one that AchievementRewardsView creates, or the search finds nothing
// to dim.
class AchievementRewardsCollectView final : public RewardsCollectView<AchievementRewardView> {
    REFLECTED(AchievementRewardsCollectView, Behaviour);
};
REFLECT(AchievementRewardsCollectView, _rewardsHolder);

class AchievementMilestoneRewardsCollectView final : public RewardsCollectView<AchievementMilestoneRewardView> {
    REFLECTED(AchievementMilestoneRewardsCollectView, Behaviour);
};
REFLECT(AchievementMilestoneRewardsCollectView, _rewardsHolder);

/// The badge of each achievement whose reward waits. It stands for the achievement, so its count is 1.
class AchievementNotificationBadgeManager final : public GameReadyBehaviour {
    REFLECTED(AchievementNotificationBadgeManager, GameReadyBehaviour);

    static constexpr char AchievementNodeName[] = "Achievements";

    // Built from the achievement's id and not the step's, so all steps of an achievement lead to
    // the same badge.
    static std::string PathOf(const AchievementStep& step) {
        return NotificationBadgeTreeElement::GetPath(AchievementNodeName, step.GetAchievement().Id());
    }
    static bool HasCollectable(const Achievement& achievement) {
        return std::ranges::any_of(achievement.Steps(), &AchievementStep::CanBeCollected);
    }

    void OnGameReady() override {
        // Cleared first, so that no badge from before stays for an achievement that has nothing
        // waiting.
        _achievementTreeElement->Clear();
        // Rewards that were already waiting are added here, as the subscriptions below report only
        // what happens from now on.
        if (const Ref<AchievementManager>& manager = AchievementManager::Instance()) {
            for (const Ptr<Achievement>& achievement : manager->AvailableAchievements().Value())
                if (HasCollectable(*achievement))
                    _achievementTreeElement->AddOrUpdate(
                        NotificationBadgeTreeElement::GetPath(AchievementNodeName, achievement->Id()), 1);
        }
        // A second completed step writes the same path with 1 again, so the count does not grow.
        AchievementStep::OnComplete()
            .Subscribe([this](AchievementStep* step) { _achievementTreeElement->AddOrUpdate(PathOf(*step), 1); })
            .AddTo(this);
        // The badge goes only with the last waiting reward: with steps 10 and 50 both waiting,
        // collecting 10 keeps it and collecting 50 removes it.
        AchievementStep::OnCollect()
            .Where([](AchievementStep* step) { return !HasCollectable(step->GetAchievement()); })
            .Subscribe([this](AchievementStep* step) { _achievementTreeElement->Remove(PathOf(*step)); })
            .AddTo(this);
    }

    Ref<NotificationBadgeTreeElement> _achievementTreeElement;
};
REFLECT(AchievementNotificationBadgeManager, _achievementTreeElement);

}  // namespace

}  // namespace paxhaven
