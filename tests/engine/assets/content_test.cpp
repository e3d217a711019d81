/*
 * Checks how YAML content becomes assets, prefabs and scenes: looking up by path, key and label,
 * nesting and overriding prefabs, mapping keys to reflected fields, and reporting faults. The
 * small reflected classes at the top exist to be named in that YAML, and several record what
 * happened to them so that a test can tell. The Content fixture writes two tariffs and a kiosk
 * prefab that most tests build on; ContentInFront lays another folder over them. Tests that change
 * files behind the index call Rescan or Restart before asking again, because the index works from
 * its listing.
 */
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_index.h"
#include "engine/assets/prefab_loader.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/yaml.h"
#include "engine/scene/added_at_run_time.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/event.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class Tariff final : public Asset {
    REFLECTED(Tariff, Asset);

public:
    int price = 0, tax = 0;
    Ref<Tariff> next;

private:
    // Runs over a loaded Tariff when content is checked; the case with price -1 relies on this
    // message.
    void CheckContent(ContentCheck& check) const override { check.Require(price >= 0, "the price is negative"); }
};
REFLECT(Tariff, price, tax, OPTIONAL(next));

class Sign : public Behaviour {
    REFLECTED(Sign, Behaviour);

public:
    // Reflected as a method, so an event in YAML can call it as $sign.Show with the text it was
    // invoked with.
    void Show(std::string text) { _text = std::move(text); }

    std::string _text;
};
REFLECT(Sign, _text, METHOD(Show));

// Adds nothing to Sign. It serves to replace a Sign in an override and to be found as a class that
// no content uses.
class LitSign final : public Sign {
    REFLECTED(LitSign, Sign);
};
REFLECT(LitSign);

/// Only ever added by its type, as a table of kinds does.
class FlashingSign final : public Sign {
    REFLECTED(FlashingSign, Sign);
};
REFLECT(FlashingSign);
// Names the class to the check as one that code adds, so it is not listed among the unused classes
// though no YAML mentions it.
const ComponentClass* const flashingSign = &AddedAtRunTime<FlashingSign>();

/// Code adds a component by its type only through a class named to the check, so that none goes unseen.
template <class Object>
concept AddsByAnyType = requires(Object& object, const TypeInfo& type) { object.AddComponent(type); };
// Fails to compile as soon as SceneObject takes a bare TypeInfo, which would go round that
// registration.
static_assert(!AddsByAnyType<SceneObject>);

class Kiosk final : public Behaviour {
    REFLECTED(Kiosk, Behaviour);

public:
    struct Shelf {
        REFLECTED(Shelf) REFLECT_HERE(place);
        Ref<Transform> place;
    };

    Ref<Sign> _sign;
    Ref<Tariff> _tariff;
    std::vector<Shelf> _shelves;
    Event<std::string> _onSold;
    // Left out of REFLECT below: it is a record for the tests, not a field for content.
    std::string seenAtCreation;

private:
    // Follows _sign without a check, so references must be set, and the object parented, before
    // creation. The text kept here shows both: the path of the sign and what it said at that
    // moment.
    void OnCreate() override { seenAtCreation = _sign->GetSceneObject().Path() + ":" + _sign->_text; }
};
REFLECT(Kiosk, _sign, OPTIONAL(_tariff), _shelves, _onSold);

class Banner : public Behaviour {
    REFLECTED(Banner, Behaviour);

public:
    void SetWide(bool wide) { _width = wide ? 20 : 10; }
    // Doubles its value so that a test can see which way a key went: height: 5 through the
    // shorthand leaves 10, while _height: 6 sets the field and leaves 6.
    void SetHeight(int height) { _height = 2 * height; }

    int width = 0, _width = 0, _height = 0, depth = 0;
};
REFLECT(Banner, width, _width, _height, depth, SHORTHAND(wide, SetWide), SHORTHAND(height, SetHeight));

class DeepBanner final : public Banner {
    REFLECTED(DeepBanner, Banner);

public:
    // Sits beside the depth of the base, so a key depth has two candidates and the exact name must
    // win.
    int _depth = 0;
};
REFLECT(DeepBanner, _depth);

/// A field of the name of its base's shorthand.
class TallBanner final : public Banner {
    REFLECTED(TallBanner, Banner);

public:
    int height = 0;
};
REFLECT(TallBanner, height);

