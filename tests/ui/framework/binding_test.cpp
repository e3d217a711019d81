/*
 * Checks how scene components follow a bound model: values reach texts, buttons and pictures,
 * triggers play tweens, and a downloaded translation changes a text made before it. The tests
 * write a scene as text, then hand a view model to its ModelHolder or call the component directly,
 * let time pass and read the result. Selectors and component types are registered by name at the
 * top, because the scenes refer to them by those names. The picture tests share a fixture with a
 * bucket scheme of its own, so that a load can stay pending for as long as a test wants.
 */
#include "datastores/images/image_storage.h"
#include "engine/art/sprite.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/web_request.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_test.h"
#include "ui/framework/binding/appliers.h"
#include "ui/framework/binding/tweens/trigger_holders.h"
#include "ui/framework/binding/url_appliers.h"
#include "ui/framework/localisation/remote_localization_loader.h"

namespace paxhaven {
namespace {

// Trigger and AnimationDelayInSeconds come from the base; its int has to match the int of the two
// holder types registered below.
struct BoundCard : ViewModel, IDelayedAnimationTrigger<int> {
    LocalizedString Title;
    Action Pick;
};
SELECTOR(StringSelector, BoundCard, Title);
SELECTOR(EngineActionSelector, BoundCard, Pick);
REGISTER_TYPE("BoundCardAnimation", DelayedPlayOnTriggerTweenAnimationHolder<int>);
REGISTER_TYPE("BoundCardPlay", PlayOnTriggerTweenAnimationHolder<int>);

struct BoundPicture : ViewModel {
    std::string Url;
};
SELECTOR(StringSelector, BoundPicture, Url);
// A selector that has an address for anything, a missing model included.
PAXHAVEN_AT_START(StringSelector::Register("BoundPicture_Always", [](const AnyModel&) -> std::optional<std::string> {
    return "bucket://images/always.png";
}));

using BindingTest = UiTest;

TEST_F(BindingTest, AppliersFollowTheModelAndSwitchOffWithoutAValue) {
    Show(R"(
- name: Card
  components:
    ModelHolder: {}
    Text: {}
    Button: {}
    TextApplier: { _selector: BoundCard_Title }
    ButtonEngineActionApplier: { _selector: BoundCard_Pick_GeneratedSelector })");
    // No model has been set yet, so the selector has no value to give and the applier has switched
    // the text off.
    EXPECT_FALSE(Get<Text>("Card")->Enabled());
    std::string picked;
    // The empty title in the middle shows that an empty text is still a value: the component stays
    // enabled, unlike for a card whose title was not set at all.
    for (const std::string title : {"first", "", "last"}) {
        BoundCard card;
        card.Title = LocalizedString::FromText(title);
        // The title is captured by value because the button calls Pick after the loop has ended.
        // Each new card must replace the callback of the one before: if they piled up, the click
        // would give "firstlast" instead of "last".
        card.Pick = [&picked, title] { picked += title; };
        Get<ModelHolder>("Card")->SetModel(card);
        EXPECT_TRUE(Get<Text>("Card")->Enabled());
        EXPECT_EQ(Get<Text>("Card")->GetText(), title);
    }
    Get<Button>("Card")->OnClick().Invoke();
    EXPECT_EQ(picked, "last");
    Get<ModelHolder>("Card")->SetModel(BoundCard());
    EXPECT_FALSE(Get<Text>("Card")->Enabled());
}

TEST_F(BindingTest, ATriggerPlaysAfterItsDelayAndAnotherPutsTheTargetBack) {
    Show(R"(
- name: Card
  components:
    ModelHolder: {}
    BoundCardAnimation:
      _trigger: 1
      _animation:
        type: SequenceTweenAnimationScriptable
        _animations:
          - { type: UniformScaleTweenAnimationScriptable, _value: 2, _duration: 0.1 }
          - { type: ScaleTweenAnimationScriptable, _value: 3, _duration: 0.1 })");
    // The first two steps end before the target has moved. The third leaves time for the 0.5
    // second delay and both tweens of 0.1 seconds, so the scale ends at 3, the value of the last
    // tween in the sequence. Trigger 2 is not the holder's own and puts the scale back to 1 at
    // once, without a frame being run.
    const struct {
        int trigger, frames;
        float scale;
    } steps[] = {{1, 25, 1}, {1, 25, 1}, {1, 60, 3}, {2, 0, 1}};
    for (const auto& [trigger, frames, scale] : steps) {
        BoundCard card;
        card.Trigger = trigger;
        card.AnimationDelayInSeconds = 0.5F;
        Get<ModelHolder>("Card")->SetModel(card);
        RunFrames(frames);
        EXPECT_FLOAT_EQ(Get("Card")->LocalScale().x, scale);
    }
}

// The holder grows its object from 1 to 2 in a second, evenly, on trigger 1. Each step gives the holder a card with
// that trigger, or takes its model away, and then lets that much time pass: the scale tells whether the animation
// went on, started again, stopped where it was put back, or jumped to its end.
TEST_F(BindingTest, ATriggerHolderAnswersTheSameTriggerAnotherAndNoModelAsItIsSet) {
    struct Step {
        std::optional<int> trigger;
        float seconds, scale;
    };
    // With a linear ease the scale is 1 plus the seconds played. A repeat that is ignored goes
    // from 1.5 after 0.5 seconds to 1.75 after 0.25 more, while one that restarts reads 1 again
    // after 0 seconds. The second case also shows that, with no setting for it, taking the model
    // away lets the animation go on to 1.25. In the last case trigger 2 comes before anything has
    // played, so there is nothing to complete and the scale stays 1.
    const struct {
        const char* settings;
        std::vector<Step> steps;
    } cases[] = {
        {"_sameTriggerBehaviour: Nothing", {{1, 0.5F, 1.5F}, {1, 0.25F, 1.75F}}},
        {"_sameTriggerBehaviour: ResetAndPlay", {{1, 0.5F, 1.5F}, {1, 0, 1}, {std::nullopt, 0.25F, 1.25F}}},
        // Another trigger puts the object back, and the next 1 is news again, even to a holder that ignores repeats.
        {"_sameTriggerBehaviour: Nothing", {{1, 0.5F, 1.5F}, {2, 0, 1}, {2, 0.25F, 1}, {1, 0.25F, 1.25F}}},
        {"_otherTriggerBehaviour: None", {{1, 0.5F, 1.5F}, {2, 0.25F, 1.75F}}},
        {"_nullDataBehaviour: Complete", {{1, 0.5F, 1.5F}, {std::nullopt, 0, 2}}},
        {"_otherTriggerBehaviour: Complete", {{2, 0.5F, 1}, {1, 0.25F, 1.25F}, {3, 0, 2}}},
    };
    for (const auto& [settings, steps] : cases) {
        // The setting is appended right after the spaces that end the raw string, which line it up
        // with _trigger and make it a field of the same holder. Changing that indentation would
        // change where it belongs.
        Show(std::string(R"(
- name: Card
  components:
    ModelHolder: {}
    BoundCardPlay:
      _trigger: 1
      _animation: { type: UniformScaleTweenAnimationScriptable, _value: 2, _duration: 1, _ease: Linear }
      )") + settings);
        for (const auto& [trigger, seconds, scale] : steps) {
            if (trigger) {
                BoundCard card;
                card.Trigger = *trigger;
                Get<ModelHolder>("Card")->SetModel(card);
            } else {
                Get<ModelHolder>("Card")->SetModel({});
            }
            RunFor(TimeSpan::FromSeconds(seconds));
            EXPECT_NEAR(Get("Card")->LocalScale().x, scale, 0.03) << settings << ", after " << trigger.value_or(0);
        }
    }
}

TEST_F(BindingTest, ARestartedTweenStartsFromTheFirstState) {
    // The move is read as x plus y to catch a leak into the other axis: held to X it adds 5 to
    // 1500, whereas without the constraint it would add 14.
    const struct {
        const char* animation;
        Function<float()> read;
        float start, end;
    } cases[] = {
        {"MoveTweenAnimationScriptable, _value: [5, 9, 0], _axisConstraint: X",
         [&] { return Get("A")->Position().x + Get("A")->Position().y; }, 1500, 1505},
        {"RotationZTweenAnimationScriptable, _value: 90", [&] { return Get("A")->EulerAngles().z; }, 0, 90},
        {"AlphaTweenAnimationScriptable, _value: 0.25", [&] { return Get<Image>("A")->GetColor().a; }, 1, 0.25F},
        {"GradientColorTweenAnimationScriptable, _value: [white, '#000000']",
         [&] { return Get<Image>("A")->GetColor().r; }, 1, 0}};
    for (const auto& [animation, read, start, end] : cases) {
        Show(std::string(
                 "- { name: A, components: { Image: {}, PlayOnEnableTweenAnimationHolder: { _animation: { type: ") +
             animation + " } } } }");
        RunFrames(30);
        // The animation has been playing since the object was enabled, so Play starts over on a
        // target that has already changed. If it took that state for the first one, the move would
        // end beyond 1505 and switching off would return to the wrong start.
        Get<TweenAnimationHolder>("A")->Play();
        RunFrames(70);
        EXPECT_NEAR(read(), end, 0.01) << animation;
        // Switching the object off puts the target back by itself; no frame has to run before the
        // start is read.
        _root->Find("A")->SetActive(false);
        EXPECT_NEAR(read(), start, 0.01) << animation;
    }
}

// Code that keeps an animation's end and length as settings of its own gives them to each holder, which then plays
// a copy of its own: the other holders of the same asset play it as it was written.
TEST_F(BindingTest, AHolderGivenAValueByCodeTakesItsTargetThereAndLeavesTheAssetAsWritten) {
    WriteContent("test/slide.asset.yaml",
                 "{ type: MoveToTweenAnimationScriptable, _localSpace: true, _axisConstraint: X, _value: [7, 0, 0] }");
    Show(R"(
- name: A
  components:
    TweenAnimationHolder#left: { _animation: test/slide }
    TweenAnimationHolder#right: { _animation: test/slide }
    TweenAnimationHolder#written: { _animation: test/slide }
  children: [{ name: Knob }])");
    // The indexes below rely on the components coming back in the order in which the scene lists
    // them: left, right, written.
    const std::vector<Ref<TweenAnimationHolder>> holders = _root->Find("A")->GetComponents<TweenAnimationHolder>();
    ASSERT_EQ(holders.size(), 3U);
    for (const Ref<TweenAnimationHolder>& holder : holders) holder->SetTarget(_root->Find("A/Knob"));
    holders[0]->SetValue(Vector3(-20, 0, 0), 0.5F);
    holders[1]->SetValue(Vector3(20, 0, 0), 0.25F);
    EXPECT_THROW(holders[2]->SetValue(3.0F, 1), std::invalid_argument) << "a position is no number";
    const Vector3 start = Get("A/Knob")->LocalPosition();
    // The holder whose value was refused plays last and still goes to 7, so neither the refusal
    // nor the values given to the other two have touched what the asset says.
    const struct {
        int holder;
        float seconds, x;
    } cases[] = {{0, 0.5F, -20}, {1, 0.25F, 20}, {2, 1, 7}};
    for (const auto& [holder, seconds, x] : cases) {
        holders.at(holder)->Play();
        // The two waits bracket the end of the tween: for 0.5 seconds they check at 0.45 and at
        // 0.55, so a length that is clearly too short fails the first check and one that is too
        // long fails the second.
        RunFor(TimeSpan::FromSeconds(seconds * 0.9));
        EXPECT_NE(Get("A/Knob")->LocalPosition().x, x) << holder << " is still on its way";
        RunFor(TimeSpan::FromSeconds(seconds * 0.2));
        // Y and z are compared with the start because the asset holds the move to X.
        EXPECT_EQ(Get("A/Knob")->LocalPosition(), Vector3(x, start.y, start.z)) << holder;
    }
}

TEST_F(BindingTest, AHolderKnowsWhichOfItsEventsAreBoundAndLogsOnlyWhenAsked) {
    // One case binds only the start and another only the completion, so a holder that confused the
    // two events would fail both.
    const struct {
        const char* fields;
        bool starting, completion, logs;
    } cases[] = {
        {"{}", false, false, false},
        {"{ _onAnimationStarted: $self.Play, _logs: true }", true, false, true},
        {"{ _onAnimationCompleted: $self.ResetState }", false, true, false},
    };
    for (const auto& [fields, starting, completion, logs] : cases) {
        Show(std::string("- { name: A, components: { TweenAnimationHolder: ") + fields + " } }");
        const Ref<TweenAnimationHolder> holder = Get<TweenAnimationHolder>("A");
        EXPECT_EQ(holder->HasStartingEvent(), starting) << fields;
        EXPECT_EQ(holder->HasCompletionEvent(), completion) << fields;
        std::string log;
        {
            // Listens during this one call only, so that messages from building the scene do not
            // count.
            const LogListener listener([&](const LogEntry& entry) { log += entry.message; });
            holder->Log("Bounce played");
        }
        EXPECT_EQ(log.find("Bounce played") != std::string::npos, logs) << fields;
    }
}

TEST_F(BindingTest, ADownloadedFileChangesTheTextsUnlessItIsRefused) {
    // Made before any file arrives, so it has to look its key up anew on each ToString. The
    // replacements work in order, each on the result of the one before: "Gate #GATE" becomes "Gate
    // #N" and then "Gate 7".
    const LocalizedString text = LocalizedString::FromKey("Test/Gate").Replace("#GATE", "#N").Replace("#N", "7");
    std::string log;
    const LogListener listener([&](const LogEntry& entry) { log += entry.message + "\n"; });
    EXPECT_EQ(text.ToString(), "Test/Gate");
    log.clear();
    EXPECT_EQ(text.ToString(), "Test/Gate");
    EXPECT_EQ(log, "") << "a missing key is logged once";

    // The order counts: the first file sets the translation, and the later ones must leave it
    // alone, or the text would read "Door". The outcomes differ as well: a file refused for its
    // content still delivers a value and logs an error, an empty one delivers nothing, and only
    // the failed download reaches the error callback.
    const struct {
        HttpResponse response;
        std::string values, line;
        std::size_t errors;
    } cases[] = {
        {HttpResponse::WithStatus(200, "Keys;English\nTest/Gate;Gate #GATE\n"), "1",
         "[Localization] Localization applied successfully.", 0},
        {HttpResponse::WithStatus(200, " \n"), "", "[Localization] Localization file is empty.", 0},
        {HttpResponse::WithStatus(200, "Term;English\nTest/Gate;Door\n"), "1", "[Localization] the first row must be",
         1},
        {HttpResponse::WithStatus(200, "Key;English\nTest/Gate;\"Door\n"), "1",
         "[Localization] a double quote is never closed", 1},
        {HttpResponse::Offline(), "failed", "[Localization] Download or application failed : ", 1},
    };
    for (const auto& [response, values, line, errors] : cases) {
        log.clear();
        WebRequest::ServeScheme("texts", [response](const HttpRequest&) { return response; });
        std::string received;
        const auto request = RemoteLocalizationLoader::DownloadAndApply("texts://all", ImportMode::Merge)
                                 .Subscribe([&] { received += "1"; }, [&](const Error&) { received += "failed"; });
        RunFrames(3);
        EXPECT_EQ(received, values) << line;
        EXPECT_TRUE(Contains(log, line)) << log;
        EXPECT_EQ(TakeErrors().size(), errors) << line;
        if (errors > 0) EXPECT_FALSE(Contains(log, "successfully")) << "a refusal is not reported as a success";
        EXPECT_EQ(text.ToString(), "Gate 7") << "only the first file is taken";
    }
}

/// A picture of the bucket's, which answers nothing until it is told to refuse.
class RemotePictureTest : public BindingTest {
protected:
    // The storage and the scheme are set up before the scene, so that a load begun by a binding
    // finds both in place.
    void SetUp() override {
        BindingTest::SetUp();
        ImageStorage::Instance().Init(TempFolder() / "Images.db", 2, 1);
        WebRequest::ServeScheme("bucket", [this](const HttpRequest&) {
            ++_requests;
            // The flag is read when a request comes in, so Refuse affects only requests made after
            // it.
            return _refuse ? HttpResponse::WithStatus(404) : HttpResponse();
        });
        Show(R"(
- name: Picture
  components:
    ModelHolder: {}
    Image: {}
    ImageFromURLApplier: { _selector: BoundPicture_Url, _flowImages: ui/kit/remote_image })");
        _picture.Url = "bucket://images/licences/fuel.png";
    }

    /// The row of the picture, or of a model without one.
    void Bind(bool withPicture) {
        Get<ModelHolder>("Picture")->SetModel(withPicture ? _picture : BoundPicture());
        RunFrames(3);
    }
    void Refuse() { _refuse = true; }
    /// Until the kit's failure shows, for a minute at most.
    void WaitForTheFailure() {
        // Returns at the limit without failing, so the caller has to check the sprite itself.
        for (int frame = 0; frame < 600 && Picture()->ShownSprite() != Failed(); ++frame) RunFrames(1, 0.1);
    }
    Ref<Image> Picture() { return Get<Image>("Picture"); }
    static Ref<Sprite> Failed() { return Assets::Load<Sprite>("SP_RemoteImage_Failed"); }

    // Counts requests to the bucket scheme from whatever scene is shown, including one that a test
    // puts up itself.
    int _requests = 0;

private:
    bool _refuse = false;
    BoundPicture _picture;
};

TEST_F(RemotePictureTest, ARemotePictureShowsTheKitsWaitingLookThenItsFailure) {
    Bind(true);
    EXPECT_EQ(Picture()->ShownSprite(), Assets::Load<Sprite>("SP_RemoteImage_Waiting"));
    Refuse();
    WaitForTheFailure();
    EXPECT_EQ(Picture()->ShownSprite(), Failed());
    EXPECT_TRUE(Picture()->Enabled());
    TakeErrors();
}

TEST_F(RemotePictureTest, ARowBoundAgainWithoutAPictureNeverShowsTheOneStillLoading) {
    Bind(true);
    EXPECT_TRUE(Picture()->Enabled());
    Bind(false);
    Refuse();
    // Runs the full 30 seconds, 300 frames of 0.1, instead of stopping at a first sign, because
    // the test is that nothing appears.
    for (int frame = 0; frame < 300; ++frame) RunFrames(1, 0.1);
    EXPECT_FALSE(Picture()->Enabled()) << "the load of the earlier address ended with the row";

    // Refusing is still on, so this load fails too, and the failure sprite shows that the address
    // was not passed over as one already bound.
    Bind(true);
    WaitForTheFailure();
    EXPECT_EQ(Picture()->ShownSprite(), Failed()) << "the same address again is loaded again";
    EXPECT_TRUE(Picture()->Enabled());
    TakeErrors();
}

TEST_F(RemotePictureTest, WithoutAModelThereIsNoAddressToLoad) {
    Show(R"(
- name: Always
  components:
    ModelHolder: {}
    Image: {}
    ImageFromURLApplier: { _selector: BoundPicture_Always })");
    // This selector gives an address even without a model, so a request counted here would mean
    // that the missing model had not stopped the applier.
    RunFrames(10);
    EXPECT_FALSE(Get<Image>("Always")->Enabled());
    EXPECT_EQ(_requests, 0);
}

}  // namespace
}  // namespace paxhaven
