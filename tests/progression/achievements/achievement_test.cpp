/*
 * Checks the rules of an achievement by itself, with small definitions written as content and no
 * running game. Tests give the objectives, move the progress by SetProgress or Restore, and look
 * at the steps, the events and the texts that follow. The same achievements are then put into the
 * row model of the screen, to check its state, its slider text and its place in the order. A last
 * group loads faulty definitions and expects each of them to be turned down by an exception or a
 * logged error.
 */
#include <limits>

#include "engine/assets/assets.h"
#include "engine/reflect/contexts.h"
#include "progression/achievements/achievement.h"
#include "progression/achievements/achievement_model.h"
#include "support/engine_test.h"
#include "ui/progression/achievements/achievement_adapter.h"

namespace paxhaven {
namespace {

/// One definition of a kind that listens to nothing, so that only the test moves it.
class AchievementModelTest : public EngineTest {
protected:
    // Writes one step for each objective, in the order given, and returns an achievement that no
    // manager knows. Inside the class this name hides the general Make, so that one has to be
    // called as paxhaven::Make.
    Ptr<Achievement> Make(const std::vector<float>& objectives,
                          std::string_view description = "Achievements/fuel_capacity/Description") {
        std::string steps;
        // fmt writes a float in its shortest form, so 100 stays 100 and 2.5F becomes 2.5 in the
        // content.
        for (const float objective : objectives)
            steps += fmt::format("    - {{ objective: {}, rank: Silver, rankTier: II }}\n", objective);
        const std::string name = fmt::format("achievement_{}", ++_count);
        WriteContent(fmt::format("t/{}.asset.yaml", name),
                     fmt::format("type: BigDailyRewardAchievementData\nid: {}\nicon: SP_Icon_Star\n"
                                 "title: Achievements/fuel_capacity/Title\ndescription: {}\nsteps:\n{}",
                                 name, description, steps));
        return Assets::Load<AchievementData>(name)->Create();
    }

