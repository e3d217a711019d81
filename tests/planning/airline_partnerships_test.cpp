/*
 * Drives the airline list of the partnership screen in a running game and compares its rows with
 * the relationships that the player's airlines hold. The fixture boots the game, splits the
 * current airport's airlines into unlocked and locked, and opens or closes the screen with a few
 * frames after each step so that the interface catches up. A test sets relationships while the
 * list is closed, opens it, and reads parts of a row by their scene path. Closing matters as much
 * as opening, since it stores the relationships that the next opening compares with.
 */
#include "airlines/contracts/performance_utils.h"
#include "airlines/partnerships/player_airline.h"
#include "airlines/partnerships/player_airline_manager.h"
#include "app/config/airlines/airline.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "planning/shop/ui_airline_list.h"
#include "progression/licences/licence_screen_manager.h"
#include "simulation/running_game_test.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {
namespace {

class AirlinePartnerships : public RunningGameTest {
protected:
    // The split is a snapshot taken once after the boot. An airline that a test unlocked later
    // would still stand in the locked list.
    AirlinePartnerships() {
        Boot();
        RunFrames(3);
        for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines())
            (airline->IsUnlocked().Value() ? unlocked : locked).push_back(airline);
    }

    static UIAirlineList& List() { return *UIManager::Instance()->Get<UIAirlineList>(); }
    static void Open() {
        UIManager::Instance()->OpenAirlinePartnershipScreen(true);
        RunFrames(3);
    }
    static void Close() {
        UIManager::Instance()->QuitScreenToHomepage();
        RunFrames(3);
    }
    /// Seen at one relationship, and now at another.
    static void Move(PlayerAirline& airline, int seen, int now) {
        // AddRelationship takes a difference, so the present value is subtracted first to land on
        // the wanted one. From 25, a move seen at 40 and now at 55 adds 15, records 40 as seen,
        // then adds 15 more. The recording has to stay between the two additions, or there would
        // be no movement to show.
        airline.AddRelationship(seen - airline.Relationship().Value());
        airline.UpdateLastRelationshipSeenInUI();
        airline.AddRelationship(now - seen);
    }
    // Matches the row by airline id and looks the path up below that row. An airline without a
    // row, such as a locked one, gives an empty reference, so a caller that dereferences at once
    // relies on the row being there.
    static Ref<SceneObject> RowOf(const PlayerAirline& airline, const char* path) {
        for (const Ref<UIAirlineItem>& row : List().Items())
            if (row->Airline()->Id() == airline.AirlineId()) return row->GetSceneObject().Find(path);
        return {};
    }
    static bool HeaderBadgeShown() {
        // Inactive objects are searched too, because a badge with nothing to tell is itself
        // inactive. The refresh makes the answer depend on the relationships of this moment.
        const auto badge =
            UIManager::Instance()->GetComponentInChildren<UIAirlineRelationshipHeaderNotification>(Inactive::Include);
        badge->Refresh();
        return badge->GetSceneObject().ActiveSelf();
    }

    std::vector<Ptr<PlayerAirline>> unlocked, locked;
};

// A row's arrows say which way the relationship moved since the list was last closed, and whether the grade that
// it asks for moved with it.
TEST_F(AirlinePartnerships, ArrowsPointTheWayTheRelationshipMovedSinceTheLastClosing) {
    // One airline each for a rise, a fall and no change.
    ASSERT_GE(unlocked.size(), 3U);
    Move(*unlocked[0], 40, 55);
    Move(*unlocked[1], 55, 40);
    Move(*unlocked[2], 30, 30);
    Open();
    ASSERT_EQ(List().Items().size(), unlocked.size());

    const struct {
        const PlayerAirline& airline;
        Color color;
        // Degrees about the z axis: the rise and the fall stand half a turn apart.
        float angle;
    } moved[] = {{*unlocked[0], Colors::PositiveValue, 90}, {*unlocked[1], Colors::NegativeValue, 270}};
    for (const auto& [airline, color, angle] : moved) {
        const auto arrow = RowOf(airline, "relationship/RelationshipChange/relationshipArrow");
        ASSERT_TRUE(arrow && arrow->ActiveInHierarchy()) << airline.AirlineId();
        EXPECT_EQ(arrow->GetComponent<Image>()->GetColor(), color);
        EXPECT_NEAR(arrow->GetTransform().LocalEulerAngles().z, angle, 0.01);
        // Both airlines move between 40 and 55, only in opposite directions, so one comparison
        // serves both. Asking PerformanceUtils keeps the test valid when the grades' thresholds
        // change.
        const bool gradeMoved =
            PerformanceUtils::GetMinimumRequiredRanking(40) != PerformanceUtils::GetMinimumRequiredRanking(55);
        EXPECT_EQ(RowOf(airline, "ranking/RankingChange")->ActiveSelf(), gradeMoved);
    }
    // Seen at 30 and still at 30: the whole change element is hidden, not just its arrow.
    EXPECT_FALSE(RowOf(*unlocked[2], "relationship/RelationshipChange")->ActiveSelf());
    // The row shows the present relationship, neither the 40 last seen nor the difference of 15.
    EXPECT_EQ(RowOf(*unlocked[0], "relationship/relationshipValue")->GetComponent<Text>()->GetText(), "55");
}

