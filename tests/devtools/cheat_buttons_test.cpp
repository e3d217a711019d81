#include "airlines/partnerships/player_airline_manager.h"
#include "airport/buildables/equipment.h"
#include "app/config/airport_data.h"
#include "app/config/buildables/buildable_configuration.h"
#include "app/startup/airport.h"
#include "app/startup/game_initialization_status.h"
#include "app/startup/in_game_loading.h"
#include "economy/inventory/player_inventory.h"
#include "economy/wallet/currency_manager.h"
#include "engine/assets/assets.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "save/gateway/save_table.h"
#include "save/tables/skip_time_table.h"
#include "simulation/core/game_date.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "simulation/core/game_engine_time_manager.h"
#include "simulation/running_game_test.h"
#include "ui/shell/assets/game_asset_cache.h"

namespace paxhaven {
namespace {

class CheatButtons : public RunningGameTest {};

// The typed percentage wears everything that wears out, held to 0 to 100; a text that is no number changes nothing.
TEST_F(CheatButtons, TheWearButtonSetsTheWearOfEverythingThatWearsOut) {
    Boot();
    WriteContent("wear.prefab.yaml", R"(
children:
  - { use: ui/kit/input, id: wear }
  - { use: ui/kit/button, id: set, components: { SetWearDebugButton: { _inputField: $wear, _button: $set } } }
)");
    const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("wear"));
    card->SetActive(true);
    RunFrames();
    const Ref<InputField> input = card->Children().at(0)->GetComponent<InputField>();
    const Ref<Button> button = card->Children().at(1)->GetComponent<Button>();
    std::vector<Ref<Equipment>> wearing;
    for (const Ref<Equipment>& equipment : GameEngine::BuildableManager().All<Equipment>())
        if (equipment->CanWearOut()) wearing.push_back(equipment);
    ASSERT_FALSE(wearing.empty());

    const struct {
        const char* typed;
        float wear;
    } cases[] = {{"75", 0.75F}, {"150", 1}, {"-10", 0}, {"50", 0.5F}, {"half", 0.5F}};
    for (const auto& [typed, wear] : cases) {
        input->SetText(typed);
        button->OnClick().Invoke();
        for (const Ref<Equipment>& equipment : wearing) EXPECT_FLOAT_EQ(equipment->WearPercentage(), wear) << typed;
    }
}

// A typed amount of dollars is granted, or taken when it is negative; a text that is no 64-bit amount changes nothing,
// and neither does the least one, whose size has no 64-bit form to take.
TEST_F(CheatButtons, TheTypedDollarsAreGrantedOrTakenAndNoOtherTextCounts) {
    Boot();
    WriteContent("grant.prefab.yaml", R"(
children:
  - { use: ui/kit/input, id: amount }
  - use: ui/kit/button_secondary
    id: grant
    components: { GrantCurrencyInputField: { _inputField: $amount, _buttonText: $grant/label, _button: $grant, _currency: Dollar } }
)");
    const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("grant"));
    card->SetActive(true);
    RunFrames();
    const Ref<InputField> input = card->Children().at(0)->GetComponent<InputField>();
    const Ref<Button> button = card->Children().at(1)->GetComponent<Button>();

    const struct {
        const char* typed;
        std::int64_t change;
    } cases[] = {{"250", 250},
                 {"-40", -40},
                 {"0", 0},
                 {"abc", 0},
                 {"12.5", 0},
                 {"", 0},
                 {"9223372036854775808", 0},
                 {"-9223372036854775808", 0}};
    for (const auto& [typed, change] : cases) {
        const std::int64_t before = CurrencyManager::GetAmount(CurrencyType::Dollar);
        input->SetText(typed);
        button->OnClick().Invoke();
        EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), before + change) << typed;
    }
}

// Typed minutes move the clock on; a number that is not above 0 leaves it where it is, as it only moves forward.
TEST_F(CheatButtons, TheTimeSkipMovesOnlyForwardByTheTypedMinutes) {
    Boot();
    WriteContent("skip.prefab.yaml", R"(
children:
  - { use: ui/kit/input, id: minutes }
  - { use: ui/kit/button, id: skip, components: { TimeSkipButton: { _minutesToSkipInputField: $minutes } } }
)");
    const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("skip"));
    card->SetActive(true);
    RunFrames();
    const Ref<InputField> minutes = card->Children().at(0)->GetComponent<InputField>();
    const Ref<Button> skip = card->Children().at(1)->GetComponent<Button>();
    const auto skipping = [] { return GameEngine::TimeManager().SkippingTime.Value(); };

    for (const char* typed : {"-5", "0", "", "soon"}) {
        const std::int64_t before = GameDate::Now();
        minutes->SetText(typed);
        skip->OnClick().Invoke();
        EXPECT_FALSE(skipping()) << typed;
        EXPECT_EQ(GameDate::Now(), before) << typed;
    }
    const std::int64_t before = GameDate::Now();
    minutes->SetText("30");
    skip->OnClick().Invoke();
    EXPECT_TRUE(skipping());
    EXPECT_GE(GameDate::Now(), before + 30 * 60);
}