    // Gives each definition of a test its own name and id, which the test of the order relies on
    // to tell the rows apart.
    int _count = 0;
};

TEST_F(AchievementModelTest, ProgressOnlyGrowsAndCompletesEveryStepItPasses) {
    const auto achievement = Make({100, 250, 500});
    int updates = 0;
    std::vector<float> completed;
    const auto onUpdate = Achievement::OnUpdate().Subscribe([&](Achievement*) { ++updates; });
    const auto onComplete =
        AchievementStep::OnComplete().Subscribe([&](AchievementStep* step) { completed.push_back(step->Objective()); });
    // The subscription runs its function when it is ended, so the flag shows when the achievement
    // lets go of what it was given.
    bool listening = true;
    achievement->Disposable().Add(Subscription([&] { listening = false; }));

    // 120 passes 100 but not 250, so one step completes and the next one becomes current.
    achievement->SetProgress(120);
    EXPECT_EQ(completed, std::vector<float>{100});
    EXPECT_EQ(achievement->GetCurrentStep().Objective(), 250);
    achievement->SetProgress(120);
    achievement->SetProgress(80);
    EXPECT_EQ(updates, 1) << "an equal or a lower value changes nothing";
    EXPECT_EQ(achievement->Progress().Value(), 120);

    // 600 passes 250 and 500 together. The two steps report their completion one by one and in
    // order, while the achievement reports a single update.
    achievement->SetProgress(600);
    EXPECT_EQ(completed, (std::vector<float>{100, 250, 500}));
    EXPECT_EQ(updates, 2) << "one call that passes two objectives is one update";
    EXPECT_FALSE(listening) << "a completed achievement stops listening";
    // With no step left ahead, the last one stays current, so there is still a step to show.
    EXPECT_EQ(achievement->GetCurrentStep().Objective(), 500);
    bool late = true;
    achievement->Disposable().Add(Subscription([&] { late = false; }));
    EXPECT_FALSE(late) << "what it adds once completed ends at once";
}

TEST_F(AchievementModelTest, RowsRestoreTheStepOfTheirObjectiveAndTheSavedProgress) {
    // Each row is meant for the middle step, at 250. A saved objective that is off by 0.0009 still
    // finds its step, and one off by 0.001 does not. Completion follows the progress instead: in
    // the second case the step is not restored, yet 250 completes it, and in the third it is
    // restored as collected while 249.9 leaves it incomplete.
    const struct {
        float rowObjective;
        float progress;
        bool restoresTheStep, completed;
    } cases[] = {
        {250.0009F, 250, true, true},
        {250.001F, 250, false, true},
        {250, 249.9F, true, false},
        {250, 250, true, true},
    };
    for (const auto& [rowObjective, progress, restores, completed] : cases) {
        // A new achievement for each case, since progress only grows and would carry over from the
        // case before.
        const auto fresh = Make({100, 250, 500});
        AchievementStepRow row{.Id = fresh->Id(), .Objective = rowObjective, .Progress = progress, .Collected = true};
        fresh->Restore({row});
        const AchievementStep& step = *fresh->Steps()[1];
        EXPECT_EQ(step.Collected(), restores) << rowObjective;
        EXPECT_EQ(step.Completed(), completed) << rowObjective << " at " << progress;
        EXPECT_EQ(fresh->Progress().Value(), progress);
    }
    // A step that the rows do not cover is completed by the restored progress, and dated now.
    const auto grown = Make({100, 250, 500});
    // Only the step at 500 has a row, but its progress of 300 holds for the whole achievement: 250
    // is passed and 500 is not.
    grown->Restore({{.Id = grown->Id(), .Objective = 500, .Progress = 300}});
    EXPECT_TRUE(grown->Steps()[1]->Completed());
    EXPECT_TRUE(grown->Steps()[1]->CompletionDate().has_value());
    EXPECT_FALSE(grown->Steps()[2]->Completed());
}

TEST_F(AchievementModelTest, TheDescriptionShowsTheObjectiveAsAFloatWithoutGroupingAndLeavesOtherPlaceholders) {
    // The two objectives cover both sides of the format: a thousand without a separator, and a
    // fraction that is kept.
    const auto fuel = Make({5000, 2.5F});
    EXPECT_EQ(fuel->GetDescription(*fuel->Steps()[0]), "Store 5000 units of fuel");
    EXPECT_EQ(fuel->GetDescription(*fuel->Steps()[1]), "Store 2.5 units of fuel");
    // The definition names no airport, so the placeholder has nothing to take its place and stays
    // in the text as written.
    const auto unbound = Make({1}, "Achievements/terminal_extension/Description");
    EXPECT_EQ(unbound->GetDescription(*unbound->Steps()[0]), "Open the terminal's first extension at #AIRPORT")
        << "an achievement of every airport has no airport to name";
}

// Content of the earlier form writes one list for each kind of reward: they are granted kind by kind, and an
// experience of nothing is no reward.
TEST_F(AchievementModelTest, TheTypedRewardListsGiveTheirRewardsKindByKind) {
    // The lists are written in another order than the one expected below: vehicles come first here
    // and last there. The order comes from the kinds and not from the content, and two vehicles in
    // one entry are one reward.
    WriteContent("t/typed.asset.yaml",
                 "type: BigDailyRewardAchievementData\nid: typed\nicon: SP_Icon_Star\n"
                 "title: Achievements/fuel_capacity/Title\ndescription: Achievements/fuel_capacity/Description\n"
                 "steps:\n  - objective: 1\n    rank: Bronze\n    rankTier: I\n    rewards:\n"
                 "      experienceReward: { amount: 0 }\n"
                 "      vehicleRewards: [{ vehicle: stair_truck_info, amount: 2 }]\n"
                 "      insideWorkerRewards: [{ amount: 1 }]\n"
                 "      currencyRewards: [{ currency: Dollar, amount: 500 }]\n");
    const auto achievement = Assets::Load<AchievementData>("typed")->Create();
    std::vector<RewardType> kinds;
    for (const Ptr<Reward>& reward : achievement->Steps()[0]->Rewards()) kinds.push_back(reward->Type());
    EXPECT_EQ(kinds, (std::vector{RewardType::Currency, RewardType::InsideWorker, RewardType::Vehicle}));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(AchievementModelTest, TheScreenOrdersRewardsFirstThenTheMostAdvancedThenTheDone) {
    // The numbers are chosen so that the share decides and not the progress itself: 3 of 4 is 0.75
    // and must come before 4 of 10, which is 0.4.
    const auto toCollect = Make({10});
    toCollect->SetProgress(10);
    const auto at40 = Make({10});
    at40->SetProgress(4);
    const auto at75 = Make({4});
    at75->SetProgress(3);
    const auto done = Make({1});
    done->SetProgress(1);
    // Restoring the row on the step marks it as collected directly, without a call to
    // SetCollected.
    done->Steps()[0]->Restore({.Id = done->Id(), .Objective = 1, .Progress = 1, .Collected = true});
    // An objective of 0 leaves no share to divide out. Such a row has to find a stable place,
    // after those with some progress and before the collected one.
    const auto noObjective = Make({0, 5});

    std::vector<Ptr<AchievementModel>> models;
    // The models start in a mixed order, so the result cannot come from the order in which they
    // were added.
    for (const auto& each : {done, at40, noObjective, toCollect, at75})
        models.push_back(paxhaven::Make<AchievementModel>(each));
    EXPECT_EQ(models[0]->CurrentState(), AchievementModel::State::Collected);
    EXPECT_EQ(models[0]->GetSliderText(), "1/1");
    EXPECT_EQ(models[3]->CurrentState(), AchievementModel::State::ToCollect);
    // CompareAchievements returns a negative number when its first argument belongs before the
    // second.
    std::ranges::stable_sort(
        models, [](const auto& a, const auto& b) { return AchievementAdapter::CompareAchievements(*a, *b) < 0; });
    std::vector<std::string> order;
    for (const auto& model : models) order.push_back(model->Id());
    EXPECT_EQ(order, (std::vector{toCollect->Id(), at75->Id(), at40->Id(), noObjective->Id(), done->Id()}));
}

TEST_F(AchievementModelTest, CollectingMovesTheRowToTheNextWaitingStepThenToTheOneAhead) {
    const auto achievement = Make({10, 20, 30});
    // 25 passes the steps at 10 and 20, and both wait to be collected. The row speaks of the
    // earliest of them and holds its text at 10/10, although the progress is higher.
    achievement->SetProgress(25);
    AchievementModel model(achievement);
    EXPECT_EQ(model.GetTrackedStep().Objective(), 10);
    EXPECT_EQ(model.GetSliderText(), "10/10");
    model.CollectRewards();
    EXPECT_EQ(model.CurrentState(), AchievementModel::State::ToCollect);
    EXPECT_EQ(model.GetTrackedStep().Objective(), 20);
    // Nothing waits after the second collection, so the row turns to the step at 30, and text and
    // ratio use the real progress of 25.
    model.CollectRewards();
    EXPECT_EQ(model.CurrentState(), AchievementModel::State::InProgress);
    EXPECT_EQ(model.GetSliderText(), "25/30");
    EXPECT_FLOAT_EQ(model.GetProgressRatio(), 25.0F / 30);

    // The model does not follow its achievement: a row made in progress speaks of the step ahead.
    const auto later = Make({10, 20});
    later->SetProgress(5);
    AchievementModel open(later);
    // 12 passes the step at 10, whose reward now waits, but the state was fixed when the model was
    // made. The text is worked out when asked and shows the new progress against the next
    // objective.
    later->SetProgress(12);
    EXPECT_EQ(open.CurrentState(), AchievementModel::State::InProgress);
    EXPECT_EQ(open.GetSliderText(), "12/20");
}

// An average satisfaction or a fuel capacity moves in fractions; the row writes a count beside its bar.
TEST_F(AchievementModelTest, TheRowWritesAFractionalProgressWholeAndNeverAtTheGoalBeforeItIsReached) {
    // Progress is cut down to a whole number, not rounded: 89.99 reads 89 and not a goal of 90
    // that is not yet reached. The objective keeps its fraction, and a step that is reached shows
    // its objective on both sides, as in 2.5/2.5. Large numbers are written out in full.
    const struct {
        std::vector<float> objectives;
        float progress;
        const char* text;
    } cases[] = {
        {{50, 70, 90}, 73.41155F, "50/50"},  // the first step waits to be collected
        {{90}, 73.41155F, "73/90"},
        {{90}, 89.99F, "89/90"},
        {{90}, 0.5F, "0/90"},
        {{2.5F}, 2.4F, "2/2.5"},
        {{2.5F}, 2.5F, "2.5/2.5"},
        {{150000}, 149999.5F, "149999/150000"},
    };
    for (const auto& [objectives, progress, text] : cases) {
        const auto achievement = Make(objectives);
        achievement->SetProgress(progress);
        EXPECT_EQ(AchievementModel(achievement).GetSliderText(), text) << progress;
    }
    // 73.41155 passes 50 and 70, so two collections are needed before the row speaks of the step
    // at 90.
    const auto collected = Make({50, 70, 90});
    collected->SetProgress(73.41155F);
    AchievementModel model(collected);
    model.CollectRewards();
    model.CollectRewards();
    EXPECT_EQ(model.CurrentState(), AchievementModel::State::InProgress);
    EXPECT_EQ(model.GetSliderText(), "73/90") << "the third step, once the first two are collected";
}

}  // namespace
}  // namespace paxhaven

namespace paxhaven {
namespace {

// Loading and checking content needs no achievement to move, so the plain engine fixture is
// enough.
class AchievementContent : public EngineTest {};

// Content that names what does not exist would give the player a goal that nothing can move, or a reward of nothing.
TEST_F(AchievementContent, AnAchievementNamesOnlyKindsAirlinesAndRewardsThatExistAndHasDistinctSteps) {
    constexpr char kSound[] = "type: {}\nid: {}\nicon: SP_Icon_Star\ntitle: a\ndescription: b\n{}\nsteps:\n{}";
    const std::string reward = "{ rewardType: Currency, currencyReward: { assetReward: Dollar, amount: 5 } }";
    // Only the first step gets the rewards. The second has none, which the sound case shows to be
    // allowed.
    const auto steps = [&](const std::string& first, const std::string& second, const std::string& rewards) {
        return fmt::format(
            "  - {{ objective: {}, rank: Bronze, rankTier: I, rewards: {{ rewards: [{}] }} }}\n"
            "  - {{ objective: {}, rank: Gold, rankTier: II }}\n",
            first, rewards, second);
    };
    // The first case is the sound one. Each of the others breaks a single rule, so a failure
    // points to the rule that is no longer kept.
    const struct {
        const char* name;
        std::string type, fields, steps;
        bool sound;
    } cases[] = {
        {"sound", "PAXTotalAchievementData", "airline: coralwing", steps("1", "2", reward), true},
        {"unknown_kind", "PassengersKissedAchievementData", "", steps("1", "2", reward), false},
        {"unknown_airline", "PAXTotalAchievementData", "airline: nowhere_air", steps("1", "2", reward), false},
        {"unknown_buildable", "PlayerLevelAchievementData", "",
         steps("1", "2", "{ rewardType: Buildable, buildableReward: { assetReward: golden_palace, amount: 1 } }"),
         false},
        {"unknown_currency", "PlayerLevelAchievementData", "",
         steps("1", "2", "{ rewardType: Currency, currencyReward: { assetReward: Doubloon, amount: 1 } }"), false},
        {"same_objective", "PlayerLevelAchievementData", "", steps("2", "2", reward), false},
        {"no_step", "PlayerLevelAchievementData", "", "  []\n", false},
    };
    for (const auto& [name, type, fields, written, sound] : cases) {
        WriteContent(fmt::format("t/{}.asset.yaml", name),
                     fmt::format(fmt::runtime(kSound), type, name, fields, written));
        Ref<AchievementData> achievement;
        // Loading throws for a class or an asset that does not exist, and logs a reference that it cannot resolve.
        bool refused = false;
        // The fault may show at any of three stages: loading the definition, checking its content,
        // or creating the rewards of its steps. All three run for a case unless an earlier one
        // throws.
        try {
            achievement = Assets::Load<AchievementData>(name);
            ContentCheck check(name);
            static_cast<const Object&>(*achievement).CheckContent(check);
            for (const AchievementStepData& step : achievement->Steps()) (void)step.CreateRewards();
        } catch (const std::exception&) {
            refused = true;
        }
        // A case counts as sound only if nothing was thrown and nothing was logged. TakeErrors
        // stands first in the condition, so it is called for a refused case too.
        EXPECT_EQ(TakeErrors().empty() && !refused, sound) << name;
    }
}

}  // namespace
}  // namespace paxhaven