/// Set, an object with a Doomed destroys itself as it wakes, and scenes leave such objects out.
bool doomedGo = false;
bool doomedLeftOut = false;

class Doomed final : public Behaviour {
    REFLECTED(Doomed, Behaviour);

    void OnCreate() override {
        if (doomedGo) DestroyImmediate(&GetSceneObject());
    }
};
REFLECT(Doomed);
// The condition is asked when objects are made, not here, so flipping the flag between loads takes
// effect.
const LeftOutObjects doomedObjects(TypeOf<Doomed>(), [] { return doomedLeftOut; });

class Pointer final : public Behaviour {
    REFLECTED(Pointer, Behaviour);

public:
    // Optional, so that pointing at an object that was left out is not a fault.
    Ref<SceneObject> _at;
};
REFLECT(Pointer, OPTIONAL(_at));

class Content : public EngineTest {
protected:
    Content() {
        // night takes the tax of day through use but has its own price, and the two name each
        // other as next, once by key and once by path. The type and the label tariff apply to
        // both; cheap belongs to day alone.
        WriteContent("t/tariffs.assets.yaml", R"(
type: Tariff
labels: [tariff]
day: { price: 4, tax: 1, next: night, labels: [cheap] }
night: { use: day, price: 9, next: t/tariffs/day }
)");
        // References with $ point at the ids of the children. The event has two calls, one passing
        // on its argument and one with a fixed value. A title set from outside lands in the text
        // of the sign, and children added from outside go under the shelf.
        WriteContent("t/kiosk.prefab.yaml", R"(
components:
  Kiosk:
    _sign: $sign
    _tariff: day
    _shelves: [{ place: $shelf }]
    _onSold: [$sign.Show, { call: $shelf.SetActive, with: false }]
exposes: { title: sign.text }
slot: shelf
children:
  - { id: sign, components: { Sign: { _text: Open } } }
  - { id: shelf, position: [0, 1, 0] }
  - { name: Awning }
)");
    }
};

TEST_F(Content, AnAssetIsOneInstanceFoundByPathKeyOrLabels) {
    const Ref<Tariff> day = Assets::Load<Tariff>("t/tariffs/day");
    EXPECT_EQ(Assets::Load<Tariff>("day"), day);
    // A circle of references must lead back to the same instance and not to a second copy.
    EXPECT_EQ(day->next->next, day);
    EXPECT_EQ(std::pair(day->next->price, day->next->tax), std::pair(9, 1));
    EXPECT_EQ(Assets::LoadAll<Tariff>({"tariff", "cheap"}), std::vector{day});
    EXPECT_EQ(Assets::LoadAllOfType<Tariff>().size(), 2U);
    // The label cheap is not inherited through use, though other values are.
    EXPECT_FALSE(Assets::Find<Tariff>("night", {"cheap"}));
}

TEST_F(Content, TheListingGoesIntoEveryFolderButNotThroughALinkToOne) {
    WriteContent("t/deep/er/lamp.prefab.yaml", "components: { Sign: { _text: Lit } }\n");
    // Followed, a link back up would be listed without end.
    std::filesystem::create_directory_symlink(TempFolder() / "content/t", TempFolder() / "content/t/deep/up");
    // The link was made directly in the file system, so the folders are listed again after it.
    ContentIndex::Rescan();
    ASSERT_TRUE(Assets::Find<Sign>("t/deep/er/lamp"));
    EXPECT_EQ(Assets::Find<Sign>("lamp")->_text, "Lit");
    // A second entry would mean that the lamp had also been reached through the link.
    EXPECT_EQ(ContentIndex::WithKey("lamp").size(), 1U);
    EXPECT_FALSE(Assets::Find<Sign>("t/deep/up/deep/er/lamp"));
}

TEST_F(Content, AFileWhoseEntriesAreAllLoadedLetsGoOfItsValuesAndReadsThemAgainWhenAskedFor) {
    const TemporaryFolder cache;
    YamlDocument::SetCacheFolder(cache.Path());
    // Loading day also loads night through next, so both entries of the file count as loaded.
    const Ref<Tariff> day = Assets::Load<Tariff>("day");
    ContentEntry& tariffs = *ContentIndex::AtPath("t/tariffs/night").at(0);
    ContentEntry& kiosk = *ContentIndex::AtPath("t/kiosk").at(0);
    // Reads the values of the kiosk without loading it, which is the state that must survive
    // below.
    kiosk.Description();
    ASSERT_TRUE(tariffs.description && kiosk.description);

    ContentIndex::LetGoOfLoadedValues();
    EXPECT_FALSE(tariffs.description);
    EXPECT_TRUE(kiosk.description) << "the kiosk is not loaded yet";
    EXPECT_EQ(tariffs.Description().at("price"), 9);
    EXPECT_EQ(YamlDocument::LocationOf(tariffs.Description().at("price")),
              (TempFolder() / "content/t/tariffs.assets.yaml").string() + ":5");
    EXPECT_EQ(day->next->price, 9);
}

