#include <gmock/gmock.h>

#include "airlines/liveries/livery.h"
#include "app/config/aircraft/aircraft_model.h"
#include "app/config/airlines/airline.h"
#include "app/config/settings/progression_settings.h"
#include "app/content/game_data.h"
#include "datastores/sql/database.h"
#include "economy/rewards/rewards.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/assets/assets.h"
#include "engine/core/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "save/gateway/save_table.h"
#include "save/tables/daily_reward_table.h"
#include "simulation/running_game_test.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/rewards/calendars/calendar_reward_popups.h"
#include "ui/rewards/calendars/calendar_rewards.h"
#include "ui/rewards/calendars/daily_rewards_popup.h"
#include "ui/shell/screen_layer.h"

namespace paxhaven {
namespace {

/// Four days of a calendar: an aircraft model, given with a livery of its airline that is not its default one, a
/// livery, dollars and an airline.
class CalendarDayTest : public RunningGameTest {
protected:
    CalendarDayTest() {
        WriteContent("test/days.asset.yaml", R"(
type: EventRewardsList
_rewards:
  - { rewardType: AircraftModel, aircraftModelReward: { assetReward: coralwing_heritage, amount: 1 } }
  - { rewardType: AircraftLivery, aircraftLiveryReward: { assetReward: coralwing_reef, amount: 1 } }
  - { rewardType: Currency, currencyReward: { assetReward: Dollar, amount: 3000 } }
  - { rewardType: Airline, airlineReward: { assetReward: coralwing, amount: 1 } }
)");
    }

    static const std::vector<DailyRewardsReward>& Days() {
        return Assets::Load<EventRewardsList>("test/days")->Rewards();
    }

    static const Livery& LiveryOf(const DailyRewardsReward& day) {
        if (const auto model = day.GetReward<AircraftModelReward>()) return *model->GetLivery();
        return *day.GetReward<AircraftLiveryReward>()->GetLivery();
    }

