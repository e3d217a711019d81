#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/buildable_extensions.h"
#include "app/startup/scene_utils.h"
#include "economy/wallet/currency_manager.h"
#include "foundation/reactive/models/model_holder.h"
#include "save/gateway/save_table.h"
#include "save/tables/airport_tables.h"
#include "simulation/running_game_test.h"
#include "ui/progression/trust_track/trust_track.h"

namespace paxhaven {
namespace {

class TrustTrackScreen : public RunningGameTest {};

// A row that was not rebuilt yet still holds the collect action of a step already collected: that tap grants nothing.
TEST_F(TrustTrackScreen, AStepIsCollectedOnceWhateverTheTaps) {
    Boot();
    SeeTheDaysCalendars();
    const auto airline = PlayerAirlineManager::Instance()->GetAirlinePlayerDataInCurrentAirport("coralwing");
    PlayerAirlineManager::AddRelationship(airline, 60, "test");
    DurevAdUzudiScene::LoadScene().Subscribe().Detach();
    RunFrames(30);
    const Ref<DurevAdUzudiAdapter> adapter = FindObjectOfType<DurevAdUzudiAdapter>();
    ASSERT_TRUE(adapter);
    const auto first = adapter->Items()[0].Item.As<DurevAdUzudiItemViewModel>();
    ASSERT_TRUE(first && first->ButtonInteractable);
    // The row's collect button is swept with light for as long as its reward waits.
    const auto glinting = [&](int index) {
        const AnyModel item = adapter->Items()[index].Item;
        for (const Ref<SceneObject>& row : adapter->GetSceneObject().Find("viewport/content")->Children()) {
            const Ref<ModelHolder> holder = row->GetComponent<ModelHolder>();
            if (row->ActiveSelf() && holder && holder->Model() == item)
                return row->Find("collect/face/glint")->ActiveSelf();
        }
        ADD_FAILURE() << "no row shows the step " << index;
        return false;
    };
    EXPECT_TRUE(glinting(0));

    const std::int64_t dollars = CurrencyManager::GetAmount(CurrencyType::Dollar);
    first->ButtonAction();
    RunFrames(5);
    first->ButtonAction();
    RunFrames(5);
    EXPECT_EQ(Saved<DurevAdUzudiTable>().DurevAdUzudiFetchThresholdRewardsObtained(),
              std::vector<std::string>{"trust_01"});
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar) - dollars, 1000);
    const auto rebuilt = adapter->Items()[0].Item.As<DurevAdUzudiItemViewModel>();
    EXPECT_TRUE(rebuilt->ObjectEnabled);
    EXPECT_FALSE(rebuilt->ButtonInteractable);
    EXPECT_FALSE(glinting(0));

    // The rank's popup is still open: the next step collected under it still shows its tick at once.
    const auto second = adapter->Items()[1].Item.As<DurevAdUzudiItemViewModel>();
    ASSERT_TRUE(second && second->ButtonInteractable);
    second->ButtonAction();
    RunFrames(5);
    second->ButtonAction();
    RunFrames(5);
    EXPECT_EQ(Saved<DurevAdUzudiTable>().DurevAdUzudiFetchThresholdRewardsObtained(),
              (std::vector<std::string>{"trust_01", "trust_02"}));
    const auto secondRebuilt = adapter->Items()[1].Item.As<DurevAdUzudiItemViewModel>();
    EXPECT_TRUE(secondRebuilt->ObjectEnabled);
    EXPECT_FALSE(secondRebuilt->ButtonInteractable);
    EXPECT_TRUE(adapter->Items()[2].Item.As<DurevAdUzudiItemViewModel>()->ButtonInteractable);
}

// A building on the track carries the icon of its own kind of building, not the one of every building.
TEST_F(TrustTrackScreen, ABuildingStepShowsItsCategorysIcon) {
    Boot();
    SeeTheDaysCalendars();
    DurevAdUzudiScene::LoadScene().Subscribe().Detach();
    RunFrames(30);
    const Ref<DurevAdUzudiAdapter> adapter = FindObjectOfType<DurevAdUzudiAdapter>();
    ASSERT_TRUE(adapter);
    int buildings = 0;
    for (const auto& entry : adapter->Items()) {
        const auto item = entry.Item.As<DurevAdUzudiItemViewModel>();
        if (item->Id != "trust_05") continue;
        ++buildings;
        ASSERT_TRUE(item->Icon);
        EXPECT_EQ(item->Icon, BuildableHelpers::GetIcon(BuildableCategory::Decoration));
    }
    EXPECT_EQ(buildings, 1);
}

}  // namespace
}  // namespace paxhaven
