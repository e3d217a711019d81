#include "app/config/config_images.h"
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/reflect/contexts.h"
#include "progression/licences/licence.h"
#include "progression/licences/licence_condition.h"
#include "support/engine_test.h"

namespace paxhaven {
namespace {

class LicenceContent : public EngineTest {};

// A condition whose position names no place of the row would be out of sight, and its licence out of reach.
TEST_F(LicenceContent, EachConditionTakesOneOfTheRowsPlacesFromOne) {
    const std::pair<int, bool> cases[] = {{0, false},
                                          {1, true},
                                          {LicenceScreenLicenceData::ConditionSlots, true},
                                          {LicenceScreenLicenceData::ConditionSlots + 1, false}};
    for (const auto& [position, sound] : cases) {
        const std::string name = fmt::format("licence_at_{}", position);
        WriteContent(
            fmt::format("t/{}.assets.yaml", name),
            fmt::format("type: LicenceScreenLicenceData\n\n{0}:\n  id: {0}\n  title: Config/Licences/ShortHaul\n"
                        "  haulType: ShortHaul\n  requiredLevel: 1\n  conditions:\n"
                        "    - {{ ConditionData: owns_ramps, Amount: 1, Position: {1} }}\n",
                        name, position));
        const Ref<LicenceScreenLicenceData> licence = Assets::Load<LicenceScreenLicenceData>(name);
        ASSERT_TRUE(licence) << name;
        ContentCheck check(name);
        static_cast<const Object&>(*licence).CheckContent(check);
        EXPECT_EQ(TakeErrors().empty(), sound) << "a condition at position " << position;
    }
}

// Beside the rendered buildings of a licence's row, a condition on fuel tanks or on vehicles showed a flat glyph of the
// icon font, which reads as a picture that is missing: each condition shows a picture of what it asks for.
TEST_F(LicenceContent, EachConditionShowsARenderedPicture) {
    const auto licences = Assets::LoadAllOfType<LicenceScreenLicenceData>();
    ASSERT_FALSE(licences.empty());
    for (const Ref<LicenceScreenLicenceData>& licence : licences) {
        for (const LicenceScreenLicenceSingleCondition& condition : licence->Conditions()) {
            const Ref<Sprite> icon = condition.ConditionData->IconSprite();
            // A licence held is shown by that licence's own badge, from the bucket.
            if (!icon) continue;
            EXPECT_NE(UiIconNamed(icon->Name()), icon)
                << condition.ConditionData->Name() << " shows the glyph " << icon->Name();
        }
    }
}

// A condition holds once it has counted its amount, and not before its first count, even for an amount of 0.
TEST_F(LicenceContent, AConditionHoldsFromItsFirstCountAtItsAmount) {
    const Ref<LicenceScreenLicenceConditionData> data = Assets::Load<LicenceScreenLicenceConditionData>("owns_ramps");
    ASSERT_TRUE(data);
    const Ptr<LicenceScreenLicenceCondition> three = data->Create(3, true, 2);
    EXPECT_EQ(three->Objective(), 3);
    EXPECT_TRUE(three->LinkedToPreviousCondition());
    EXPECT_EQ(three->Position(), 2);
    EXPECT_TRUE(three->GetData<LicenceScreenLicenceConditionData>());
    EXPECT_FALSE(three->GetData<LicenceScreenLicenceData>());
    int changes = 0;
    const Subscription counted = three->Fulfilled().AsObservable().Skip(1).Subscribe([&](bool) { ++changes; });
    for (const auto& [value, holds] : {std::pair{2, false}, {3, true}, {4, true}}) {
        three->OnValueUpdate(value);
        EXPECT_EQ(three->CurrentValue(), value);
        EXPECT_EQ(three->Fulfilled().Value(), holds) << value;
    }
    EXPECT_EQ(changes, 1) << "it tells only its changes";

    const Ptr<LicenceScreenLicenceCondition> none = data->Create(0, false, 1);
    EXPECT_FALSE(none->Fulfilled().Value());
    none->OnValueUpdate(0);
    EXPECT_TRUE(none->Fulfilled().Value());
}

TEST_F(LicenceContent, TheAtlasRemovesTheFirstEntryOfALicence) {
    WriteContent("t/atlas.assets.yaml", R"(type: LicenceScreenAtlas

licences_twice:
  items: [faro_short_haul, faro_fuel, faro_short_haul]
)");
    const Ref<LicenceScreenAtlas> atlas = Assets::Load<LicenceScreenAtlas>("licences_twice");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->Items().size(), 3U);
    const Ref<LicenceScreenLicenceData> shortHaul = atlas->Items()[0];
    const Ref<LicenceScreenLicenceData> fuel = atlas->Items()[1];
    atlas->Remove(shortHaul);
    ASSERT_EQ(atlas->Items().size(), 2U);
    EXPECT_EQ(atlas->Items()[0], fuel);
    EXPECT_EQ(atlas->Items()[1], shortHaul);
    atlas->Add(fuel);
    EXPECT_EQ(atlas->Items().back(), fuel);
}

}  // namespace
}  // namespace paxhaven