    template <class Component>
    static Ref<Component> Named(const SceneObject& root, std::string_view name) {
        for (const Ref<Component>& each : root.GetComponentsInChildren<Component>(Inactive::Include))
            if (each->GetSceneObject().Name() == name) return each;
        return nullptr;
    }
};

TEST_F(CalendarDayTest, AModelShowsItsDefaultPaintAndALiveryNamesItsModelThenItself) {
    Boot();
    SeeTheDaysCalendars();
    const Livery& model = LiveryOf(Days()[0]);
    const Livery& reef = LiveryOf(Days()[1]);
    const std::vector<Ref<Livery>> defaults = model.GetAircraftModel()->DefaultLiveries();
    ASSERT_FALSE(defaults.empty());
    ASSERT_NE(defaults.front()->Sprite3D(), model.Sprite3D()) << "the fixture's livery must not be the default one";

    // On the calendar.
    const Ref<SceneObject> day = Instantiate(Assets::Load<SceneObject>("ui/rewards/calendars/day"));
    const Ref<CalendarReward> item = day->GetComponent<CalendarReward>();
    item->SetContent(Days()[0], 1, CalendarRewardsParent::CalendarType::Monthly);
    EXPECT_EQ(Named<Image>(*day, "reward")->GetSprite(), defaults.front()->Sprite3D());
    EXPECT_EQ(Named<Text>(*day, "amount")->GetText(), model.GetAircraftModel()->Name());
    item->SetContent(Days()[1], 2, CalendarRewardsParent::CalendarType::Monthly);
    EXPECT_EQ(Named<Image>(*day, "reward")->GetSprite(), reef.Sprite3D());
    EXPECT_EQ(Named<Text>(*day, "amount")->GetText(), reef.GetDisplayName());

    // In the popup of the day: whose paint it is, the model as the title, and the paint's name where an amount would
    // stand.
    Assets::Load<DailyRewardDoubleableData>("CalendarDay")
        ->SetData(&Days()[1], CalendarRewardsParent::CalendarType::Monthly, 2,
                  DoubleableRewardState::CollectedAndAdNotWatched);
    Assets::Load<ScreenElement>("CalendarRewardPopup")->Open(ScreenLayer::AlwaysOnTop);
    RunFrames(10);
    const Ref<MonthlyCalendarRewardPopup> popup = FindObjectOfType<MonthlyCalendarRewardPopup>();
    ASSERT_TRUE(popup);
    const SceneObject& details = Named<CanvasGroup>(popup->GetSceneObject(), "details")->GetSceneObject();
    EXPECT_EQ(Named<Text>(details, "text")->GetText(), reef.GetAircraftModel()->Name());
    EXPECT_EQ(Named<Text>(details, "amount")->GetText(), reef.GetDisplayName());
    EXPECT_EQ(Named<Image>(popup->GetSceneObject(), "buildable")->GetSprite(), reef.GetAirline()->GetLogoSmall());
}

// An airline's day shows the airline's small logo on the calendar, and its popup and its Christmas gift open.
TEST_F(CalendarDayTest, AnAirlinesDayShowsItsLogoAndOpensItsPopup) {
    Boot();
    SeeTheDaysCalendars();
    const Airline& airline = *Days()[3].GetReward<AirlineReward>()->GetAirline();
    const Ref<SceneObject> day = Instantiate(Assets::Load<SceneObject>("ui/rewards/calendars/day"));
    day->GetComponent<CalendarReward>()->SetContent(Days()[3], 4, CalendarRewardsParent::CalendarType::Monthly);
    EXPECT_EQ(Named<Image>(*day, "reward")->GetSprite(), airline.GetLogoSmall());

    Assets::Load<DailyRewardDoubleableData>("CalendarDay")
        ->SetData(&Days()[3], CalendarRewardsParent::CalendarType::Monthly, 4,
                  DoubleableRewardState::CollectedAndAdNotWatched);
    Assets::Load<ScreenElement>("CalendarRewardPopup")->Open(ScreenLayer::AlwaysOnTop);
    RunFrames(10);
    const Ref<MonthlyCalendarRewardPopup> popup = FindObjectOfType<MonthlyCalendarRewardPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Named<Image>(popup->GetSceneObject(), "gift")->Enabled());
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(errors.empty()) << testing::PrintToString(errors);
}

// Today's Christmas livery names whose paint it is, and the paint's own name where an amount would stand.
TEST_F(CalendarDayTest, AChristmasLiveryNamesItsAirlineThenItself) {
    Boot();
    SeeTheDaysCalendars();
    const Livery& reef = LiveryOf(Days()[1]);
    Assets::Load<DailyRewardData>("ChristmasGift")->SetData(&Days()[1], ChristmasCalendarReward::TodayChristmasDay());
    Assets::Load<ScreenElement>("ChristmasCalendarRewardPopup")->Open(ScreenLayer::AlwaysOnTop);
    RunFrames(10);
    const Ref<ChristmasCalendarRewardPopup> popup = FindObjectOfType<ChristmasCalendarRewardPopup>();
    ASSERT_TRUE(popup);
    const SceneObject& details = Named<CanvasGroup>(popup->GetSceneObject(), "details")->GetSceneObject();
    EXPECT_EQ(Named<Text>(details, "text")->GetText(), reef.GetAirline()->BaseName());
    EXPECT_EQ(Named<Text>(details, "amount")->GetText(), reef.GetDisplayName());
}

// The welcome week's and the streak's days open no popup, so each tile names its reward as the popup would.
TEST_F(CalendarDayTest, ADayThatNoTapOpensNamesItsRewardUnderItsAmount) {
    WriteContent("test/named.asset.yaml", R"(
type: EventRewardsList
_rewards:
  - { rewardType: Currency, currencyReward: { assetReward: ConstructToken, amount: 5 } }
  - { rewardType: Experience, experienceReward: { amount: 50 } }
  - { rewardType: Buildable, buildableReward: { assetReward: armchairs, amount: 1 } }
  - { rewardType: InsideWorker, insideWorkerReward: { amount: 1 } }
  - { rewardType: OutsideWorker, outsideWorkerReward: { amount: 2 } }
  - { rewardType: AircraftLivery, aircraftLiveryReward: { assetReward: coralwing_reef, amount: 1 } }
  - { rewardType: AircraftModel, aircraftModelReward: { assetReward: coralwing_heritage, amount: 1 } }
)");
    Boot();
    SeeTheDaysCalendars();
    const std::vector<DailyRewardsReward>& days = Assets::Load<EventRewardsList>("test/named")->Rewards();
    const std::string reefModel = LiveryOf(days[5]).GetAircraftModel()->Name();
    const std::string heritageModel = LiveryOf(days[6]).GetAircraftModel()->Name();
    const struct {
        std::string amount, name;
    } expected[] = {{"5", "Construction tokens"}, {"50", "Experience"}, {"1", "Lounge corner"},
                    {"1", "Deliverers"},          {"2", "Workers"},     {LiveryOf(days[5]).GetDisplayName(), reefModel},
                    {heritageModel, ""}};
    ASSERT_EQ(days.size(), std::size(expected));

    const Ref<SceneObject> day = Instantiate(Assets::Load<SceneObject>("ui/rewards/calendars/named_day"));
    const Ref<CalendarReward> item = day->GetComponent<CalendarReward>();
    const Ref<Text> amount = Named<Text>(*day, "amount");
    const Ref<Text> name = Named<Text>(*day, "name");
    ASSERT_TRUE(name);
    for (std::size_t i = 0; i < days.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        item->SetContent(days[i], static_cast<int>(i) + 1, CalendarRewardsParent::CalendarType::Welcome);
        EXPECT_THAT(amount->GetText(), testing::HasSubstr(expected[i].amount));
        EXPECT_EQ(name->GetText(), expected[i].name);
        // An aircraft model's amount is its name already: the tile does not say it twice.
        EXPECT_EQ(name->GetSceneObject().ActiveSelf(), !expected[i].name.empty());
    }

    // The calendars whose days open a popup keep their tiles as they were.
    const Ref<SceneObject> plain = Instantiate(Assets::Load<SceneObject>("ui/rewards/calendars/day"));
    EXPECT_FALSE(Named<Text>(*plain, "name"));
}

// The popup fills before its animations start: the colours they keep are the prefab's, not those of the reset. The
// button takes a tap from the popup's entrance, which shows the gift open at once: on every frame that shows it, from
// the first, through the drop, the shake and the burst, its label says so in full.
TEST_F(CalendarDayTest, TodaysChristmasGiftSaysTapToContinueInFullOnEveryFrameItsButtonShows) {
    Boot();
    SeeTheDaysCalendars();
    Assets::Load<DailyRewardData>("ChristmasGift")->SetData(&Days()[2], ChristmasCalendarReward::TodayChristmasDay());
    Assets::Load<ScreenElement>("ChristmasCalendarRewardPopup")->Open(ScreenLayer::AlwaysOnTop);
    int framesShown = 0;
    for (int frame = 0; frame < 300; ++frame, RunFrames()) {
        const Ref<ChristmasCalendarRewardPopup> popup = FindObjectOfType<ChristmasCalendarRewardPopup>();
        if (!popup) continue;
        const Ref<RectTransform> button = Named<RectTransform>(popup->GetSceneObject(), "confirm");
        if (!button->GetSceneObject().ActiveInHierarchy()) continue;
        ++framesShown;
        const Ref<Text> label = button->GetComponentInChildren<Text>(Inactive::Include);
        SCOPED_TRACE(frame);
        ASSERT_TRUE(label->GetSceneObject().ActiveInHierarchy());
        EXPECT_EQ(label->GetText(), "Tap to continue");
        EXPECT_GT(label->GetColor().a, 0.9F);
    }
    EXPECT_GT(framesShown, 250);
}

// Today's gift of dollars is paid and its box marked opened in the same commit: at the end of each frame, before its
// commit, as a kill may come, the file holds both or neither, and the box once the gift has shown.
TEST_F(CalendarDayTest, TodaysChristmasGiftReachesTheFileWithItsOpenedBox) {
    Boot();
    SeeTheDaysCalendars();
    const int today = ChristmasCalendarReward::TodayChristmasDay();
    Saved<ChristmasCalendarTable>().InitializeChristmasRewards(today);
    ASSERT_TRUE(OpenedSave().Commit());
    Database file(OpenedSave().Path());
    std::vector<std::pair<int, bool>> held;  // the gift's payments and whether the box is opened, as the file holds
    const auto look = [&] {
        const auto paid =
            file.ReadOne<int>({"SELECT COUNT(*) FROM financial_operation WHERE value = 3000 AND operation_id = ?",
                               ToString(FinancialOperationId::CalendarDailyReward)});
        const auto boxes = file.Read<ChristmasCalendarRewardRow>(Database::Select().From("christmas_calendar"));
        const auto box = std::ranges::find(boxes, today, &ChristmasCalendarRewardRow::Day);
        held.emplace_back(paid.value_or(0), box != boxes.end() && box->Opened);
    };
    Assets::Load<DailyRewardData>("ChristmasGift")->SetData(&Days()[2], today);
    Assets::Load<ScreenElement>("ChristmasCalendarRewardPopup")->Open(ScreenLayer::AlwaysOnTop);
    for (int frame = 0; frame < 10; ++frame) {
        Scheduler::AfterFrames(0, FramePhase::EndOfFrame, look).Detach();
        RunFrames();
    }
    ASSERT_TRUE(FindObjectOfType<ChristmasCalendarRewardPopup>());
    for (const auto& [paid, opened] : held) EXPECT_EQ(paid, opened ? 1 : 0) << testing::PrintToString(held);
    EXPECT_EQ(held.back(), std::pair(1, true));
}

// The ad's reward as a day's button grants it, once the ad has been watched to its end.
struct WatchedAd : CalendarRewardPopup {
    static constexpr auto Granted = &WatchedAd::OnAdWatched;
};

// A day doubled with an ad is paid again and marked doubled in the same commit: the file holds both or neither as
// soon as the ad's reward is granted, before the frame's end commits, as a kill may come at any moment.
TEST_F(CalendarDayTest, ADayDoubledWithAnAdReachesTheFileWithItsMark) {
    Boot();
    SeeTheDaysCalendars();
    Assets::Load<DailyRewardDoubleableData>("CalendarDay")
        ->SetData(&Days()[2], CalendarRewardsParent::CalendarType::Monthly, 3, DoubleableRewardState::New);
    Assets::Load<ScreenElement>("CalendarRewardPopup")->Open(ScreenLayer::AlwaysOnTop);
    RunFrames(10);
    const Ref<MonthlyCalendarRewardPopup> popup = FindObjectOfType<MonthlyCalendarRewardPopup>();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(OpenedSave().Commit());
    Database file(OpenedSave().Path());
    const auto held = [&] {
        const auto paid =
            file.ReadOne<int>({"SELECT COUNT(*) FROM financial_operation WHERE value = 3000 AND operation_id = ?",
                               ToString(FinancialOperationId::CalendarDailyReward)});
        const auto marked = file.ReadOne<int>({"SELECT COUNT(*) FROM daily_reward_ads WHERE day = 3"});
        return std::pair(paid.value_or(0), marked.value_or(0));
    };
    ASSERT_EQ(held(), std::pair(0, 0));
    ((*popup).*WatchedAd::Granted)();
    EXPECT_EQ(held(), std::pair(1, 1));
}

// A tab refuses a state it has no look for before it keeps it: what follows the tab's state never sees it.
TEST_F(CalendarDayTest, ATabKeepsItsStateWhenGivenOneItHasNoLookFor) {
    Boot();
    SeeTheDaysCalendars();
    const Ref<SceneObject> popup = Instantiate(Assets::Load<SceneObject>("ui/rewards/calendars/popup"));
    const Ref<CalendarItemStateSetter> tab = popup->GetComponentInChildren<CalendarItemStateSetter>(Inactive::Include);
    ASSERT_TRUE(tab);
    tab->SetState(CalendarItemStates::Locked);
    for (const auto bad : {CalendarItemStates::None, static_cast<CalendarItemStates>(7)}) {
        EXPECT_THROW(tab->SetState(bad), std::out_of_range);
        EXPECT_EQ(tab->CalendarState().Value(), CalendarItemStates::Locked);
    }
}

// A Christmas day the save has no row for is a gift still wrapped: the other gifts are laid out all the same.
TEST_F(CalendarDayTest, AChristmasDayTheSaveLostIsAWrappedGift) {
    Boot();
    SeeTheDaysCalendars();
    Saved<ChristmasCalendarTable>().InitializeChristmasRewards(1);
    Saved<ChristmasCalendarTable>().SetRewardOpened(1);
    const Ref<SceneObject> popup = Instantiate(Assets::Load<SceneObject>("ui/rewards/calendars/popup"));
    const Ref<CalendarRewardsChristmas> christmas =
        popup->GetComponentInChildren<CalendarRewardsChristmas>(Inactive::Include);
    const std::vector<DailyRewardsReward>& gifts = GameData::Get().DailyRewardSettings->DecemberRewards();
    ASSERT_GT(gifts.size(), 2U);
    christmas->ClearRewards();
    christmas->SetRewards(gifts);
    ASSERT_EQ(christmas->RewardItems().size(), gifts.size());
    int opened = 0;
    for (const Ref<CalendarReward>& gift : christmas->RewardItems())
        opened += Named<CanvasGroup>(gift->GetSceneObject(), "collected")->Alpha() == 1 ? 1 : 0;
    EXPECT_EQ(opened, 1) << "only day 1 was opened";
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_FALSE(errors.empty());
}

}  // namespace
}  // namespace paxhaven
