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

}  // namespace
}  // namespace paxhaven
