/*
 * Boots the game to its homepage for each test and checks how the shell behaves there: which
 * screens stand in the stack, what the HUD draws, and when popups, toasts, locks and the day's
 * calendars come and go. The tests act through UIManager, other managers or the HUD's buttons, run
 * frames, and read the outcome. Many changes settle only at the end of a frame or after an
 * animation, so the number of frames between an act and its check is part of what is tested. Many
 * tests also end by requiring that no error was logged.
 */
#include "ui/shell/ui_manager.h"

#include <gmock/gmock.h>

#include "airport/builder/catalog/ui_builder.h"
#include "airport/builder/maintenance/ui_terminal.h"
#include "airport/camera/player_camera.h"
#include "app/config/config_images.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "economy/wallet/micro_info.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/art/sprite.h"
#include "engine/reactive/timers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/drawing/shown_graphics.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "liveops/daily_rewards/daily_reward_manager.h"
#include "simulation/catch_up/simulation_result.h"
#include "simulation/core/light_simulation.h"
#include "simulation/running_game_test.h"
#include "ui/catch_up/skip_times_adapter.h"
#include "ui/catch_up/ui_skip_time.h"
#include "ui/feedback/messages/generic_feedback_popup.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/navigation/screen_stack.h"
#include "ui/maintenance/ui_airport.h"
#include "ui/progression/airline_profile/ui_airline_profile.h"
#include "ui/progression/level_up/level_up_popup.h"
#include "ui/shell/post_load/relayn_state_factory.h"
#include "ui/shell/screen_block_manager.h"
#include "ui/shell/screen_components.h"
#include "ui/shell/screen_config.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/ui_containers.h"
#include "ui/shell/ui_screen.h"
#include "ui/simviews/paxoverview/pax_overview_window.h"

namespace paxhaven {
namespace {

class Homepage : public RunningGameTest {
protected:
    void SetUp() override { Boot(); }

    static UIManager& Ui() { return *UIManager::Instance(); }

    // Takes the first button whose object bears the name, inactive ones included. It returns null
    // when there is none, so callers assert on the result before they use it.
    static Ref<Button> HudButton(std::string_view name) {
        for (const Ref<Button>& button : Ui().GetComponentsInChildren<Button>(Inactive::Include)) {
            if (button->GetSceneObject().Name() == name) return button;
        }
        return nullptr;
    }