// Closing records every relationship of the airport as seen, those of locked airlines too, which have no row.
TEST_F(AirlinePartnerships, ClosingRecordsEveryRelationshipAsSeenAndClearsTheBadge) {
    ASSERT_FALSE(unlocked.empty());
    Move(*unlocked[0], 0, 60);
    // An airport may have all its airlines unlocked, so the locked one takes part only if there is
    // one.
    if (!locked.empty()) Move(*locked[0], 0, 20);
    EXPECT_TRUE(HeaderBadgeShown());
    Open();
    for (const Ref<UIAirlineItem>& row : List().Items())
        for (const Ptr<PlayerAirline>& airline : locked) EXPECT_NE(row->Airline()->Id(), airline->AirlineId());
    Close();
    for (const Ptr<PlayerAirline>& airline : PlayerAirlineManager::Instance()->CurrentAirportAirlines())
        EXPECT_EQ(airline->LastRelationshipSeenInUI(), airline->Relationship().Value()) << airline->AirlineId();
    EXPECT_FALSE(HeaderBadgeShown());

    // Rows are made anew: a second opening shows no arrow.
    Open();
    EXPECT_EQ(List().Items().size(), unlocked.size());
    EXPECT_FALSE(RowOf(*unlocked[0], "relationship/RelationshipChange")->ActiveSelf());
}

// At most three favourite hours, the likeliest first, and never one that the airline never flies.
TEST_F(AirlinePartnerships, ARowShowsTheThreeLikeliestHoursAndTheServicesItCanAskFor) {
    Open();
    for (const Ptr<PlayerAirline>& airline : unlocked) {
        int hours = 0;
        // Hours with a probability of zero do not count. Five possible hours give three entries,
        // two give two.
        for (const auto& slot : airline->GetAirline()->SlotTimeProbabilities()) hours += slot.Probability() > 0;
        EXPECT_EQ(RowOf(*airline, "TimeSlots")->ChildCount(), std::min(hours, 3)) << airline->AirlineId();
        EXPECT_GT(RowOf(*airline, "Services")->ChildCount(), 0) << airline->AirlineId();
    }
}

// A service that the airline's contracts do not ask for yet stands faint: the label that the mouse brings up over it
// says what it waits for, the relationship, the level or both, and whether the airport offers it yet, which its
// licence decides.
TEST_F(AirlinePartnerships, AServicesLabelSaysWhatItsContractsWaitForAndWhetherItIsOffered) {
    // The expected labels carry numbers, relationship 10 and levels 4 and 6, which ties the test
    // to this one airline.
    const auto coralwing = std::ranges::find(unlocked, "coralwing", &PlayerAirline::AirlineId);
    ASSERT_NE(coralwing, unlocked.end());
    const Ptr<LicenceScreenLicence> fuel = LicenceScreenManager::Instance()->FindServiceLicence("fuel");
    ASSERT_TRUE(fuel);
    ASSERT_FALSE(fuel->IsObtained()) << "a new game has no fuel licence";
    // From level 4 on, the level would no longer be something that the contracts wait for, and the
    // labels below would not apply.
    ASSERT_LT(PlayerLevelManager::Instance()->CurrentLevel(), 4);
    struct Case {
        int relationship;
        bool licensed;
        const char* label;
    };
    // The order counts: nothing takes the licence back after it is granted, so the licensed case
    // has to come last.
    for (const Case& each : {
             Case{0, false,
                  "Fuel: its contracts ask for it and pay for it once your relationship reaches 10 and you reach level "
                  "4.\nOr from level 6, whatever the relationship.\nYou do not offer it here yet: it waits for its "
                  "licence."},
             Case{10, false,
                  "Fuel: its contracts ask for it and pay for it once you reach level 4.\nYou do not offer it here "
                  "yet: it waits for its licence."},
             Case{10, true,
                  "Fuel: its contracts ask for it and pay for it once you reach level 4.\nYou offer it here."},
         }) {
        Move(**coralwing, each.relationship, each.relationship);
        if (each.licensed) fuel->Restore({fuel->LicenceData()->Id(), LicenceState::Obtained});
        Open();
        // The path names no service. The label's first word is what shows that the icon found is
        // the one for fuel.
        const Ref<SceneObject> fuelIcon = RowOf(**coralwing, "Services/Service");
        ASSERT_TRUE(fuelIcon);
        EXPECT_EQ(fuelIcon->Find("Hint/label")->GetComponent<Text>()->GetText(), each.label) << each.relationship;
        Close();
    }
}

}  // namespace
}  // namespace paxhaven
