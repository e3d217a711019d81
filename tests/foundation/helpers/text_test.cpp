/*
 * Pins how the text helpers reshape strings, match searches, name vehicles and areas, and turn
 * text into enum values. The expected strings favour awkward input such as unclosed tags, accented
 * letters, single-item lists and names that collide.
 */
#include "app/config/equipment/vehicle_type.h"
#include "engine/locale/translations.h"
#include "foundation/helpers/collections/enums.h"
#include "foundation/helpers/text/display_names.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/helpers/text/text_builders.h"
#include "simulation/passengers/area.h"
#include "support/engine_test.h"

namespace paxhaven {

namespace text_test {

// The members are declared out of numeric order, and the serialization name of Bags below spells
// another member's name in lower case. The enum test needs both to tell the lookup and sorting
// rules apart.
FLAGS_ENUM(Cargo, None = 0, Mail = 4, Bags = 1, Pets = 2);

std::string_view SerializationNameOf(Cargo cargo) {
    return cargo == Cargo::Bags ? "mail" : "";
}

}  // namespace text_test

namespace {

using TextHelpersTest = EngineTest;
using text_test::Cargo;

TEST_F(TextHelpersTest, TextsAreReshaped) {
    // A '>' without a tag stays as text, while a '<' that is never closed takes the rest of the
    // string with it.
    EXPECT_EQ(StringExtensions::StripRichTextTags("<b>Hi</b> > there <never closed"), "Hi > there ");
    // An underscore at either end stays; one between words goes and raises the next letter,
    // accented ones included.
    EXPECT_EQ(StringExtensions::ToTitleCase("cabin_cleaning_é_"), "cabinCleaningÉ_");
    EXPECT_EQ(StringExtensions::ToTitleCase("_a_1"), "_a1");
    EXPECT_EQ(StringExtensions::ToSplitCamelCase("FuelABC"), "Fuel A B C");
    EXPECT_EQ(Utils::AddSpacesBeforeCapitalLetter("CheckIn Desk"), "Check In Desk");
    // The limit counts characters, not bytes: each of these letters takes two bytes in UTF-8.
    EXPECT_EQ(Strings::Truncate("éàü", 2), "éà");
    EXPECT_EQ(Utils::DisplayDollarValue(1234.5), "<sprite=0, tint=0>1,234.50");
    EXPECT_EQ(Utils::JoinWithLocalizedOr({"A", "B", "C"}), "A, B or C");
    EXPECT_EQ(Utils::JoinWithLocalizedOr({"A"}), "A");
}

TEST_F(TextHelpersTest, ASearchMatchesAPartOrANearSpelling) {
    // One letter missing out of five gives a similarity of 0.8, and the threshold itself still
    // counts as similar.
    EXPECT_TRUE(Strings::IsSimilar("clea", "clear", 0.8F));
    EXPECT_FALSE(Strings::IsSimilar("clea", "clear", 0.81F));
    EXPECT_TRUE(Strings::IsMatching("AddMoney", "money"));
    EXPECT_TRUE(Strings::IsMatching("passengers", "pessengers"));
    EXPECT_FALSE(Strings::IsMatching("help", ""));
}

TEST_F(TextHelpersTest, EveryVehicleAndAreaHasAName) {
    // None is the one type without a translation, and the whole loop leaves exactly one error,
    // which is taken below.
    for (const VehicleType type : EnumValues<VehicleType>()) {
        EXPECT_EQ(Translations::Find(Utils::GetNameKey(type)).has_value(), type != VehicleType::None);
    }
    EXPECT_EQ(TakeErrors().size(), 1U);
    for (const Area area : EnumValues<Area>())
        EXPECT_EQ(AreaMethods::GetLocalizedName(area).find('/'), std::string::npos);
}

TEST(Enums, ASerializationNameComesBeforeAMemberName) {
    // "mail" is the serialization name of Bags and wins over the member Mail. "MAIL" misses that
    // exact spelling and finds the member regardless of case.
    EXPECT_EQ(StringExtensions::GetEnumFromString<Cargo>("mail"), Cargo::Bags);
    EXPECT_EQ(StringExtensions::GetEnumFromString<Cargo>("MAIL"), Cargo::Mail);
    EXPECT_EQ(StringExtensions::GetEnumFromString<Cargo>("coal"), std::nullopt);
    // With false as the second argument the case must match, so "pets" does not find Pets and
    // throws.
    EXPECT_THROW(Strings::ToEnum<Cargo>("pets", false), std::invalid_argument);
    // The flags come in order of value, not of declaration, and None is listed although other
    // flags are set.
    EXPECT_EQ(EnumExtensions::GetFlags(Cargo::Mail | Cargo::Bags),
              (std::vector{Cargo::None, Cargo::Bags, Cargo::Mail}));
}

}  // namespace
}  // namespace paxhaven
