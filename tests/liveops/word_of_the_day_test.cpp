#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "app/startup/game_initialization_status.h"
#include "datastores/images/image_storage.h"
#include "datastores/images/textures_storage.h"
#include "engine/assets/assets.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/io/content_folders.h"
#include "engine/io/preferences.h"
#include "engine/io/version.h"
#include "engine/io/yaml.h"
#include "engine/scene/scene.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_transform.h"
#include "liveops/word_of_the_day/word_of_the_day_loader.h"
#include "liveops/word_of_the_day/word_of_the_day_screens.h"
#include "liveops/word_of_the_day/word_of_the_day_tracking.h"
#include "platform/local_service.h"
#include "platform/remote/content_bucket.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

using namespace WordOfTheDayValidExtension;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::string PageJson(const std::string& rules, const std::string& picture = "") {
    const std::string image = picture.empty() ? "" : R"({"Type": 1, "Image": {"Url": ")" + picture + R"("}})";
    return R"({"generalInformation": {"Type": "WordOfTheDay_PXH", "JsonVersion": 1}, "displayRules": )" + rules +
           R"(, "page": {"Duration": 5}, "root": {"Type": 3, "Children": [)" + image + "]}}";
}

Ptr<WordOfTheDayParsingData> Page(const std::string& id, const std::string& rules) {
    return Make<WordOfTheDayParsingData>(PageJson(rules), id);
}

class WordOfTheDay : public EngineTest {
protected:
    static std::string Yaml(const std::string& json) {
        std::string quoted;
        for (const char each : json) quoted += each == '\'' ? std::string("''") : std::string(1, each);
        return "'" + quoted + "'";
    }

    /// The backend's news, two pages, with their pictures at those addresses.
    /// The backend's news, two pages, with their pictures at those addresses; the rest of the title as published.
    void PublishNews(const std::string& firstPicture, const std::string& secondPicture) {
        std::ifstream published(*ContentFolders::Find("remote/title.yaml"));
        std::string title((std::istreambuf_iterator<char>(published)), std::istreambuf_iterator<char>());
        const std::size_t start = title.find("\nnews:");
        const std::size_t end = title.find("\n\n", start);
        title.replace(start, end - start,
                      "\nnews:\n  - { id: a, title: A, date: 2026-01-01, body: " +
                          Yaml(PageJson(R"({"Priority": 1})", firstPicture)) +
                          " }\n  - { id: b, title: B, date: 2026-01-01, body: " +
                          Yaml(PageJson(R"({"Priority": 2})", secondPicture)) + " }");
        WriteContent("remote/title.yaml", title);
    }

    void StartServices() {
        WordOfDayPlayerPrefSeen::SetNeverDisplay(false);
        ImageStorage::Instance().Init(TempFolder() / "images.db", 2, 1);
        RunFrames(5);
        GameInitializationStatus::GameReady().SetValue(true);
        const Ref<SceneObject> host = Instantiate(Assets::Load<SceneObject>("liveops/word_of_the_day/layer"));
        RunFrames(2);
        _loader = host->GetComponent<WordOfTheDayLoader>();
    }

    std::optional<int> LoadAll() {
        std::optional<int> count;
        _loader
            ->LoadWordOfTheDays(
                10, [](WordOfTheDayParsingData& page) { return IsValid(page, Version::OfGame(), {}); },
                [](WordOfTheDayParsingData& a, WordOfTheDayParsingData& b) { return SortWordOfDayByPriority(a, b); })
            .Subscribe([&](int kept) { count = kept; })
            .AddTo(_loader);
        RunFrames(30);
        return count;
    }

    Ref<WordOfTheDayLoader> _loader;
};