TEST_F(Content, TheKeysOfAFileAreKeptByItsTextSoAChangedOrUnreadableIndexIsReadAfreshAtTheNextStart) {
    const TemporaryFolder cache;
    YamlDocument::SetCacheFolder(cache.Path());
    const std::filesystem::path index = cache.Path() / "keys.index";
    // Loads every tariff and maps names to prices. Calling it also makes the index do its work,
    // which is why the file can be expected right after.
    const auto tariffs = [] {
        std::map<std::string, int> prices;
        for (const Ref<Tariff>& tariff : Assets::LoadAllOfType<Tariff>()) prices[tariff->Name()] = tariff->price;
        return prices;
    };
    EXPECT_EQ(tariffs(), (std::map<std::string, int>{{"day", 4}, {"night", 9}}));
    ASSERT_TRUE(std::filesystem::exists(index));

    Restart();
    // From the index: the search by key and class finds the file's entries before its values are read.
    std::vector<ContentEntry*> night = ContentIndex::WithKey("night");
    std::erase_if(night, [](const ContentEntry* entry) { return entry->path != "t/tariffs/night"; });
    ASSERT_EQ(night.size(), 1U);
    EXPECT_FALSE(night[0]->description);
    // The type comes from the head of the file and not from the entry, and the index keeps the two
    // apart.
    EXPECT_EQ(std::pair(night[0]->typeName, night[0]->defaultTypeName),
              std::pair(std::string(), std::string("Tariff")));
    EXPECT_EQ(tariffs(), (std::map<std::string, int>{{"day", 4}, {"night", 9}}));
    EXPECT_EQ(Assets::LoadAll<Tariff>({"tariff", "cheap"}).size(), 1U);

    // night disappears, day changes its price, and dusk goes by the key evening while taking its
    // price from day.
    WriteContent("t/tariffs.assets.yaml", "type: Tariff\nday: { price: 5 }\ndusk: { use: day, key: evening }\n");
    Restart();
    EXPECT_TRUE(ContentIndex::AtPath("t/tariffs/night").empty());
    EXPECT_EQ(tariffs(), (std::map<std::string, int>{{"day", 5}, {"evening", 5}}));
    // Written again, the index keeps what it knew of the file that has not changed.
    Restart();
    const std::vector<ContentEntry*>& kiosk = ContentIndex::WithKey("kiosk");
    ASSERT_EQ(kiosk.size(), 1U);
    EXPECT_TRUE(kiosk[0]->isPrefab);
    // Known to be a prefab without its file having been read for values.
    EXPECT_FALSE(kiosk[0]->description);
    EXPECT_EQ(ContentIndex::AtPath("t/kiosk"), kiosk);

    // The list is built once before the loop, so the shortened copy is taken from the intact index
    // and not from one damaged in an earlier round.
    for (const std::string& damaged :
         {std::string(), ReadFile(index).substr(0, 200), std::string("paxhaven keys\n\x01")}) {
        // A damaged index may cost time but not correctness: the answers must equal those read
        // from the files.
        WriteFileAtomically(index, damaged);
        Restart();
        EXPECT_EQ(tariffs(), (std::map<std::string, int>{{"day", 5}, {"evening", 5}})) << damaged.size();
    }
    YamlDocument::SetCacheFolder(ContentFolders::Cache());
}

/// A folder in front of the test's own content, with a dearer tariff of the same name.
class ContentInFront : public Content {
protected:
    // Runs after the constructor of Content, so both folders hold t/tariffs.assets.yaml by the
    // time of the Rescan, with day at 5 here and at 4 behind.
    ContentInFront() {
        std::filesystem::create_directories(front.Path() / "t");
        WriteFileAtomically(dearer, "type: Tariff\nday: { price: 5, tax: 1 }\n");
        ContentFolders::AddOverlay(front.Path());
        ContentIndex::Rescan();
    }