// Each button gives back one kind of the day's time skips and leaves the two others as they are.
TEST_F(CheatButtons, EachSkipCounterHasAButtonOfItsOwn) {
    Boot();
    WriteContent("skips.prefab.yaml", R"(
children:
  - { use: ui/kit/button, components: { ResetSkipTimeFree: {} } }
  - { use: ui/kit/button, components: { ResetSkipTimeAd: {} } }
  - { use: ui/kit/button, components: { ResetSkipTimePaid: {} } }
)");
    const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("skips"));
    card->SetActive(true);
    RunFrames();
    SkipTimeTable& table = Saved<SkipTimeTable>();
    const auto counters = [&] {
        return std::vector<int>{table.SkipTimeCounterFree(), table.SkipTimeCounterAd(), table.SkipTimeCounterPaid()};
    };
    const std::vector<int> expected[] = {{0, 2, 3}, {1, 0, 3}, {1, 2, 0}};
    for (std::size_t button = 0; button < 3; ++button) {
        table.UpdateSkipTimeCounterFree(1);
        table.UpdateSkipTimeCounterAd(2);
        table.UpdateSkipTimeCounterPaid(3);
        card->Children().at(button)->GetComponent<Button>()->OnClick().Invoke();
        EXPECT_EQ(counters(), expected[button]) << button;
    }
}

// The new game in a named airport comes a quarter of a second after the tap, under the overlay, and not at all if the
// button is gone by then.
TEST_F(CheatButtons, ANewGameInANamedAirportWaitsAQuarterOfASecond) {
    Boot();
    WriteContent(
        "again.prefab.yaml",
        "use: ui/kit/button\ncomponents: { ResetSaveAirportDebugButton: { _startingAirport: madeira_airport } }");
    const auto saveLoaded = [] { return GameInitializationStatus::SaveFileLoaded().Value(); };
    ASSERT_NE(Airport::Current()->Id(), "madeira_airport");

    Ref<SceneObject> button = Instantiate(Assets::Load<SceneObject>("again"));
    button->SetActive(true);
    button->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_TRUE(InGameLoading::InProgress().Value());
    RunFrames(10, 0.02);
    EXPECT_TRUE(saveLoaded()) << "not before a quarter of a second";
    DestroyImmediate(button.Get());
    RunFrames(30, 0.02);
    EXPECT_TRUE(saveLoaded()) << "the button is gone, and its reset with it";
    InGameLoading::Hide(InGameLoadingIds::ResetSave);

    button = Instantiate(Assets::Load<SceneObject>("again"));
    button->SetActive(true);
    button->GetComponent<Button>()->OnClick().Invoke();
    const auto inMadeira = [] {
        const Ref<AirportData> airport = Airport::Current();
        return GameInitializationStatus::GameReady().Value() && airport && airport->Id() == "madeira_airport";
    };
    for (int frame = 0; frame < 6000 && !inMadeira(); ++frame) RunFrames();
    ASSERT_TRUE(inMadeira());
    const auto& airlines = PlayerAirlineManager::Instance()->CurrentAirportAirlines();
    EXPECT_NE(airlines.begin(), airlines.end()) << "the new game has the airlines of its airport";
}

// Once the Tools page has cached the debugging buildable, "One of each" still gives only what is saved: the
// debugging one would leave a row in the saved inventory of a buildable that is never saved.
TEST_F(CheatButtons, OneOfEachLeavesOutTheBuildableThatIsNeverSaved) {
    Boot();
    const auto debug = Assets::Load<BuildableConfiguration>("devtools/buildables/debug_buildable/debug_buildable");
    const auto shop = Assets::Load<BuildableConfiguration>("airport/buildables/shops/catalogue/coffee_kiosk");
    if (!GameAssetCache::HasBuildableConfiguration(debug->Id()))
        ASSERT_TRUE(GameAssetCache::AddBuildableAsset(debug, debug->TemplateReference()));
    WriteContent("each.prefab.yaml", "use: ui/kit/button_secondary\ncomponents: { UIInventoryBuildableDebug: {} }");
    const Ref<SceneObject> button = Instantiate(Assets::Load<SceneObject>("each"));
    button->SetActive(true);
    RunFrames();
    const int shops = PlayerInventory::Get().Buildables->Count(*shop);

    button->GetComponent<Button>()->OnClick().Invoke();
    RunFrames();
    EXPECT_FALSE(PlayerInventory::Get().Buildables->Contains(*debug));
    EXPECT_EQ(PlayerInventory::Get().Buildables->Count(*shop), shops + 1);
}

// The single buildable to add is chosen among what is saved as well: the debugging one is not offered.
TEST_F(CheatButtons, TheBuildableToAddIsNeverOneThatIsNeverSaved) {
    Boot();
    const auto debug = Assets::Load<BuildableConfiguration>("devtools/buildables/debug_buildable/debug_buildable");
    if (!GameAssetCache::HasBuildableConfiguration(debug->Id()))
        ASSERT_TRUE(GameAssetCache::AddBuildableAsset(debug, debug->TemplateReference()));
    WriteContent("add.prefab.yaml", R"(
components: { UIInventoryDebugAddRemoveBuildable: { _dropdown: $id, _addButton: $add, _removeButton: $take } }
children:
  - { use: ui/kit/dropdown, id: id }
  - { use: ui/kit/button_secondary, id: add }
  - { use: ui/kit/button_secondary, id: take }
)");
    const Ref<SceneObject> card = Instantiate(Assets::Load<SceneObject>("add"));
    RunFrames();
    card->SetActive(true);
    const std::vector<std::string>& offered = card->Children().at(0)->GetComponent<Dropdown>()->Options();
    EXPECT_NE(std::ranges::find(offered, "coffee_kiosk"), offered.end());
    EXPECT_EQ(std::ranges::find(offered, debug->Id()), offered.end());
}

}  // namespace
}  // namespace paxhaven