// Without a picture to preload, or with every preload failing, the pages are parsed all the same.
TEST_F(WordOfTheDay, PagesAreParsedWhenNoPictureCouldBePreloaded) {
    const std::string missing = "bucket://content/images/word_of_the_day/welcome.png";
    const struct {
        std::string first, second;
        bool downloadsFail;
    } cases[] = {{"", "", false}, {missing, missing, true}};
    for (const auto& [first, second, downloadsFail] : cases) {
        PublishNews(first, second);
        StartServices();
        LocalService::SetCondition("bucket/Get", downloadsFail ? ServiceCondition::Fail : ServiceCondition::Ok);
        EXPECT_EQ(LoadAll(), 2) << first;
        const std::vector<std::string> errors = TakeErrors();
        if (downloadsFail) {
            EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("Preloading"), HasSubstr(missing))));
        } else {
            EXPECT_TRUE(errors.empty());
        }
        LocalService::SetCondition("all", ServiceCondition::Ok);
        Restart();
    }
}

// The first page's picture is read before the pages come, so that the page shows it on its first frame however busy
// the machine is; once the news has closed, the texture is let go.
TEST_F(WordOfTheDay, TheFirstPicturesTextureIsReadBeforeThePagesCome) {
    const std::string picture = "bucket://content/images/word_of_the_day/welcome.png";
    PublishNews(picture, picture);
    StartServices();
    IContentBucket::Instance();
    ASSERT_EQ(LoadAll(), 2);
    const auto readAtOnce = [&] {
        Ptr<SharedTexture2D> texture;
        ImageStorage::Instance()
            .LoadImageInfo(picture)
            .SelectMany([](const std::optional<SavedImageInfo>& info) {
                return TexturesStorage::Instance().ReadTextureFile(info.value());
            })
            .Subscribe([&](const Ptr<SharedTexture2D>& read) { texture = read; })
            .AddTo(_loader);
        return texture != nullptr;
    };
    EXPECT_TRUE(readAtOnce());
    WordOfTheDayImages::Release();
    EXPECT_FALSE(readAtOnce());
    EXPECT_TRUE(TakeErrors().empty());
}

// A page turns on its own only once its picture has shown: on a busy machine the picture may come after the page's
// time would have run out, and the time then starts. A picture that fails holds the page no longer.
TEST_F(WordOfTheDay, APageTurnsOnItsOwnOnlyAfterItsPictureHasShown) {
    // The page's own time is 5 s.
    for (const ServiceCondition bucket : {ServiceCondition::Hang, ServiceCondition::Ok, ServiceCondition::Fail}) {
        const std::string name = ToString(bucket);
        LocalService::SetCondition("bucket/Get", bucket);
        StartServices();
        IContentBucket::Instance();
        const auto page = [](const std::string& id, const std::string& picture) {
            return Make<WordOfTheDayParsingData>(PageJson(R"({"Payload": {}})", picture), id);
        };
        Assets::Load<WordOfTheDayPages>("WordOfTheDayParsedPages")
            ->SetValue({page("pictured", "bucket://content/images/word_of_the_day/welcome.png"), page("plain", "")});
        Assets::Load<WordOfTheDayDataParsedData>("WordOfTheDayParsed")->SetValue(true);
        WordOfTheDayDisplayer::Instance()->Run(WordOfTheDayShownContext::Loading).Subscribe().AddTo(_loader);
        RunFrames(2);
        const Ref<WordOfTheDayController> popup = FindObjectOfType<WordOfTheDayController>();
        ASSERT_TRUE(popup) << name;
        const Ref<WordOfTheDayGaugeController> gauges = FindObjectOfType<WordOfTheDayGaugeController>();

        RunFor(TimeSpan::FromSeconds(4));
        EXPECT_EQ(popup->CurrentTabIndex().Value(), 0) << name;
        RunFor(TimeSpan::FromSeconds(2));
        if (bucket != ServiceCondition::Hang) {
            EXPECT_EQ(popup->CurrentTabIndex().Value(), 1) << name;
        } else {
            EXPECT_TRUE(popup->PictureOnItsWay(0));
            EXPECT_EQ(popup->CurrentTabIndex().Value(), 0) << "its picture has not come";
            EXPECT_EQ(gauges->Gauges()[0]->Fill(), 0) << "its time has not started";
            LocalService::SetCondition("bucket/Get", ServiceCondition::Ok);
            RunFor(TimeSpan::FromSeconds(4));
            EXPECT_FALSE(popup->PictureOnItsWay(0));
            EXPECT_EQ(popup->CurrentTabIndex().Value(), 0) << "its time counts from the picture";
            RunFor(TimeSpan::FromSeconds(2));
            EXPECT_EQ(popup->CurrentTabIndex().Value(), 1);
        }
        if (bucket == ServiceCondition::Fail) TakeErrors();
        LocalService::SetCondition("all", ServiceCondition::Ok);
        Restart();
    }
}