    // Looks for a text that matches exactly, in inactive objects too, so it tells what was written
    // into the toast and not that the toast can be seen.
    static bool Toasts(std::string_view text) {
        const auto texts = MicroMessageUI::Instance()->GetComponentsInChildren<Text>(Inactive::Include);
        return std::ranges::any_of(texts, [text](const Ref<Text>& each) { return each->GetText() == text; });
    }
};

TEST_F(Homepage, TheBackKeyCannotTakeAwayTheLastScreen) {
    ASSERT_TRUE(Ui().HomePageElement()->IsInStack().Value());
    EXPECT_EQ(Ui().GetScreenStack()->PopLast(), PopLastResult::NotAllowed);
    // The refusal must also hold over time: a change that came only at the end of a frame would
    // hide the homepage here.
    RunFrames(3);
    EXPECT_TRUE(Ui().HomePageElement()->IsVisible().Value());
}

// The profile and settings stand in front of the airport as a scene, whose frame leaves the HUD's bars half
// uncovered: the HUD hides under it, and is back however the scene's tabs leave the stack.
TEST_F(Homepage, ASceneInFrontOfTheAirportHidesItUntilItsTabsHaveGoneWhicheverWay) {
    const Ref<ScreenElement> profile = Assets::Load<ScreenElement>("ProfileTab");
    const Ref<ScreenElement> settings = Assets::Load<ScreenElement>("SettingsTab");
    const Ref<ScreenElement>& hud = Ui().HomePageElement();
    const struct {
        const char* way;
        Function<void()> close;
    } ways[] = {
        {"its close button", [&] { profile->Close(), settings->Close(); }},
        {"the back key", [&] { EXPECT_EQ(Ui().GetScreenStack()->PopLast(), PopLastResult::Successful); }},
        {"the other tab, then the back key",
         [&] {
             // The settings take the profile's place in the flow, so a single back key afterwards
             // clears the scene.
             settings->ReplaceInFlow(ScreenLayer::Scene);
             RunFrames(2);
             EXPECT_FALSE(hud->IsVisible().Value()) << "between the tabs";
             Ui().GetScreenStack()->PopLast();
         }},
        {"a window over it, the windows all closed at once, then the back key",
         [&] {
             Ui().OpenPaxOverviewWindow();
             RunFrames(3);
             Ui().CloseAll();
             RunFrames(2);
             EXPECT_FALSE(hud->IsVisible().Value()) << "the scene is still in front";
             Ui().GetScreenStack()->PopLast();
         }},
    };
    for (const auto& [way, close] : ways) {
        // Puts the profile back in front in each round, so every way starts from the same stack
        // with the HUD beneath the scene.
        profile->ReplaceInFlow(ScreenLayer::Scene);
        RunFrames(2);
        EXPECT_FALSE(hud->IsVisible().Value()) << way;
        // Hidden is not closed: the HUD keeps its entry in the stack while the scene covers it.
        EXPECT_TRUE(hud->IsInStack().Value()) << way;
        close();
        RunFrames(2);
        EXPECT_FALSE(profile->IsInStack().Value()) << way;
        EXPECT_TRUE(hud->IsVisible().Value()) << way;
    }
    EXPECT_TRUE(TakeErrors().empty());
}

// A frame is drawn before its end, where the screens' visibility settles: the HUD leaves in the frame that switches
// the view, not a frame later beside the view's button that already names the other view.
TEST_F(Homepage, ItGoesInTheFrameThatSwitchesTheViewAndIsBackWhenTheCameraArrives) {
    Ref<Canvas> hud;
    for (const Ref<Canvas>& canvas : Ui().GetComponentsInChildren<Canvas>(Inactive::Include))
        if (canvas->GetSceneObject().Name() == "Hud") hud = canvas;
    ASSERT_TRUE(hud);
    ASSERT_TRUE(hud->Enabled());
    Ui().SwitchGameView();
    // No frame has run since the switch, so the canvas has to be turned off within SwitchGameView
    // itself.
    EXPECT_FALSE(hud->Enabled()) << "in the frame drawn now";
    // Enough frames for the camera to finish its move; the assert on the view comes first, so that
    // the HUD is not judged while still outside.
    RunFrames(90);
    ASSERT_FALSE(Ui().IsExteriorView().Value());
    EXPECT_TRUE(hud->Enabled());
    EXPECT_TRUE(TakeErrors().empty());
}

// What a frame draws is what the screens stand at before its end, where a window opened in it shows: a window's own
// balances come with the window, never a frame ahead of it over the HUD's.
TEST_F(Homepage, AWindowsBalancesComeInTheFrameItShowsInNotOverTheHuds) {
    // Gathers what would be drawn at this very moment, without running a frame, and tells the
    // balances apart by the scene path of their graphics. The pair is {the HUD's, a window's}:
    // (true, false) is the bare homepage, (false, true) a window alone, and (true, true) would be
    // both at once, one over the other.
    const auto drawn = [] {
        ShownGraphics shown;
        shown.GatherOverlay();
        bool hud = false, window = false;
        for (const ShownGraphic& each : shown.List()) {
            // A gathered graphic may be fully transparent; it shows nothing and must not count as
            // drawn.
            if (each.alpha <= 0) continue;
            const std::string path = each.graphic->GetSceneObject().Path();
            hud |= path.find("/topButtons/") != std::string::npos && path.find("/Currencies/") != std::string::npos;
            window |= path.find("/ScreenCurrencies/") != std::string::npos;
        }
        return std::pair{hud, window};
    };
    // Finds a window by the id of its config, hidden windows included, and gives an empty
    // reference when none matches. A window may have no config, so that is tested before its id is
    // read.
    const auto window = [](std::string_view config) {
        for (const Ref<UIWindow>& each : Ui().GetComponentsInChildren<UIWindow>(Inactive::Include))
            if (each->GetWindowConfig() && each->GetWindowConfig()->Id() == config) return each;
        return Ref<UIWindow>();
    };
    ASSERT_EQ(drawn(), std::pair(true, false));
    for (const char* config : {"window_config_shop", "window_config_contract_shop", "window_config_builder",
                               "window_config_flights_monitor", "window_config_finance"}) {
        const Ref<UIWindow> opened = window(config);
        ASSERT_TRUE(opened) << config;
        opened->Display(true);
        EXPECT_EQ(drawn(), std::pair(true, false)) << config << ", in the frame drawn now";
        RunFrames(1);
        EXPECT_TRUE(opened->IsVisible().Value()) << config;
        EXPECT_EQ(drawn(), std::pair(false, true)) << config << ", in the next";
        // One window over another: until it shows, the one before still stands with its own.
        window("window_config_shop")->Display(true);
        // The pair can't tell whose window the balances belong to, only that the HUD's stay away
        // while one window follows another. In the shop's own round the window displayed here is
        // the shop itself, and the same must hold.
        EXPECT_EQ(drawn(), std::pair(false, true)) << config << ", the shop over it";
        RunFrames(1);
        EXPECT_EQ(drawn(), std::pair(false, true)) << config << ", the shop over it, shown";
        Ui().CloseAll();
        RunFrames(3);
        EXPECT_EQ(drawn(), std::pair(true, false)) << config << ", closed";
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Homepage, TheSkipTimePanelCountsAsAPopupUntilItHasFolded) {
    UISkipTime& panel = *Ui().Get<UISkipTime>();
    EXPECT_FALSE(Ui().IsPopupOpened());
    panel.Open();
    // Checked before a frame has run, so the panel has to count from the call to Open and not from
    // the end of its unfolding. The check after Close is its mirror: the panel counts until it has
    // folded, not just until it is told to.
    EXPECT_TRUE(Ui().IsPopupOpened()) << "opening";
    RunFrames(30);
    ASSERT_EQ(panel.CurrentPanelState(), SkipTimePanelState::Opened);
    EXPECT_TRUE(Ui().IsPopupOpened());
    panel.Close();
    EXPECT_TRUE(Ui().IsPopupOpened()) << "closing";
    RunFrames(30);
    EXPECT_FALSE(Ui().IsPopupOpened());
}

// The arrow of a panel that folds points down while it is folded and up while it is open, and always turns the same
// way: through the right as the panel opens, through the left as it folds.
TEST_F(Homepage, AFoldingPanelsArrowTurnsUpThroughTheRightAndDownThroughTheLeft) {
    // Each entry tells how to bring a panel into view, where its arrow is and how to open or close
    // it. The skip time panel belongs to the homepage, so its show has nothing to do.
    const struct {
        const char* panel;
        Action show;
        Function<Ref<SceneObject>()> arrow;
        Function<void(bool)> open;
    } panels[] = {
        {"skip time", [] {}, [&] { return Ui().Get<UISkipTime>()->GetSceneObject().Find("Toggle/arrow"); },
         [&](bool open) { open ? Ui().Get<UISkipTime>()->Open() : Ui().Get<UISkipTime>()->Close(); }},
        {"passengers' airlines", [&] { Ui().OpenPaxOverviewWindow(); },
         [&] {
             const Ref<UISidePanel> side = Ui().Get<PaxOverviewWindow>()->GetComponentInChildren<UISidePanel>();
             return side->GetSceneObject().Find("Handle/face/icon");
         },
         [&](bool open) {
             const Ref<UISidePanel> side = Ui().Get<PaxOverviewWindow>()->GetComponentInChildren<UISidePanel>();
             open ? side->Open() : side->Close();
         }},
    };
    for (const auto& [panel, show, arrow, open] : panels) {
        show();
        RunFrames(60);
        const auto angle = [&] { return arrow()->GetTransform().LocalEulerAngles().z; };
        EXPECT_NEAR(angle(), 270, 0.01) << panel;
        for (const bool opening : {true, false}) {
            open(opening);
            // Long enough for the arrow to have left its rest and too short for it to have
            // arrived, so the angle tells which way it went.
            RunFor(TimeSpan::FromSeconds(0.06));
            const float midway = angle();
            // Folded is 270 and open is 90, on a scale that wraps at 360. Through the right the
            // arrow passes 360, so midway it reads above 270 or below 90, such as 330; through the
            // left it lies between the two, such as 200. Comparing with opening checks both
            // directions in one line.
            EXPECT_EQ(midway > 270 || midway < 90, opening) << panel << " midway at " << midway;
            RunFrames(30);
            EXPECT_NEAR(angle(), opening ? 90 : 270, 0.01) << panel;
        }
    }
}

// The shell closes every popup, the homepage hides: the panel may be unfolding then, and folds once it has. Its
// toggle, pressed again while it moves, does nothing.
TEST_F(Homepage, TheSkipTimePanelToldToCloseWhileItUnfoldsFoldsOnceItHas) {
    UISkipTime& panel = *Ui().Get<UISkipTime>();
    panel.Toggle();
    RunFrames(2);
    // Two frames after the first press the panel is still on its way. If this press were obeyed,
    // or kept for later, the panel would not be open after the thirty frames that follow.
    panel.Toggle();
    RunFrames(30);
    EXPECT_EQ(panel.CurrentPanelState(), SkipTimePanelState::Opened) << "a second press while it unfolds";
    panel.Toggle();
    RunFrames(2);
    panel.Toggle();
    RunFrames(30);
    EXPECT_EQ(panel.CurrentPanelState(), SkipTimePanelState::Closed) << "a second press while it folds";

    panel.Open();
    RunFrames(2);
    ASSERT_EQ(panel.CurrentPanelState(), SkipTimePanelState::Opening);
    // Unlike a second press of the toggle, this close is not dropped: it is held until the panel
    // has unfolded and then carried out. The sixty frames leave time for the rest of the unfolding
    // and for the whole fold.
    Ui().CloseAllUiPopups();
    RunFrames(60);
    EXPECT_EQ(panel.CurrentPanelState(), SkipTimePanelState::Closed);
    EXPECT_FALSE(Ui().IsPopupOpened());
}

TEST_F(Homepage, ASkipBoughtInTheShopIsListedWhileItHasUsesLeft) {
    const auto listed = [](std::string_view id) {
        return std::ranges::count(SkipTimesAdapter::GetOptions(), id, &SkipTimeModel::ShopId) > 0;
    };
    // The second argument is the number of uses left. Adding the same id again with 1 instead of 0
    // makes the option appear, as the options are asked for anew at each check.
    SkipTimeManager::Instance()->AddSkipTimeShop("skip8h", 0, 28800, 7);
    EXPECT_FALSE(listed("skip8h")) << "no use left";
    SkipTimeManager::Instance()->AddSkipTimeShop("skip8h", 1, 28800, 7);
    EXPECT_TRUE(listed("skip8h"));
}

TEST_F(Homepage, TheSkipTimeListGoesBackToItsFirstOptionWhenOptionsComeOrGo) {
    SkipTimesAdapter& adapter = *Ui().GetComponentsInChildren<SkipTimesAdapter>(Inactive::Include).at(0);
    for (int i = 0; i < 12; ++i) SkipTimeManager::Instance()->AddSkipTimeShop(fmt::format("skip{}", i), 1, 3600, i);
    Ui().Get<UISkipTime>()->Open();
    RunFrames(30);
    Scroller& scroller = adapter.GetRecyclerView()->GetScroller();
    // Jumps to the end of the list and returns the position reached, once two frames have let it
    // settle. The position is 0 at the first option, so anything above that means the list has
    // scrolled.
    const auto atEnd = [&] {
        scroller.JumpToExtremity(Layout::Direction::End);
        RunFrames(2);
        return scroller.AdapterPosition().Value();
    };
    ASSERT_GT(atEnd(), 0) << "the list is long enough to scroll";
    adapter.RefreshSkipTimes();
    RunFrames(2);
    EXPECT_GT(scroller.AdapterPosition().Value(), 0) << "the same options stay where the player left them";

    // Scrolled to the end once more, so that the 0 below can only come from the refresh that finds
    // a new option.
    ASSERT_GT(atEnd(), 0);
    SkipTimeManager::Instance()->AddSkipTimeShop("skip12", 1, 3600, -5);
    adapter.RefreshSkipTimes();
    RunFrames(2);
    EXPECT_EQ(scroller.AdapterPosition().Value(), 0);
}

TEST_F(Homepage, TheAirlinesSatisfactionInPerCentIsNotDrawnWithTheHandshakeOfTheTrustPoints) {
    // Takes the shown sprite of the first image that sits directly under an object of this name,
    // passing over images that show none. An empty reference means that nothing was found.
    const auto icon = [](std::string_view name) {
        for (const Ref<Image>& image : Ui().GetComponentsInChildren<Image>(Inactive::Include)) {
            const SceneObject* parent = image->GetSceneObject().Parent();
            if (parent && parent->Name() == name && image->ShownSprite()) return image->ShownSprite();
        }
        return Ref<Sprite>();
    };
    const Ref<Sprite> gauge = icon("AirlineSatisfaction");
    // An empty reference would differ from the handshake too, so without this assert the
    // comparisons below could pass with no gauge at all.
    ASSERT_TRUE(gauge);
    EXPECT_NE(gauge, UiIconNamed("SP_Icon_Relationship")) << "the handshake counts the trust track's points";
    EXPECT_NE(gauge, icon("TrustTrack"));
}

TEST_F(Homepage, AButtonOfALockedWindowSaysFromWhichLevelItOpens) {
    const Ref<Button> contracts = HudButton("Contracts");
    ASSERT_TRUE(contracts);
    EXPECT_EQ(UIScreenBlockManager::Instance()->TryGetUnlockLevelScreen("window_config_contract_shop"), 1)
        << "the remote configuration came before the manager";
    EXPECT_TRUE(contracts->Interactable());

    // The player is at level 1: a lock at 1 left the button open, and this one at 2 shuts it. The
    // 100 experience granted below is enough to reach level 2 and open it again.
    UIScreenBlockManager::Instance()->SetScreenBlockByLevel(R"({"window_config_contract_shop": 2})");
    RunFrames(2);
    EXPECT_FALSE(contracts->Interactable());
    PointerEvent tap;
    // The button itself is not interactable now, so the tap is given to the component beside it on
    // the same object, which turns it into the message with the level and the window's name.
    contracts->GetComponent<MicroMessageClick>()->OnPointerClick(tap);
    RunFrames(2);
    EXPECT_TRUE(Toasts("Reach level 2 to open Contracts."));

    PlayerLevelManager::Instance()->GrantExperience(100);
    RunFrames(2);
    EXPECT_TRUE(contracts->Interactable());
    EXPECT_TRUE(TakeErrors().empty());
}

// The maintenance button opens the terminal's window inside and the airport's outside, so the lock of the window in
// view holds, taken again at each switch of the view; a window that no lock names is open.
TEST_F(Homepage, TheMaintenanceButtonFollowsTheLockOfTheWindowInView) {
    const Ref<Button> maintenance = HudButton("Maintenance");
    ASSERT_TRUE(maintenance);
    // Names only the airport's window, so that the two views differ: locked outside, open inside.
    UIScreenBlockManager::Instance()->SetScreenBlockByLevel(R"({"window_config_airport": 2})");
    RunFrames(2);
    ASSERT_TRUE(Ui().IsExteriorView().Value());
    EXPECT_FALSE(maintenance->Interactable()) << "the airport's window, outside";

    Ui().SwitchGameView();
    RunFrames(90);
    ASSERT_FALSE(Ui().IsExteriorView().Value());
    EXPECT_TRUE(maintenance->Interactable()) << "the terminal's window, which no lock names";

    // Going back must take up the airport's lock again; a button that kept the state of the last
    // view would stay open here.
    Ui().SwitchGameView();
    RunFrames(90);
    EXPECT_FALSE(maintenance->Interactable()) << "outside again";
    // The level rises while the view stays the same, so the button has to follow the lock itself
    // and not just the switches of the view.
    PlayerLevelManager::Instance()->GrantExperience(100);
    RunFrames(2);
    EXPECT_TRUE(maintenance->Interactable());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Homepage, TheMaintenanceOfEitherViewOpensInAFlowOfItsOwn) {
    // A flow's first entry stands one flow above the entry beneath it.
    const auto opensAFlow = [](const Ref<ScreenElement>& element) {
        const auto& entries = Ui().GetScreenStack()->Elements();
        const int index = Ui().GetScreenStack()->FindIndexInStack(element);
        // The test for an index above 0 guards the look at the entry beneath. With that entry in
        // flow 0, a window in flow 1 has opened a flow of its own, while one that is also in flow
        // 0 has joined the flow already there.
        return index > 0 && entries[index].FlowIndex == entries[index - 1].FlowIndex + 1;
    };
    const Ref<Button> maintenance = HudButton("Maintenance");
    ASSERT_TRUE(maintenance);
    maintenance->OnClick().Invoke();
    RunFrames(3);
    EXPECT_TRUE(opensAFlow(Ui().Get<UIAirport>()->Element())) << "outside";

    Ui().CloseAll();
    // The same button is pressed in both views; the view alone decides whether the airport's or
    // the terminal's window opens.
    Ui().SwitchGameView();
    RunFrames(90);
    ASSERT_FALSE(Ui().IsExteriorView().Value());
    maintenance->OnClick().Invoke();
    RunFrames(3);
    EXPECT_TRUE(opensAFlow(Ui().Get<UITerminal>()->Element())) << "inside";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Homepage, AnAirlinesProfileAskedForWithoutAnAirlineOpensNothing) {
    Ui().OpenAirlineProfile(nullptr, AirlineProfileTab::Overview, false);
    Ui().OpenAirlineProfileAirlinePassTab(nullptr, 3, true);
    // Leaves time for an opening that comes late. The checks then want no window and no logged
    // error, so a missing airline is quietly passed over.
    RunFrames(3);
    EXPECT_FALSE(Ui().Get<UIAirlineProfile>()->IsInStack().Value());
    EXPECT_FALSE(Ui().IsScreenOpened().Value());
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Homepage, TheHygieneModeOpensOnlyInsideAndWithNoWindowOpen) {
    const Ref<Button> hygiene = HudButton("Hygiene");
    const auto mode = Assets::Load<ScreenElement>("HygieneMode");
    ASSERT_TRUE(hygiene);
    // The three presses are alike and only the surroundings change, so each refusal has a single
    // cause: first the outside view with no window open, then a window open in the inside view.
    // The last press has neither against it.
    hygiene->OnClick().Invoke();
    EXPECT_FALSE(mode->IsInStack().Value()) << "outside";

    Ui().SwitchGameView();
    RunFrames(90);
    ASSERT_FALSE(Ui().IsExteriorView().Value());
    Ui().OpenPaxOverviewWindow();
    RunFrames(3);
    ASSERT_TRUE(Ui().IsScreenOpened().Value());
    hygiene->OnClick().Invoke();
    EXPECT_FALSE(mode->IsInStack().Value()) << "over a window";

    Ui().CloseAll();
    RunFrames(3);
    hygiene->OnClick().Invoke();
    RunFrames(3);
    EXPECT_TRUE(mode->IsInStack().Value());
}

TEST_F(Homepage, AnAmountShowsUnderItsBalanceAtTheEndOfTheNextFrameAndGoesWithAFade) {
    Ref<CanvasGroup> list;
    for (const Ref<CanvasGroup>& group : Ui().GetComponentsInChildren<CanvasGroup>(Inactive::Include)) {
        const SceneObject* parent = group->GetSceneObject().Parent();
        // The name Dollar alone is not enough, so the object above it must be called Currencies as
        // well.
        if (parent && parent->Name() == "Dollar" && parent->Parent()->Name() == "Currencies") list = group;
    }
    ASSERT_TRUE(list);
    const auto rows = [&] { return list->GetSceneObject().ChildCount(); };
    // Lets any rows that came with the start of the game go first, so that the counts below begin
    // at 0.
    RunFrames(400);
    ASSERT_EQ(rows(), 0);
    // Paid in the middle of a frame.
    int rowsAtOnce = -1;
    // The payment is made from within the next RunFrames, while that frame is under way. The count
    // starts at -1, so reading 0 afterwards also proves that the callback ran. The row is missing
    // then and at that frame's end, and appears with the frame after.
    const Subscription payment = NextFrame().Subscribe([&] {
        MicroInfoManager::Notify(CurrencyManager::GetCurrency(CurrencyType::Dollar)->Info(), 500, "SP_Icon_Shop");
        rowsAtOnce = rows();
    });
    RunFrames(1);
    EXPECT_EQ(rowsAtOnce, 0);
    EXPECT_EQ(rows(), 0) << "it waits for the end of the next frame";
    RunFrames(1);
    EXPECT_EQ(rows(), 1);
    RunFrames(60);
    EXPECT_EQ(list->Alpha(), 1);
    // Three seconds on, the row goes and the list fades out.
    RunFrames(150);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(list->Alpha(), 0);
}

TEST_F(Homepage, TwoToastsOfOneMomentShowOneUnderTheOtherAndAThirdPutsAwayTheOldest) {
    // Three separate toasts compete for room for two. The plain message comes first and the
    // feedback second; the redirection then puts away the plain message, and the plain message,
    // shown again, puts away the feedback.
    const Ref<GenericFeedbackPopup> feedback = Ui().Get<GenericFeedbackPopup>();
    const Ref<CanvasGroup> micro = MicroMessageUI::Instance()->GetComponent<CanvasGroup>();
    const Ref<CanvasGroup> redirection = MicroMessageWithRedirectionUI::Instance()->GetComponent<CanvasGroup>();
    const auto shows = [](const Ref<GenericFeedbackPopup>& toast) { return toast->GetComponent<Canvas>()->Enabled(); };
    MicroMessageUI::Instance()->DisplayMessage("You paid 10 dollars.");
    RunFrames(60);
    ASSERT_GT(micro->Alpha(), 0);
    Ui().OpenGenericFeedbackPopup("Taxiway is repaired.");
    RunFrames(3);
    EXPECT_GT(micro->Alpha(), 0) << "both show";
    ASSERT_TRUE(shows(feedback));
    const Rect first = micro->GetRectTransform().WorldRect(), second = feedback->GetRectTransform().WorldRect();
    // World y grows upwards, so the top edge of the later toast, Max().y, may be no higher than
    // the bottom edge of the earlier one, first.y. Touching edges are allowed.
    EXPECT_LE(second.Max().y, first.y) << "the later one hangs below the earlier";

    MicroMessageWithRedirectionUI::Instance()->DisplayMessage("You need a licence.", Ref<Sprite>(), "See", {});
    RunFrames(3);
    EXPECT_EQ(micro->Alpha(), 0) << "the oldest goes";
    EXPECT_TRUE(shows(feedback));
    EXPECT_GT(redirection->Alpha(), 0);
    // The feedback is now the oldest of those showing. The plain message was first of all, but its
    // age counts from this new message, so it doesn't go again.
    MicroMessageUI::Instance()->DisplayMessage("You paid 20 dollars.");
    RunFrames(3);
    EXPECT_FALSE(shows(feedback));
    EXPECT_GT(redirection->Alpha(), 0);
    EXPECT_GT(micro->Alpha(), 0);
}

// Two payments in a row both show their money, and it all goes once the toast has faded out.
TEST_F(Homepage, TheMoneyOfSuccessiveToastsPilesUpUntilTheToastFades) {
    MicroMessageUI& toast = *MicroMessageUI::Instance();
    const auto lines = [&toast] {
        std::vector<std::string> texts;
        for (const auto& line : toast.GetComponentsInChildren<MicroMessageCurrency>())
            texts.push_back(line->GetComponent<Text>()->GetText());
        return texts;
    };
    const auto paid = [](std::int64_t value) {
        return FinancialOperation(FinancialOperationId::ContractSigningBonus, CurrencyType::Dollar, value,
                                  FinancialOperationCategory::Default, false);
    };
    // An amount of 0 gets no line of its own: out of 1200, 0 and then 800, two lines remain, in
    // the order they were paid.
    toast.DisplayMessage("Contract signed", "SP_Icon_Contract", {paid(1200), paid(0)});
    RunFrames(60);
    toast.DisplayMessage("Contract signed", "SP_Icon_Contract", {paid(800)});
    RunFrames(3);
    ASSERT_EQ(lines().size(), 2U);
    EXPECT_THAT(lines()[0], testing::HasSubstr("1,200"));
    EXPECT_THAT(lines()[1], testing::HasSubstr("800"));
    const Ref<CanvasGroup> group = toast.GetComponent<CanvasGroup>();
    // The first message began sixty frames before the second, and its end must not cut the second
    // one short: five seconds on, the toast is still at full alpha, and three seconds later it has
    // faded and its lines are gone.
    RunFor(TimeSpan::FromSeconds(5));
    EXPECT_EQ(group->Alpha(), 1) << "the second message stays for its own time";
    EXPECT_EQ(lines().size(), 2U);
    RunFor(TimeSpan::FromSeconds(3));
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(lines().empty());
    // A single operation this time, and its 300 is shown as -300. Finding one line also shows that
    // none of the earlier money came back with the toast.
    toast.DisplayMessage("Penalty", FinancialOperation(paid(300)), "SP_Icon_Contract", true);
    RunFrames(3);
    ASSERT_EQ(lines().size(), 1U);
    EXPECT_THAT(lines()[0], testing::HasSubstr("-300"));
}

TEST_F(Homepage, AToastAskedForDuringAReplayOfTheTimeAwayNeverShows) {
    const Ref<GenericFeedbackPopup> toast = Ui().Get<GenericFeedbackPopup>();
    const auto shows = [&] { return toast->GetComponent<Canvas>()->Enabled(); };
    // The result is in place before the flag goes up and is cleared only after the flag is down,
    // so a result is there for as long as the simulation counts as running.
    LightSimulation::SetResult(Make<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    Ui().OpenGenericFeedbackPopup("Replayed");
    RunFrames(3);
    EXPECT_FALSE(shows());
    LightSimulation::SimulationIsRunning().SetValue(false);
    LightSimulation::ClearSimulationResult();
    RunFrames(3);
    EXPECT_FALSE(shows()) << "it is not kept for later";
    // Shows that the replay swallowed the message and did not turn the toast off for good.
    Ui().OpenGenericFeedbackPopup("Live");
    RunFrames(3);
    EXPECT_TRUE(shows());
}

// The level-up fills the middle of the screen, and the HUD's buttons its bottom: a notice waits until its rewards are
// collected, and then shows from its start; one put away while it waits stays away.
TEST_F(Homepage, ANoticeOfTheLevelUpsMomentWaitsUntilItsRewardsAreCollected) {
    const Ref<GenericFeedbackPopup> toast = Ui().Get<GenericFeedbackPopup>();
    const auto shows = [&] { return toast->GetComponent<Canvas>()->Enabled(); };
    const Ref<LevelUpPopup> levelUp = Assets::Load<LevelUpPopupReference>("LevelUpPopupReference")->Value();
    ASSERT_TRUE(levelUp);
    const auto open = [&] { return levelUp->Element()->IsInStack().Value(); };
    // With shownBefore the notice is already up when the level comes; with putAway it is an answer
    // that is withdrawn while it waits; showsAfter is what must be seen once the level-up has
    // closed.
    struct Case {
        const char* name;
        bool shownBefore;
        bool putAway;
        bool showsAfter;
    };
    for (const Case& each :
         {Case{"comes with the level", false, false, true}, Case{"showed as the level came", true, false, true},
          Case{"an answer put away while it waits", false, true, false}}) {
        SCOPED_TRACE(each.name);
        if (each.shownBefore) {
            Ui().OpenGenericFeedbackPopup("Now open: Toilets");
            RunFrames(3);
            ASSERT_TRUE(shows());
        }
        // Each round needs a new level, as the assert on open() below depends on the popup coming
        // up again.
        PlayerLevelManager::Instance()->GrantExperience(1000);
        // A notice that was up before is not asked for again: it has to hide for the level-up and
        // come back by itself.
        if (!each.shownBefore) {
            each.putAway ? Ui().OpenGenericFeedbackAnswer("Signed in.")
                         : Ui().OpenGenericFeedbackPopup("Now open: Toilets");
        }
        RunFrames(3);
        ASSERT_TRUE(open());
        EXPECT_FALSE(shows());
        // Longer than a notice stays up, as the same wait at the end of the round shows. The time
        // spent hidden must not be counted, or nothing would be left to show after the close.
        RunFrames(400);
        EXPECT_FALSE(shows()) << "for as long as the rewards wait";
        if (each.putAway) Ui().PutAwayGenericFeedbackAnswer();
        levelUp->Close();
        RunFrames(3);
        EXPECT_EQ(shows(), each.showsAfter);
        // Also leaves the toast gone for the next round, which runs in the same game.
        RunFrames(400);
        EXPECT_FALSE(shows()) << "it fades as any other";
    }
}

// The builder sends the homepage's bottom bar below the screen while it shows. However it goes, the homepage comes
// back with its buttons drawn and the bar in its place, also when every window is closed at once, in a later frame or
// in the very frame that opened the builder.
TEST_F(Homepage, TheBuilderSendsTheBottomBarAwayAndTheHomepageComesBackHoweverItGoes) {
    Ref<RectTransform> bar;
    for (const Ref<RectTransform>& each : Ui().GetComponentsInChildren<RectTransform>(Inactive::Include))
        if (each->GetSceneObject().Name() == "bottomButtons") bar = each;
    Ref<Canvas> hud;
    for (const Ref<Canvas>& canvas : Ui().GetComponentsInChildren<Canvas>(Inactive::Include))
        if (canvas->GetSceneObject().Name() == "Hud") hud = canvas;
    ASSERT_TRUE(bar && hud);
    // The height of the root canvas is how far the bar is sent down: on a canvas 1080 high it must
    // stand at -1080 while the builder shows, and at 0 on the homepage.
    const float screen = Canvas::Of(bar)->Root().GetRectTransform().Size().y;
    const Ref<UIBuilder> builder = Ui().Get<UIBuilder>();
    // With sameFrame the second of waiting and the checks of the open builder are left out, so
    // leave runs before any frame has passed since the builder was asked for.
    const struct {
        const char* way;
        bool sameFrame;
        Function<void()> leave;
    } ways[] = {
        {"its close button", false, [&] { builder->Hide(); }},
        {"the way back to the homepage", false, [] { Ui().QuitScreenToHomepage(); }},
        {"the back key", false, [] { EXPECT_EQ(Ui().GetScreenStack()->PopLast(), PopLastResult::Successful); }},
        {"every window closed", false, [] { Ui().CloseAll(); }},
        {"every window closed in the frame it opened", true, [] { Ui().CloseAll(); }},
        {"the window container closed in the frame it opened", true, [] { Ui().GetUIWindowContainer()->Close(); }},
    };
    // The rounds share one game, so a way that left the bar down or the HUD off would spoil the
    // rounds after it as well.
    for (const auto& [way, sameFrame, leave] : ways) {
        Ui().OpenBuilderScreen();
        if (!sameFrame) {
            RunFor(TimeSpan::FromSeconds(1));
            ASSERT_TRUE(builder->IsVisible().Value()) << way;
            EXPECT_FALSE(Ui().HomePageElement()->IsVisible().Value()) << way;
            EXPECT_EQ(bar->AnchoredPosition().y, -screen) << way;
        }
        leave();
        // Time for the bar to slide back, since its place is then compared exactly with 0.
        RunFor(TimeSpan::FromSeconds(1));
        EXPECT_FALSE(builder->IsVisible().Value()) << way;
        EXPECT_TRUE(Ui().HomePageElement()->IsVisible().Value()) << way;
        EXPECT_TRUE(hud->Enabled()) << way;
        EXPECT_TRUE(bar->GetSceneObject().ActiveInHierarchy()) << way;
        EXPECT_EQ(bar->AnchoredPosition().y, 0) << way;
    }
    EXPECT_TRUE(TakeErrors().empty());
}

// What waits for the homepage opens over the whole view: it waits while the camera glides into the airport, even when
// a window opened and closed meanwhile, and comes once the camera has arrived.
TEST_F(Homepage, WhatWaitsForTheHomepageWaitsForTheCamerasArrival) {
    SeeTheDaysCalendars();
    const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
    // Starts a glide that has to outlast the window opened and closed below; the assert on
    // IsSwitchingView checks that it did.
    camera->SwitchCameraToExteriorView(0.7F, 1);
    std::vector<bool> runs;  // Whether the camera was gliding, at each run.
    // The entry starts nothing: it notes whether the camera is gliding and answers false. Its
    // state is the one that stands for the homepage being on top, so the notes tell when the
    // scheduler took that to be so.
    RelaynScheduler::Instance().Register({.IsRunningObservable =
                                              [&] {
                                                  runs.push_back(camera->IsSwitchingView().Value());
                                                  return Observable<bool>::Return(false);
                                              },
                                          .Priority = 1'000'000,
                                          .State = RelaynStateFactory::ReadyWhenHomepageOnTop()});
    Ui().OpenPaxOverviewWindow();
    RunFrames(3);
    Ui().CloseAll();
    // Three whole intervals of the scheduler pass with the window closed, so an empty list comes
    // from the wait for the camera and not from too few frames.
    RunFrames(3 * RelaynScheduler::FrameInterval);
    ASSERT_TRUE(camera->IsSwitchingView().Value());
    EXPECT_TRUE(runs.empty());
    RunFrames(120);
    // A single false says two things: the entry ran just once, and the camera had stopped by then.
    // A run during the glide would have left a true.
    EXPECT_EQ(runs, std::vector<bool>{false});
}

// The game is ready in the frame in which the camera begins its glide into the airport: the day's calendars, ready in
// that frame too, come once it has arrived and not over the moving view.
TEST_F(Homepage, TheDaysCalendarsComeOnceTheCameraHasArrived) {
    const Ref<PlayerCamera>& camera = PlayerCamera::Instance();
    const Ref<DailyRewardManager>& calendars = DailyRewardManager::Instance();
    ASSERT_TRUE(camera->IsSwitchingView().Value());
    // Checks every frame of the glide. The bound of 600 keeps a camera that never arrives from
    // running the loop for ever; the assert after the loop then fails the test.
    for (int frame = 0; frame < 600 && camera->IsSwitchingView().Value(); ++frame) {
        ASSERT_FALSE(calendars->Started().Value().first) << "at frame " << frame << " of the glide";
        RunFrames();
    }
    ASSERT_FALSE(camera->IsSwitchingView().Value());
    // The calendars need not start in the frame of the arrival, so the scheduler is given three of
    // its intervals to bring them.
    RunFrames(3 * RelaynScheduler::FrameInterval);
    EXPECT_TRUE(calendars->Started().Value().first);
}

}  // namespace
TEST_F(Homepage, OneWindowCanFollowAnotherAndTheLastToCloseBringsItBack) {
    std::vector<bool> opened;
    // Keeps each value from the subscription on, starting with the current false. If the homepage
    // came back between the two windows, the list would read false, true, false, true; the check
    // for {false, true} rules that out even when it lasts less than the three frames run here.
    Ui().IsScreenOpened().Subscribe([&opened](bool value) { opened.push_back(value); }).AddTo(&Ui());
    Ui().OpenPaxOverviewWindow();
    RunFrames(3);
    ASSERT_TRUE(Ui().IsScreenOpened().Value());
    EXPECT_FALSE(Ui().HomePageElement()->IsVisible().Value());

    Ui().OpenFlightsMonitorScreen(false);
    RunFrames(3);
    EXPECT_TRUE(Assets::Load<ScreenElement>("FlightsMonitorScreen")->IsVisible().Value());
    EXPECT_EQ(opened, (std::vector{false, true})) << "the homepage never came between the two";

    Ui().CloseAll();
    RunFrames(3);
    EXPECT_EQ(opened, (std::vector{false, true, false}));
    EXPECT_TRUE(Ui().HomePageElement()->IsVisible().Value());
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace paxhaven