    const TemporaryFolder front;
    // Built from front, so it has to be declared after it: members are initialized in the order of
    // declaration.
    const std::filesystem::path dearer = front.Path() / "t/tariffs.assets.yaml";
};

TEST_F(ContentInFront, TheFirstFolderWithAFileGivesIt) {
    EXPECT_EQ(Assets::Load<Tariff>("t/tariffs/day")->price, 5);
}

TEST_F(ContentInFront, AFileGoneSinceTheListingIsLookedForInTheNextFolders) {
    // The listing of the folders is made at the first question about what they hold.
    EXPECT_FALSE(ContentIndex::HasScene("nowhere"));
    // Has to come after the question above. Removed earlier, the file would not be in the listing,
    // and the way on to the next folder would go untested.
    std::filesystem::remove(dearer);
    EXPECT_EQ(Assets::Load<Tariff>("t/tariffs/day")->price, 4);
}

TEST_F(ContentInFront, AMissingSceneNamesTheFoldersSearchedAndHowToStartTheGameFromItsCheckout) {
    // Registered but not created, so the message must mark it as not there while the existing
    // folders are listed plainly.
    const std::filesystem::path gone = front.Path() / "gone";
    ContentFolders::AddOverlay(gone);
    ContentIndex::Rescan();
    try {
        std::ignore = ContentIndex::SceneNamed("Nowhere");
        // Reached only if nothing was thrown.
        FAIL() << "a scene that no folder holds was found";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("There is no scene called 'Nowhere', in the content folders:")) << message;
        EXPECT_TRUE(Contains(message, "\n  " + gone.string() + " (not there)\n")) << message;
        for (const std::filesystem::path& folder : {front.Path(), ContentFolders::Source(), ContentFolders::Baked()})
            EXPECT_TRUE(Contains(message, "\n  " + folder.string() + "\n")) << folder << " in " << message;
        EXPECT_TRUE(Contains(message, "start build/release/paxhaven there, once scripts/build has made it")) << message;
    }
}

TEST_F(Content, ACopyIsParentedAndPointsIntoItselfBeforeItIsCreated) {
    const Ref<Kiosk> prefab = Assets::Load<Kiosk>("t/kiosk");
    const Ref<Kiosk> kiosk = Instantiate(prefab, SceneObject::Create("Hall"));
    // Hall in the path shows that the parent was set first, and Open that _sign already pointed at
    // the copy's own sign.
    EXPECT_EQ(kiosk->seenAtCreation, "Hall/kiosk/sign:Open");
    EXPECT_EQ(prefab->seenAtCreation, "");
    // A tariff is an asset, so the copy shares it, while references to objects inside the prefab
    // are redirected into the copy.
    EXPECT_EQ(kiosk->_tariff, prefab->_tariff);
    EXPECT_EQ(kiosk->_shelves.at(0).place->Position(), Vector3(0, 1, 0));

    // Sets off both calls: Show receives the argument, and SetActive receives the fixed false from
    // the YAML.
    kiosk->_onSold.Invoke("Sold out");
    EXPECT_EQ(kiosk->_sign->_text, "Sold out");
    EXPECT_FALSE(kiosk->_shelves.at(0).place->GetSceneObject().ActiveSelf());
    EXPECT_EQ(prefab->_sign->_text, "Open");
}

TEST_F(Content, PrefabsNestAndOverride) {
    // The first kiosk changes a lot: a title through exposes, a tariff of its own written in
    // place, no Awning, a LitSign instead of the Sign and an extra child. The second only borrows
    // the sign of the first, so anything else that differs there would be a leak between uses.
    WriteContent("t/mall.prefab.yaml", R"(
layer: Shops
children:
  - use: t/kiosk
    id: first
    title: Papers
    components: { Kiosk: { _tariff: { price: 2 } } }
    overrides: { Awning: remove, sign: { components: { LitSign: { replaces: Sign } } } }
    children: [{ name: Stock }]
  - use: kiosk
    id: second
    components: { Kiosk: { _sign: $first/sign } }
)");
    const Ref<SceneObject> mall = Instantiate(Assets::Load<SceneObject>("t/mall"));
    const std::vector<Ref<Kiosk>> kiosks = mall->GetComponentsInChildren<Kiosk>();
    ASSERT_EQ(kiosks.size(), 2U);
    // The sign belongs to the other kiosk and must have its title before the second one is
    // created.
    EXPECT_EQ(kiosks[1]->seenAtCreation, "mall/first/sign:Papers");
    // Replacing the component must carry over to the reference that the prefab had to the old
    // Sign.
    EXPECT_TRUE(kiosks[0]->_sign.Is<LitSign>());
    // The price written in place belongs to the first use alone; the second still has day at 4.
    EXPECT_EQ(std::pair(kiosks[0]->_tariff->price, kiosks[1]->_tariff->price), std::pair(2, 4));
    // Stock landed in the slot under the shelf and took the layer set at the root of the mall.
    EXPECT_EQ(mall->Find("first/shelf/Stock")->GetLayer().Name(), "Shops");
    EXPECT_FALSE(mall->Find("first/Awning"));
    EXPECT_TRUE(mall->Find("second/Awning"));
}