// On a busy machine the frames that build the news and bring them on screen are long: they are not the page's time,
// which counts from the first frame the window has drawn it. Each frame here is as long as a frame counts.
TEST_F(WordOfTheDay, APagesTimeCountsFromItsFirstShowing) {
    StartServices();
    const auto page = [](const std::string& id) {
        return Make<WordOfTheDayParsingData>(PageJson(R"({"Payload": {}})"), id);
    };
    Assets::Load<WordOfTheDayPages>("WordOfTheDayParsedPages")->SetValue({page("first"), page("second")});
    Assets::Load<WordOfTheDayDataParsedData>("WordOfTheDayParsed")->SetValue(true);
    WordOfTheDayDisplayer::Instance()->Run(WordOfTheDayShownContext::Loading).Subscribe().AddTo(_loader);
    const Ref<WordOfTheDayController> popup = FindObjectOfType<WordOfTheDayController>();
    ASSERT_TRUE(popup);
    // The page's own time is 5 s: 20 such frames once it shows.
    constexpr double kLongFrame = Time::kMaximumDeltaTime;
    RunFrames(21, kLongFrame);
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 0) << "it has not been seen for its time yet";
    RunFrames(2, kLongFrame);
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 1);
}

// A tap back that comes as a page's timer moves on was meant for the page the player still sees: it goes to the page
// before that one, with the gauges of the pages after it empty. A moment later it goes back by one.
TEST_F(WordOfTheDay, BackAsAPageTurnsGoesBackFromThePageItLeft) {
    StartServices();
    const auto page = [](const std::string& id) {
        return Make<WordOfTheDayParsingData>(PageJson(R"({"Payload": {}})"), id);
    };
    Assets::Load<WordOfTheDayPages>("WordOfTheDayParsedPages")
        ->SetValue({page("first"), page("second"), page("third")});
    Assets::Load<WordOfTheDayDataParsedData>("WordOfTheDayParsed")->SetValue(true);
    WordOfTheDayDisplayer::Instance()->Run(WordOfTheDayShownContext::Loading).Subscribe().AddTo(_loader);
    const Ref<WordOfTheDayController> popup = FindObjectOfType<WordOfTheDayController>();
    ASSERT_TRUE(popup);
    const Ref<WordOfTheDayGaugeController> gauges = FindObjectOfType<WordOfTheDayGaugeController>();
    const auto fills = [&] {
        std::vector<float> each;
        for (const Ref<GaugeView>& gauge : gauges->Gauges()) each.push_back(gauge->Fill());
        return each;
    };
    const auto shown = [&] {
        std::vector<int> active;
        for (int index = 0; index < popup->PageCount(); ++index)
            if (popup->Tabs()[index]->ActiveSelf()) active.push_back(index);
        return active;
    };
    const auto playUntilPage = [&](int index) {
        for (int frame = 0; frame < 1000 && popup->CurrentTabIndex().Value() != index; ++frame) RunFrames(1);
        ASSERT_EQ(popup->CurrentTabIndex().Value(), index);
    };

    playUntilPage(2);
    RunFrames(10);
    ASSERT_GT(fills()[2], 0);
    popup->OnPreviousTab();
    RunFrames(1);
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 0);
    EXPECT_THAT(shown(), ElementsAre(0));
    EXPECT_EQ(fills()[1], 0);
    EXPECT_EQ(fills()[2], 0) << "the page left is not under way";

    playUntilPage(1);
    RunFor(TimeSpan::FromSeconds(1));
    popup->OnPreviousTab();
    RunFrames(1);
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 0);
    EXPECT_THAT(shown(), ElementsAre(0));
}

