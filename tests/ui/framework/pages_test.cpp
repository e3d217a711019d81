/*
 * Checks the JSON pages that the game shows as news, from their text to the screen. The first
 * tests parse pages and look at the fields: names, defaults, ids, translations, versions and
 * dates. The later ones build scene objects from parsed items: a library maps an item's type to a
 * prefab, the prefab's views take placement, text and action from the item, and a click reaches
 * the browser or the object that hosts the page. RootOf wraps a fragment into a whole document, so
 * that a test can write just the part it is about.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "datastores/images/image_storage.h"
#include "engine/art/sprite.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/input/desktop.h"
#include "engine/io/yaml.h"
#include "engine/locale/translations.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_test.h"
#include "foundation/reactive/models/model_holder.h"
#include "platform/local_service.h"
#include "ui/framework/pages/lumeo_json.h"
#include "ui/framework/pages/lumeo_parser.h"
#include "ui/framework/pages/page_views.h"

namespace paxhaven {
namespace {

using namespace lumeo;
using testing::ElementsAre;
using testing::HasSubstr;

Ptr<UIItemJsonField> RootOf(const std::string& root) {
    return LumeoParser::ParseRoot(R"({"root": )" + root + "}");
}

// The fragment must yield anchors, because value() throws on an empty optional. The result is a
// copy, so the parsed tree need not outlive the call.
Anchors AnchorsOf(const std::string& anchors) {
    return RootOf(R"({"Transform": {"anchors": )" + anchors + "}}")->Transform->LocalAnchors.value();
}

using PagesTest = EngineTest;

TEST_F(PagesTest, AnchorsReadTheirFourEdgesOrElseTheOldSingleValuesClamped) {
    // Four edges together win over the old values and are taken as they are, even outside 0 to 1.
    // The old values set both edges of their axis and are clamped: 1.5 becomes 1 and -2 becomes 0.
    // Three edges, or one old value without the other, are not enough, and all four edges are then
    // 0.
    const struct {
        std::string json;
        Vector4 edges;  // xMin, xMax, yMin, yMax
    } cases[] = {
        {R"({"xMin": -0.5, "xMax": 1.5, "yMin": 0.2, "yMax": 0.8, "horizontal": 0.3})", {-0.5F, 1.5F, 0.2F, 0.8F}},
        {R"({"horizontal": 1.5, "vertical": -2})", {1, 1, 0, 0}},
        {R"({"xMin": 0.1, "xMax": 0.9, "yMin": 0.2})", {0, 0, 0, 0}},
        {R"({"horizontal": 0.4})", {0, 0, 0, 0}},
    };
    for (const auto& [json, edges] : cases) {
        const Anchors anchors = AnchorsOf(json);
        EXPECT_EQ(Vector4(anchors.XMin, anchors.XMax, anchors.YMin, anchors.YMax), edges) << json;
        // After reading, the old value is unset whether it was used or not; from then on the edges
        // alone count.
        EXPECT_EQ(anchors.Horizontal, Anchors::kUnset) << json;
    }

    // The old names are written as well, filled from the lower edges: xMin 0.1 also goes out as
    // horizontal and yMin 0.2 as vertical.
    Anchors written;
    written.XMin = 0.1F, written.XMax = 0.9F, written.YMin = 0.2F, written.YMax = 0.8F;
    const Json json = Json::parse(ToJson(written));
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    // ElementsAre compares in order, so the keys must come out as they were written and not sorted
    // by name.
    EXPECT_THAT(keys, ElementsAre("xMin", "xMax", "yMin", "yMax", "horizontal", "vertical"));
    EXPECT_FLOAT_EQ(json["horizontal"].get<float>(), 0.1F);
    EXPECT_FLOAT_EQ(json["vertical"].get<float>(), 0.2F);
    EXPECT_THROW(AnchorsOf("3"), ContentError);
}

TEST_F(PagesTest, SectionsAreFoundByTheirExactKeyAndTheWholeDocumentByAnyCase) {
    // Blank text gives no section at all, whereas a value of the wrong shape throws. A section's
    // own key must match to the letter, so DisplayRules is not found in place of displayRules. The
    // names inside a section may be in any case, as playerlevel and TYPE show below.
    EXPECT_EQ(LumeoParser::ParseHeader("   "), nullptr);
    EXPECT_EQ(LumeoParser::ParseDisplayRules(R"({"DisplayRules": {"Priority": 3}})"), nullptr);
    EXPECT_THROW(LumeoParser::ParseHeader("[1, 2]"), ContentError);
    EXPECT_THROW(LumeoParser::ParseRoot(R"({"root": {"Children": 4}})"), ContentError);

    const Ptr<DisplayRulesJsonField> rules = LumeoParser::ParseDisplayRules(R"({"displayRules": {}})");
    ASSERT_TRUE(rules);
    EXPECT_FALSE(rules->Persistent);
    EXPECT_EQ(rules->MaxViewCount, std::nullopt);
    EXPECT_EQ(rules->Priority, 0);
    // A missing Payload becomes an empty one, while an explicit null leaves it unset, so the two
    // can be told apart.
    ASSERT_TRUE(rules->Payload);
    EXPECT_TRUE(rules->Payload->empty());
    EXPECT_EQ(LumeoParser::ParseDisplayRules(R"({"displayRules": {"Payload": null}})")->Payload, std::nullopt);
    EXPECT_EQ(rules->PlayerLevel->Min, std::nullopt);
    EXPECT_EQ(rules->AppVersion->Max, std::nullopt);
    EXPECT_EQ(rules->Period->GetStartingDateTime(), std::nullopt);
    EXPECT_TRUE(rules->Segments->Included.empty() && rules->ShopOffer->ShopOfferIdsRequired.empty());
    EXPECT_EQ(LumeoParser::ParseDisplayRules(R"({"displayRules": {"playerlevel": {"Min": 5}}})")->PlayerLevel->Min, 5);

    const Ptr<HeaderJsonField> header =
        LumeoParser::ParseHeader(R"({"generalInformation": {"id": "news", "TYPE": "WordOfTheDay", "JsonVersion": 3}})");
    EXPECT_EQ(header->Id, "news");
    EXPECT_EQ(header->Type, "WordOfTheDay");
    EXPECT_EQ(header->JsonVersion, 3);
    // ParseAll takes the header from Header, in any case, and ignores generalInformation, the key
    // that ParseHeader reads. The header object exists even so, with its Type unset.
    EXPECT_EQ(LumeoParser::ParseAll(R"({"header": {"Type": "x"}})")->Header->Type, "x");
    EXPECT_EQ(LumeoParser::ParseAll(R"({"generalInformation": {"Type": "x"}})")->Header->Type, std::nullopt);

    // Broken JSON is logged and gives null here instead of an exception.
    EXPECT_EQ(LumeoParser::TryParseAll("{"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid Json")));
}

TEST_F(PagesTest, ItemsGetAnIdEachAndKnowTheirParent) {
    // The root and the button have no id and the first child has one of spaces only; each of these
    // gets a new id of 36 characters. The innermost item keeps its own, although the key is
    // written ID. A type may be a name or a number: 1 is read as Image.
    const Ptr<UIItemJsonField> root = RootOf(R"({
        "Type": "Empty", "Image": {"Url": "bucket://a.png"},
        "Children": [
            {"Id": "   ", "Type": 1, "Image": {"Url": "bucket://a.png"}},
            {"Type": "Button", "Image": {"Url": "bucket://b.png"}, "Children": [{"ID": "kept", "Image": {"Url": "bucket://a.png"}}]}
        ]})");
    ASSERT_EQ(root->Children.size(), 2U);
    EXPECT_EQ(root->Type, UIItemTypeJsonField::Empty);
    EXPECT_EQ(root->Children[0]->Type, UIItemTypeJsonField::Image);
    EXPECT_EQ(root->Parent, nullptr);
    // Parents are compared by address: an item points at the very object whose Children hold it.
    EXPECT_EQ(root->Children[1]->Parent, root.get());
    EXPECT_EQ(root->Children[1]->Children[0]->Parent, root->Children[1].get());
    EXPECT_EQ(root->Children[1]->Children[0]->Id, "kept");
    for (const auto& item : {root, root->Children[0], root->Children[1]}) EXPECT_EQ(item->Id->size(), 36U);
    EXPECT_NE(root->Id, root->Children[0]->Id);
    // The picture a.png occurs three times in the tree, but each path is listed once, in the order
    // it is first met.
    EXPECT_THAT(root->GetImagePathsInChildren(), ElementsAre("bucket://a.png", "bucket://b.png"));
}

TEST_F(PagesTest, ATextShowsTheCurrentLanguageAndFallsBackToTheFirstEnabledOne) {
    WriteContent("locale/pages.csv", "Key;English [en];French [fr];German [de]\nTest/Page;Page;Page;Seite\n");
    const Ptr<UIItemJsonField> item = RootOf(R"({"Text": {"HorizontalAlignment": 0, "VerticalAlignment": 0,
        "Translations": [{"LanguageCode": "fr", "Text": ""}, {"Language": "English", "Text": "Hello"}]}})");
    const Ptr<TextJsonField> text = item->Text;
    EXPECT_EQ(text->Translations[1]->LanguageCode, "en") << "taken from the language's name";
    EXPECT_EQ(RootOf(R"({"Text": {"Translations": [{"Language": "Klingon", "Text": "Q"}]}})")
                  ->Text->Translations[0]
                  ->LanguageCode,
              std::nullopt)
        << "a language that the localisation does not know has no code";
    // An alignment of 0 means none was chosen, and the safe getters then answer with centre and
    // middle.
    EXPECT_EQ(text->SafeHorizontalAlignment(), TextJsonField::kCentre);
    EXPECT_EQ(text->SafeVerticalAlignment(), TextJsonField::kMiddle);
    // German has no entry and French an empty one, so both fall back to the English text.
    for (const char* language : {"German", "French", "English"}) {
        Translations::SetCurrentLanguage(language);
        EXPECT_EQ(text->ToLocalizedString().ToString(), "Hello") << language;
    }
    EXPECT_EQ(text->GetTranslationFromLanguageCode("DE", false), nullptr);
    // With true, a missing translation is made and added to the list, which therefore has three
    // entries afterwards. With false the answer is null.
    const Ptr<Translation> made = text->GetTranslationFromLanguageCode("de", true);
    EXPECT_EQ(made->Language, "german");
    EXPECT_EQ(text->Translations.size(), 3U);
    EXPECT_EQ(TextJsonField().ToLocalizedString().ToString(), "");
}

TEST_F(PagesTest, AWrittenPageCarriesTheLowestVersionThatCanShowIt) {
    // Each feature needs a certain version, and the page gets the highest one needed. The offer
    // filter alone needs 3, and the complete link beside it does not raise that. A right-aligned
    // text in a child lifts a page with a player level from 2 to 4, so the children are searched
    // too. Unset alignments count as no feature.
    const struct {
        std::string name, rules, root;
        int version;
    } cases[] = {
        {"no feature", "{}", R"({"Text": {"HorizontalAlignment": 2, "VerticalAlignment": 512}})", 1},
        {"unset alignments", "{}", R"({"Text": {"HorizontalAlignment": 0, "VerticalAlignment": 0}})", 1},
        {"player level", R"({"PlayerLevel": {"Max": 9}})", "{}", 2},
        {"required offer", R"({"ShopOffer": {"ShopOfferIdsRequired": ["starter"]}})", "{}", 3},
        {"offer and complete link", R"({"ShopOffer": {"ShopOfferIdsRequired": ["starter"]}})",
         R"({"Children": [{"Action": {"Type": "DeepLinkingComplete"}}]})", 3},
        {"right-aligned text", R"({"PlayerLevel": {"Min": 2}})",
         R"({"Children": [{}, {"Text": {"HorizontalAlignment": 4}}]})", 4},
    };
    for (const auto& [name, rules, root, version] : cases) {
        const Ptr<LumeoJson> page = LumeoParser::ParseAll(R"({"Header": {"Type": "news"}, "DisplayRules": )" + rules +
                                                          R"(, "Root": )" + root + "}");
        // The header is written twice, as Header and as generalInformation. The second is the key
        // that ParseHeader looks for, which is how the version is read back at the end of the
        // loop.
        const Json written = Json::parse(page->Write());
        EXPECT_EQ(written["Header"]["JsonVersion"], version) << name;
        EXPECT_EQ(written["generalInformation"], written["Header"]) << name;
        EXPECT_EQ(written["text_box"], "This prevents retro compatibility!") << name;
        EXPECT_EQ(LumeoParser::ParseHeader(page->Write())->JsonVersion, version) << name;
    }
    const VersionLibrary& library = VersionLibrary::Instance();
    EXPECT_EQ(library.MaxSupportedVersion(), 4);
    // Numbers below the first version, 0 and -1, count as supported; one above the maximum does
    // not.
    EXPECT_TRUE(library.IsVersionSupported(4) && library.IsVersionSupported(0) && library.IsVersionSupported(-1));
    EXPECT_FALSE(library.IsVersionSupported(5));
    EXPECT_EQ(library.GetVersionName(3), "Shop offer filter");
    EXPECT_EQ(library.GetVersionName(1), std::nullopt);
}

TEST_F(PagesTest, RulesReadDatesInUtcAndEditListsAsAuthorsExpect) {
    Period period;
    // 12:00 two hours ahead of UTC is 10:00 UTC. A date without time or zone is midnight UTC.
    period.EditStart("2024-03-01T12:00:00+02:00");
    EXPECT_EQ(period.GetStartingDateTime(), DateTime::Utc(2024, 3, 1, 10));
    period.EditStart("2024-03-01");
    EXPECT_EQ(period.GetStartingDateTime(), DateTime::Utc(2024, 3, 1));
    // Text that is not a date reads as no date, and blank text clears the field itself.
    period.EditExpiration("next tuesday-ish");
    EXPECT_EQ(period.GetExpirationDateTime(), std::nullopt);
    period.EditStart("  ");
    EXPECT_EQ(period.StartingDate, std::nullopt);

    ShopOffer offer;
    // Setting the whole list drops blanks and repeats. Adding one by one drops the blank but keeps
    // the repeat: two a's less one removal leave one, because a removal takes out a single entry.
    offer.SetRequired({"a", " ", "b", "a"});
    EXPECT_THAT(offer.ShopOfferIdsRequired, ElementsAre("a", "b"));
    Segments segments;
    segments.AddIncluded("a");
    segments.AddIncluded("a");
    segments.AddIncluded("");
    segments.RemoveIncluded("a");
    EXPECT_THAT(segments.Included, ElementsAre("a"));

    ActionJsonField action;
    // The link replaces the address set before it.
    action.EditUrl("https://example.org");
    action.EditDeeplink("pxh://shop");
    EXPECT_EQ(action.Url, std::nullopt);
    EXPECT_EQ(action.Deeplink, "pxh://shop");
}

// Stands in for the screen around a page. Buttons reach it through its two interfaces, and log
// keeps the calls in their order; nothing clears it, so later checks see the earlier calls as
// well.
class Host final : public Behaviour, public IScreenClose, public IDeepLinkingTargetResolver {
    REFLECTED(Host, Behaviour);

public:
    void Close() override { log += "close;"; }
    void Redirect(const std::string& link) override { log += "redirect " + link + ";"; }
    std::string log;
};
REFLECT(Host);

class PageViewsTest : public UiTest {
protected:
    // The prefabs and the library are written before the scene is shown, since the scene names the
    // library by its path. The library has no template for Image, which the next test relies on.
    // In each prefab a ModelHolder sits beside the views that show the item's values.
    PageViewsTest() {
        WriteContent("test/page/text.prefab.yaml", R"(
anchor: [0.1, 0.2]
size: [50, 60]
components:
  ModelHolder: {}
  Text: {}
  RectTransformView: {}
  TextView: {}
)");
        WriteContent("test/page/button.prefab.yaml", R"(
components:
  ModelHolder: {}
  Image: {}
  Button: {}
  RectTransformView: {}
  ActionButton: {}
children:
  - { name: Label, components: { Text: {}, TextView: {} } }
)");
        WriteContent("test/page/empty.prefab.yaml", "components: { ModelHolder: {}, RectTransformView: {} }\n");
        WriteContent("test/page/library.asset.yaml", R"(
type: UiItemLibrary
_items:
  - { Type: TextBox, Template: test/page/text }
  - { Type: Button, Template: test/page/button }
  - { Type: Empty, Template: test/page/empty }
)");
        Show(R"(
- name: Host
  components: { Host: {}, Instantiator: { _library: test/page/library } })");
    }

    // Gives null if the root item has no template. Frames run before it returns, so the caller can
    // look at the result at once.
    Ref<SceneObject> Build(const std::string& root) {
        const Ref<SceneObject> made = Get<Instantiator>("Host")->ConstructScreen(*RootOf(root));
        RunFrames();
        return made;
    }
};

TEST_F(PageViewsTest, AnItemWithoutATemplateIsLeftOutWithWhatIsBelowIt) {
    EXPECT_EQ(Build(R"({"Type": "Image"})"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Template not found Image!")));

    // Title has no Type and is built from the TextBox template. Picture has no template: it logs
    // one error, and Caption below it is not tried, so no second error follows.
    const Ref<SceneObject> page = Build(R"({"Name": "Page", "Type": "Empty", "Children": [
        {"Name": "Title", "Text": {"Translations": [{"LanguageCode": "en", "Text": "Welcome"}]}},
        {"Name": "Picture", "Type": "Image", "Children": [{"Name": "Caption"}]},
        {"Name": "Note", "Transform": {"anchors": {"xMin": 0, "xMax": 1, "yMin": 0.5, "yMax": 0.5}, "size": {"Width": 10,
         "Height": 20}, "LocalPosition": {"X": 3, "Y": 4}}, "Text": {"HorizontalAlignment": 4, "VerticalAlignment": 256}}
    ]})");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Name(), "Page");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Template not found Image!")));
    EXPECT_FALSE(page->Find("Picture"));
    EXPECT_FALSE(page->Find("Caption"));

    const RectTransform* title = RectTransform::Of(page->Find("Title"));
    EXPECT_EQ(title->AnchorMin(), Vector2(0.1F, 0.2F)) << "without a placement the template's stays";
    EXPECT_EQ(title->SizeDelta(), Vector2(50, 60));
    EXPECT_EQ(page->Find("Title")->GetComponent<Text>()->GetText(), "Welcome");

    const RectTransform* note = RectTransform::Of(page->Find("Note"));
    // The four edges become the lower and upper anchor, here a line across the full width at half
    // the height. Size and position are taken over as they stand.
    EXPECT_EQ(note->AnchorMin(), Vector2(0, 0.5F));
    EXPECT_EQ(note->AnchorMax(), Vector2(1, 0.5F));
    EXPECT_EQ(note->SizeDelta(), Vector2(10, 20));
    EXPECT_EQ(note->AnchoredPosition(), Vector2(3, 4));
    EXPECT_EQ(page->Find("Note")->GetComponent<Text>()->Alignment(), Vector2(1, 1)) << "right and top";
}

TEST_F(PageViewsTest, AButtonClosesFirstThenOpensItsAddressOrElseFollowsItsLink) {
    const Ref<SceneObject> page = Build(R"({"Type": "Empty", "Children": [
        {"Name": "Both", "Type": "Button", "Text": {}, "Action": {"Url": "https://example.org/news", "Deeplink": "pxh://shop",
         "Close": true}},
        {"Name": "Link", "Type": "Button", "Text": {}, "Action": {"Deeplink": "pxh://shop"}},
        {"Name": "Nothing", "Type": "Button", "Text": {}}
    ]})");
    const Ref<Host> host = Get<Host>("Host");
    // This button has all three actions. The host is closed and the address opened, while the deep
    // link is passed over because there is an address.
    page->Find("Both")->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(host->log, "close;");
    EXPECT_EQ(Browser::LastUrl(), "https://example.org/news");
    page->Find("Link")->GetComponent<Button>()->OnClick().Invoke();
    page->Find("Nothing")->GetComponent<Button>()->OnClick().Invoke();
    // The log goes on from the first click: Link adds one redirect, and the button without an
    // action adds nothing.
    EXPECT_EQ(host->log, "close;redirect pxh://shop;");

    // A disabled host is not used as a resolver, so the click ends in a logged error.
    host->SetEnabled(false);
    page->Find("Link")->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("deep linking action")));
}

TEST_F(PageViewsTest, AButtonOfAPageOpensWebAddressesOnly) {
    for (const char* address : {"mailto:ops@example.org", "file:///etc/passwd", "market://details?id=x"}) {
        const Ref<SceneObject> page = Build(fmt::format(
            R"({{"Type": "Empty", "Children": [{{"Name": "Go", "Type": "Button", "Text": {{}}, "Action": {{"Url": "{}"}}}}]}})",
            address));
        page->Find("Go")->GetComponent<Button>()->OnClick().Invoke();
        // The browser may still hold some earlier address, so the check is only that it is not
        // this one.
        EXPECT_NE(Browser::LastUrl(), address);
    }
    // Without this counterpart, a button that opens nothing at all would pass the loop above.
    const Ref<SceneObject> page = Build(
        R"({"Type": "Empty", "Children": [{"Name": "Go", "Type": "Button", "Text": {}, "Action": {"Url": "http://example.org"}}]})");
    page->Find("Go")->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(Browser::LastUrl(), "http://example.org");
}

TEST_F(PageViewsTest, ANewsPictureThatHasNotComeYetShowsTheWaitingPictureAndNotABlankTile) {
    ImageStorage::Instance().Init(TempFolder() / "images.db", 2, 1);
    // The download neither succeeds nor fails while the frames run, which keeps the picture in its
    // waiting state.
    LocalService::SetCondition("bucket/Get", ServiceCondition::Hang);
    // Another library than the fixture's is used, because that one has no template for Image.
    Show(R"(
- name: News
  components: { Host: {}, Instantiator: { _library: WordOfTheDayItems } })");
    const Ref<SceneObject> picture = Get<Instantiator>("News")->ConstructScreen(
        *RootOf(R"({"Type": "Image", "Image": {"Url": "bucket://content/images/word_of_the_day/airlines.png"}})"));
    RunFrames(10);
    ASSERT_TRUE(picture);
    const Ref<Sprite>& shown = picture->GetComponent<Image>()->ShownSprite();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Name(), "SP_RemoteImage_Waiting");
    // The condition belongs to the service and not to this scene, so it is put back before other
    // tests run.
    LocalService::SetCondition("all", ServiceCondition::Ok);
}

TEST_F(PageViewsTest, BesideAnotherButtonOneThatOnlyClosesWearsTheSecondaryLook) {
    // The action comes in as an argument and keeps its single braces; fmt needs them doubled only
    // in the format text.
    const auto later = [](const char* action) {
        return fmt::format(R"({{"Name": "Later", "Type": "Button", "Text": {{}}, "Action": {}}})", action);
    };
    const Ref<SceneObject> page =
        Build(fmt::format(R"({{"Type": "Empty", "Children": [{}, {}]}})", later(R"({"Close": true})"),
                          R"({"Name": "Shop", "Type": "Button", "Text": {},
                                                        "Action": {"Deeplink": "ShopV2Liveries", "Close": true}})"));
    // A button's look is two colours: that of its own image and that of the text on its Label
    // child.
    const auto look = [&](const char* name) {
        const Ref<SceneObject> button = page->Find(name);
        return std::pair(button->GetComponent<Image>()->GetColor(),
                         button->Find("Label")->GetComponent<Text>()->GetColor());
    };
    EXPECT_EQ(look("Later"), std::pair(Theme::GetColor("card"), Theme::GetColor("primary")));
    // Shop closes the page too, but it also has a link, so it keeps the primary look.
    EXPECT_EQ(look("Shop"), std::pair(Theme::GetColor("primary"), Theme::GetColor("white")));

    // Alone, it is the page's one action.
    const Ref<SceneObject> alone =
        Build(fmt::format(R"({{"Type": "Empty", "Children": [{}]}})", later(R"({"Close": true})")));
    EXPECT_EQ(alone->Find("Later")->GetComponent<Image>()->GetColor(), Theme::GetColor("primary"));
}

}  // namespace
}  // namespace paxhaven