TEST_F(Content, AnObjectThatWouldDestroyItselfAsItWakesIsLeftOutOfTheSceneAsIfItHadBeen) {
    WriteContent("t/stall.prefab.yaml", "components: { Doomed: {} }\nchildren: [{ name: Till }]");
    // Stall has its Doomed from the prefab and Booth has one of its own, with a child that must go
    // with it. Kept uses the same prefab but removes the component, so it has to stay.
    WriteContent("t/Fair.scene.yaml", R"(
children:
  - name: Square
    components: { Pointer: { _at: $stall } }
    children:
      - { name: First }
      - { use: t/stall, id: stall, name: Stall }
      - { name: Booth, components: { Doomed: {} }, children: [{ name: Inside }] }
      - { use: t/stall, name: Kept, components: { Doomed: remove } }
      - { name: Last }
)");
    // Writes an object as its name with its children in brackets, such as Stall[Till]. A lambda
    // cannot name itself, so it is handed itself as self.
    const auto tree = [](const auto& self, const SceneObject& object) -> std::string {
        if (object.Children().empty()) return object.Name();
        return fmt::format("{}[{}]", object.Name(),
                           Join(object.Children(), " ", [&](const SceneObject* child) { return self(self, *child); }));
    };
    const struct {
        bool go, leftOut;
        const char* made;
    } cases[] = {
        {false, false, "Square[First Stall[Till] Booth[Inside] Kept[Till] Last]"},
        {true, false, "Square[First Kept[Till] Last]"},
        // Never made: nothing would have destroyed them.
        {false, true, "Square[First Kept[Till] Last]"},
        {true, true, "Square[First Kept[Till] Last]"},
    };
    // Also runs when an ASSERT leaves the test early, so the flags cannot reach later tests.
    const ScopeExit reset([] { doomedGo = doomedLeftOut = false; });
    for (const auto& [go, leftOut, made] : cases) {
        doomedGo = go;
        doomedLeftOut = leftOut;
        const Ref<Scene> fair = SceneManager::Load("Fair", LoadSceneMode::Single);
        ASSERT_EQ(fair->Roots().size(), 1U);
        const SceneObject& square = *fair->Roots().front();
        EXPECT_EQ(tree(tree, square), made) << go << leftOut;
        // The reference holds only if the stall was made and still lives; otherwise it must be
        // empty rather than dangling.
        EXPECT_EQ(bool(square.GetComponent<Pointer>()->_at), !go && !leftOut) << go << leftOut;
        EXPECT_EQ(TakeErrors(), std::vector<std::string>()) << go << leftOut;
    }
    // A prefab's template never wakes, so it is made whole.
    doomedLeftOut = true;
    EXPECT_EQ(tree(tree, *Assets::Load<SceneObject>("t/stall")), "stall[Till]");
}