// The mouse that rests on the page holds it as a finger that presses it does, also on the page a click on its right
// brought; a finger that lifts holds it no longer, nor does the mouse once it leaves the page for the dimmed screen.
TEST_F(WordOfTheDay, AMouseRestingOnThePageHoldsIt) {
    StartServices();
    const auto page = [](const std::string& id) {
        return Make<WordOfTheDayParsingData>(PageJson(R"({"Payload": {}})"), id);
    };
    Assets::Load<WordOfTheDayPages>("WordOfTheDayParsedPages")
        ->SetValue({page("first"), page("second"), page("third"), page("fourth")});
    Assets::Load<WordOfTheDayDataParsedData>("WordOfTheDayParsed")->SetValue(true);
    WordOfTheDayDisplayer::Instance()->Run(WordOfTheDayShownContext::Loading).Subscribe().AddTo(_loader);
    RunFrames(2);
    const Ref<WordOfTheDayController> popup = FindObjectOfType<WordOfTheDayController>();
    ASSERT_TRUE(popup);
    const Ref<SceneObject> frame = popup->GetSceneObject().Find("Frame");
    ASSERT_TRUE(frame);
    const Rect area = frame->GetComponent<RectTransform>()->WorldRect();
    const Vector2 middle = area.Center(), right(area.x + area.width * 0.85F, area.Center().y),
                  outside(area.x - 40, area.y + 20);
    ASSERT_TRUE(EventSystem::Raycast(outside)) << "the dimmed screen around the page";
    ASSERT_FALSE(EventSystem::Raycast(outside)->IsChildOf(*frame));

    // The page's own time is 5 s.
    Input::Push(MouseMoved{middle});
    RunFor(TimeSpan::FromSeconds(12));
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 0) << "the mouse rests on it";

    Input::Push(MouseMoved{right});
    RunFrames(1);
    Input::Push(MouseButtonChanged{MouseButton::Left, true});
    RunFrames(2);
    Input::Push(MouseButtonChanged{MouseButton::Left, false});
    RunFrames(2);
    ASSERT_EQ(popup->CurrentTabIndex().Value(), 1) << "a click on the right moves on";
    RunFor(TimeSpan::FromSeconds(8));
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 1) << "the mouse still rests on the page it brought";

    Input::Push(MouseMoved{outside});
    RunFor(TimeSpan::FromSeconds(6));
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 2) << "off the page, its time runs";

    using Change = FingerChanged::Change;
    Input::Push(FingerChanged{1, Change::Down, middle});
    RunFor(TimeSpan::FromSeconds(2));
    Input::Push(FingerChanged{1, Change::Up, middle});
    RunFrames(2);
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 2) << "a long press only holds it";
    RunFor(TimeSpan::FromSeconds(6));
    EXPECT_EQ(popup->CurrentTabIndex().Value(), 3) << "the finger lifted";
}

TEST_F(WordOfTheDay, TheStartFilterLeavesOutSeenPagesAndTheButtonsDoesNot) {
    const Version version = *Version::Parse("1.5.0");
    const Ptr<WordOfTheDayParsingData> once = Page("once", "{}");
    const Ptr<WordOfTheDayParsingData> persistent = Page("kept", R"({"Persistent": true, "MaxViewCount": 3})");
    WordOfDayPlayerPrefSeen::SetSeen("once");
    EXPECT_FALSE(IsValidAndUnseen(*once, version, {}));
    EXPECT_TRUE(IsValid(*once, version, {}));
    WordOfDayPlayerPrefSeen::SetAlwaysDisplay(true);
    EXPECT_TRUE(IsValidAndUnseen(*once, version, {}));
    for (int shown = 0; shown < 3; ++shown) {
        EXPECT_TRUE(IsValidAndUnseen(*persistent, version, {})) << shown;
        WordOfDayPlayerPrefSeen::IncreasePersistentCountSeen("kept");
    }
    EXPECT_FALSE(IsValidAndUnseen(*persistent, version, {}));

    // A third part of 0 ranks above a missing one; a bound that is no version leaves the page out.
    EXPECT_FALSE(IsValid(*Page("max", R"({"AppVersion": {"Max": "1.5"}})"), version, {}));
    EXPECT_TRUE(IsValid(*Page("min", R"({"AppVersion": {"Min": "1.5"}})"), version, {}));
    EXPECT_THROW(IsValid(*Page("bad", R"({"AppVersion": {"Min": "one"}})"), version, {}), std::invalid_argument);
    EXPECT_FALSE(IsValid(*Page("excluded", R"({"Segments": {"Excluded": ["vip"]}})"), version, {"vip"}));
    EXPECT_FALSE(IsValid(*Page("later", R"({"Period": {"StartingDate": "2026-03-03"}})"), version, {}));
    EXPECT_TRUE(IsValid(*Page("now", R"({"Period": {"ExpirationDate": "2026-03-03"}})"), version, {}));
}

TEST_F(WordOfTheDay, PersistentPagesNotSeenComeFirstAndThoseSeenLast) {
    WordOfDayPlayerPrefSeen::SetPersistentSeen("old");
    WordOfTheDayList pages = {Page("plain", R"({"Priority": 9})"),
                              Page("old", R"({"Persistent": true, "Priority": 10})"),
                              Page("new", R"({"Persistent": true})"), Page("top", R"({"Priority": 20})")};
    std::ranges::stable_sort(pages,
                             [](const auto& a, const auto& b) { return SortWordOfDayBySeenPriority(*a, *b) < 0; });
    std::vector<std::string> ids;
    for (const auto& page : pages) ids.push_back(page->Id);
    EXPECT_THAT(ids, ElementsAre("new", "top", "plain", "old"));
}

// A page's link names a target by its exact name or by a number; anything else goes to the game's own links.
TEST(WordOfTheDayLinks, TargetsAreReadByTheirExactNameOrANumber) {
    using Resolver = DeepLinkingTargetResolver;
    EXPECT_EQ(Resolver::ParseTarget("ShopV2Liveries"), DeepLinkTarget::ShopV2Liveries);
    EXPECT_EQ(Resolver::ParseTarget("3"), DeepLinkTarget::Hangar);
    EXPECT_EQ(Resolver::ParseTarget("hangar"), std::nullopt);
    EXPECT_EQ(Resolver::ParseTarget(""), std::nullopt);
    EXPECT_EQ(Resolver::ParseTarget("99"), static_cast<DeepLinkTarget>(99));

    EXPECT_EQ(WordOfTheDayRedirectionButtonTracking::GetButtonId({.Url = "https://a", .Deeplink = "Hangar"}),
              "url:https://a");
    EXPECT_EQ(WordOfTheDayRedirectionButtonTracking::GetButtonId({.Deeplink = "Hangar"}), "deeplink:Hangar");
    EXPECT_EQ(WordOfTheDayRedirectionButtonTracking::GetButtonId({}), "close");
    EXPECT_TRUE(WordOfTheDayDisplayer::IsAirportIdValid("", "faro_airport"));
    EXPECT_FALSE(WordOfTheDayDisplayer::IsAirportIdValid("madeira_airport", "faro_airport"));
}

// Every published page's button leads where its words say: a link that named no target, or the wrong one, would send
// the player to the game's other links or to another window than the one the page promises.
/// Each page that the backend publishes, by its id, as the game reads it.
std::vector<std::pair<std::string, Ptr<WordOfTheDayParsingData>>> PublishedPages() {
    std::ifstream published(*ContentFolders::Find("remote/title.yaml"));
    std::vector<std::pair<std::string, Ptr<WordOfTheDayParsingData>>> pages;
    std::string id;
    for (std::string line; std::getline(published, line);) {
        if (const std::size_t at = line.find("- id: "); at != std::string::npos) id = line.substr(at + 6);
        const std::size_t body = line.find("body: '");
        if (body == std::string::npos) continue;
        std::string json = line.substr(body + 7, line.rfind('\'') - body - 7);
        for (std::size_t quote = json.find("''"); quote != std::string::npos; quote = json.find("''", quote + 1))
            json.erase(quote, 1);
        pages.emplace_back(id, Make<WordOfTheDayParsingData>(json, id));
    }
    return pages;
}

/// The item and all those under it.
std::vector<Ptr<lumeo::UIItemJsonField>> ItemsUnder(const Ptr<lumeo::UIItemJsonField>& root) {
    std::vector<Ptr<lumeo::UIItemJsonField>> all, items = {root};
    while (!items.empty()) {
        const Ptr<lumeo::UIItemJsonField> item = items.back();
        items.pop_back();
        items.insert(items.end(), item->Children.begin(), item->Children.end());
        all.push_back(item);
    }
    return all;
}