TEST_F(Content, AKeySetsTheFieldOfItsNameElseTheShorthandElseTheFieldAfterAnUnderscoreOfTheClassOrABase) {
    // The TallBanner stands between DeepBanners on purpose: both classes read height, one as a
    // field and the other as a shorthand, so a lookup remembered for the wrong class would show in
    // the last child.
    WriteContent("t/banners.prefab.yaml", R"(
children:
  - components: { DeepBanner: { width: 3, wide: true, height: 5, depth: 7 } }
  - components: { DeepBanner: { _width: 4, _height: 6, _depth: 8 } }
  - components: { TallBanner: { height: 5, wide: true, _height: 1 } }
  - components: { DeepBanner: { height: 2, depth: 1 } }
)");
    const Ref<SceneObject> banners = Instantiate(Assets::Load<SceneObject>("t/banners"));
    const std::vector<Ref<DeepBanner>> read = banners->GetComponentsInChildren<DeepBanner>();
    ASSERT_EQ(read.size(), 3U);
    const auto fields = [](const DeepBanner& banner) {
        return std::array{banner.width, banner._width, banner._height, banner.depth, banner._depth};
    };
    // width: 3 sets the field of that name and leaves _width to wide, which gives 20. height: 5 is
    // doubled to 10, and depth: 7 goes to the base's depth, not to _depth.
    EXPECT_EQ(fields(*read[0]), (std::array{3, 20, 10, 7, 0}));
    EXPECT_EQ(fields(*read[1]), (std::array{0, 4, 6, 0, 8}));
    // Each class finds a key as its own members have it, whichever class read the same key before.
    EXPECT_EQ(fields(*read[2]), (std::array{0, 0, 4, 1, 0}));
    const Ref<TallBanner> tall = banners->GetComponentInChildren<TallBanner>();
    ASSERT_TRUE(tall);
    // height: 5 stays undoubled in its own field, while wide still reaches the shorthand of the
    // base.
    EXPECT_EQ((std::array{tall->height, tall->_width, tall->_height}), (std::array{5, 20, 1}));
}

TEST_F(Content, TheCheckNamesFileLineAndField) {
    // Each row is the second line of a prefab and a piece of the message it must cause. The files
    // are numbered by row, so the row with "use: bad9" has to stay at index 9 to refer to itself.
    const std::pair<const char*, const char*> cases[] = {
        {"components: { Kiosc: {} }", "no single class called 'Kiosc'"},
        {"components: { Sign: { _txet: a } }", "Sign has no field '_txet'"},
        {"components: { Kiosk: {} }", "(Kiosk)._sign: a required reference is missing"},
        {"components: { Kiosk: { _sign: $nobody } }", "there is no object 'nobody' (in Kiosk._sign)"},
        {"components: { Kiosk: { _tariff: noon } }", "there is no Tariff called 'noon'"},
        {"components: { Kiosk: { _tariff: { price: -1 } } }", "the price is negative"},
        {"components: { Kiosk: { _onSold: $self.Close } }", "'$self.Close' is not a method"},
        {"position: [1, two, 3]", "expected a number"},
        {"colour: red", "no component here has a field 'colour'"},
        {"use: bad9", "these prefabs use each other"},
        {"children: }", ""},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        WriteContent(fmt::format("t/bad{}.prefab.yaml", i), fmt::format("name: Bad\n{}\n", cases[i].first));
    }
    // The faults here are intended, so the console is kept quiet during the check; the errors
    // logged meanwhile are taken and dropped afterwards.
    Log::SetConsoleOutput(false);
    const std::vector<std::string> faults = CheckAllContent();
    Log::SetConsoleOutput(true);
    TakeErrors();

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string place = fmt::format("t/bad{}.prefab.yaml:2: ", i);
        // Place and message must occur in the same fault, or one row could pass on the message of
        // another.
        EXPECT_TRUE(std::ranges::any_of(faults, [&](const std::string& fault) {
            return Contains(fault, place) && Contains(fault, cases[i].second);
        })) << cases[i].first;
    }
    // The prefab of the fixture is sound and must not be reported along with the others.
    EXPECT_FALSE(std::ranges::any_of(faults, [](const std::string& fault) { return Contains(fault, "t/kiosk"); }));
    // No file written for this test uses LitSign. Kiosk is used by a prefab, and FlashingSign is
    // excused by its registration.
    EXPECT_EQ(std::ranges::count(UnusedClasses(), "LitSign"), 1);
    EXPECT_EQ(std::ranges::count(UnusedClasses(), "Kiosk"), 0);
    EXPECT_EQ(std::ranges::count(UnusedClasses(), flashingSign->Type().FullName()), 0);

    const Ref<SceneObject> post = SceneObject::Create("Post");
    // Adds the component through the registered class instead of a template argument, the way a
    // table of kinds would.
    EXPECT_TRUE(post->AddComponent(*flashingSign).As<FlashingSign>());
    EXPECT_TRUE(post->GetComponent<FlashingSign>());
}

}  // namespace
}  // namespace paxhaven