TEST_F(WordOfTheDay, EachPublishedPageLinksToThePlaceItSpeaksOf) {
    const std::map<std::string, DeepLinkTarget> expected = {
        {"wotd_winter_lights", DeepLinkTarget::AirlineUnlock}, {"wotd_liveries", DeepLinkTarget::ShopV2Liveries},
        {"wotd_fuel", DeepLinkTarget::ShopV2Services},         {"wotd_hangar", DeepLinkTarget::Hangar},
        {"wotd_airlines", DeepLinkTarget::AirlineUnlock},      {"wotd_settings", DeepLinkTarget::Settings},
    };
    std::map<std::string, std::vector<std::string>> links;
    for (const auto& [id, page] : PublishedPages()) {
        ASSERT_TRUE(page->Root()) << id;
        links[id];
        for (const Ptr<lumeo::UIItemJsonField>& item : ItemsUnder(page->Root()))
            if (item->Action && item->Action->Deeplink) links[id].push_back(*item->Action->Deeplink);
    }
    ASSERT_GE(links.size(), expected.size());
    for (const auto& [page, pageLinks] : links) {
        const auto target = expected.find(page);
        if (target == expected.end()) {
            EXPECT_TRUE(pageLinks.empty()) << page;
            continue;
        }
        ASSERT_EQ(pageLinks.size(), 1U) << page;
        EXPECT_EQ(DeepLinkingTargetResolver::ParseTarget(pageLinks[0]), target->second) << page;
    }
}

// The news at an airport shows what a player meets there: each airline that a page pictures or names flies there, by
// the airport's own list or by an event that brings it to every airport whose hauls it flies, and each airliner that
// it pictures, in the livery of one of them, is of its fleet and of a haul that the airport takes. A page that tells
// of no haul pictures only aircraft that the airport's runway takes as it stands at the start: a player takes any
// other for one that comes today.
TEST_F(WordOfTheDay, APagePicturesAndNamesOnlyWhatFliesWhereItShows) {
    const auto load = [](const char* file) { return YamlDocument::Load(*ContentFolders::Find(file)); };
    const auto config = load("remote/config.yaml");
    const auto airlines = load("airlines/fleet/airlines.assets.yaml");
    const auto airliners = load("airlines/fleet/airliners.assets.yaml");
    const auto lightAircraft = load("airlines/fleet/light_aircraft.assets.yaml");
    const auto airfield = load("airport/buildables/airfield/catalogue.assets.yaml");
    const auto upgrades = load("airport/buildables/upgrades.assets.yaml");
    const auto haulOf = [&](const std::string& model) {
        const auto& fleet = airliners->Root().contains(model) ? airliners->Root() : lightAircraft->Root();
        const std::string haul = fleet.at(model).at("haulType").get<std::string>();
        return haul == "GeneralAviation" ? haul : haul.substr(0, haul.find("Haul"));
    };
    const auto pictures = load("liveops/word_of_the_day/pictures.sheet.yaml");
    const auto hauls = [](const std::string& names) {
        std::set<std::string> flown;
        for (const char* haul : {"Short", "Medium", "Long"})
            if (names.find(haul) != std::string::npos) flown.insert(haul);
        return flown;
    };
    std::vector<std::string> broughtEverywhere;
    for (const Json& event : config->Root().at("ngp_game_events"))
        if (event.contains("airlineIdsForAllAirports"))
            for (const Json& id : event.at("airlineIdsForAllAirports"))
                broughtEverywhere.push_back(id.get<std::string>());

    int checked = 0;
    for (const auto& [airportId, own] : config->Root().at("airport_airlines_playable").items()) {
        if (own.empty()) continue;
        std::set<std::string> taken;
        const auto airport = load(("remote/airports/" + airportId + ".asset.yaml").c_str());
        for (const Json& haul : airport->Root().at("haulTypes"))
            for (const std::string& each : hauls(haul.get<std::string>())) taken.insert(each);
        std::set<std::string> takenAtStart;
        for (const Json& item : airport->Root().at("defaultBuildables").at("items")) {
            const std::string info = item.at("buildableConfiguration").get<std::string>() + "_info";
            if (!airfield->Root().contains(info) || !airfield->Root().at(info).contains("haulTypeCompatibility"))
                continue;
            const Json& chain =
                upgrades->Root().at(airfield->Root().at(info).at("haulTypeCompatibility").get<std::string>());
            for (const Json& haul : chain.at("upgradeLevels").at(0).at("compatibleHaulTypes")) {
                const std::string name = haul.get<std::string>();
                takenAtStart.insert(name == "GeneralAviation" ? name : name.substr(0, name.find("Haul")));
            }
        }
        ASSERT_FALSE(takenAtStart.empty()) << airportId;
        const auto fliesThere = [&](const std::string& airline) {
            if (std::count(own.begin(), own.end(), Json(airline)) > 0) return true;
            if (std::ranges::count(broughtEverywhere, airline) == 0) return false;
            const std::set<std::string> flown = hauls(airlines->Root().at(airline).at("haulTypes").get<std::string>());
            return std::ranges::any_of(flown, [&](const std::string& haul) { return taken.contains(haul); });
        };
        for (const auto& [id, page] : PublishedPages()) {
            if (!WordOfTheDayDisplayer::ShowsAt(*page, airportId)) continue;
            ++checked;
            bool tellsOfAHaul = false;
            for (const Ptr<lumeo::UIItemJsonField>& item : ItemsUnder(page->Root()))
                if (item->Text)
                    for (const Ptr<lumeo::Translation>& text : item->Text->Translations)
                        tellsOfAHaul = tellsOfAHaul || (text->Text && (text->Text->find("haul") != std::string::npos ||
                                                                       text->Text->find("Haul") != std::string::npos));
            for (const Ptr<lumeo::UIItemJsonField>& item : ItemsUnder(page->Root())) {
                if (item->Text)
                    for (const Ptr<lumeo::Translation>& text : item->Text->Translations)
                        for (const auto& [airline, airlineData] : airlines->Root().items())
                            if (airlineData.contains("name") && text->Text &&
                                text->Text->find(airlineData.at("name").get<std::string>()) != std::string::npos)
                                EXPECT_TRUE(fliesThere(airline)) << id << " names " << airline << " at " << airportId;
                if (!item->Image || !item->Image->Url) continue;
                const std::string url = *item->Image->Url;
                const std::string picture = url.substr(url.rfind('/') + 1, url.rfind('.') - url.rfind('/') - 1);
                ASSERT_TRUE(pictures->Root().at("sprites").contains(picture)) << id;
                for (const Json& layer : pictures->Root().at("sprites").at(picture).at("layers")) {
                    const std::string model = layer.value("model", "");
                    if (!model.starts_with("art/aircraft/types/")) continue;
                    const std::string modelId = model.substr(model.rfind('/') + 1);
                    const std::string haul = haulOf(modelId);
                    EXPECT_TRUE(tellsOfAHaul ? taken.contains(haul) || haul == "GeneralAviation"
                                             : takenAtStart.contains(haul))
                        << id << " pictures " << modelId << " at " << airportId;
                    if (!layer.contains("with")) continue;
                    // A livery wears its airline's name, as a shop's livery does that of the airline it is for.
                    const std::string livery = layer.at("with").at("preset").get<std::string>();
                    const auto preset = load((livery + ".preset.yaml").c_str());
                    const std::string title = preset->Root().at("title").get<std::string>();
                    std::string airline;
                    for (const auto& [each, airlineData] : airlines->Root().items())
                        if (airlineData.contains("name") && airlineData.at("name").get<std::string>() == title)
                            airline = each;
                    if (airline.empty()) continue;
                    EXPECT_TRUE(fliesThere(airline)) << id << " pictures " << airline << " at " << airportId;
                    const Json& fleet = airlines->Root().at(airline).at("defaultAircraftModels");
                    EXPECT_GT(std::count(fleet.begin(), fleet.end(), Json(modelId)), 0)
                        << id << ": " << airline << " flies no " << modelId;
                }
            }
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace paxhaven
