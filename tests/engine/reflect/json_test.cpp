/*
 * Checks how described classes are found by name, written to JSON and read back. The structs here
 * gather the awkward cases: a described base, an interface as second base, renamed and optional
 * fields, and lists of objects known only by interface. Reading JSON is lenient about form but
 * must throw a ContentError for what cannot fit, and must do so quickly even for huge input.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/io/yaml.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reflect/contexts.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {
namespace {

ENUM(CrateSize, Small, Large = 5);

struct IWeighed {
    virtual ~IWeighed() = default;
    virtual int Weight() const = 0;
};

struct Stamped {
    REFLECTED(Stamped);
    virtual ~Stamped() = default;

    DateTime at;
};
REFLECT(Stamped, COLUMN(at, "stamp"));

// The interface is the second base, so its part does not lie at the start of the object; a pointer
// to it must come from a real conversion, not from reuse of the object's address.
struct Crate : Stamped, IWeighed {
    REFLECTED(Crate, Stamped);
    int Weight() const override { return count.Value() * 10; }

    CrateSize size = CrateSize::Small;
    ReactiveProperty<int> count{1};
    float ratio = 0.1F;
    std::optional<std::string> note;
    std::map<int, TimeSpan> waits;
    std::vector<Ptr<IWeighed>> inside;
};
// The JSON key of `note` is "remark". The column name given to the base's `at` is separate from
// its key, which stays "at".
REFLECT(Crate, size, count, ratio, OPTIONAL(KEY(note, "remark")), waits, inside);

/// Described at their first use, long after the names of the classes were first looked up.
namespace early {
struct Pallet {
    REFLECTED(Pallet) REFLECT_HERE(load);
    int load = 0;
};
}  // namespace early
namespace late {
struct Pallet {
    REFLECTED(Pallet) REFLECT_HERE(load);
    int load = 0;
};
}  // namespace late
struct Trolley {
    REFLECTED(Trolley) REFLECT_HERE(wheels);
    int wheels = 4;
};

TEST(Reflection, AClassDescribedAtItsFirstUseIsFoundByNameAndAShortNameThatTwoShareByNeither) {
    ASSERT_EQ(TypeInfo::Find("Crate"), &TypeOf<Crate>());
    EXPECT_FALSE(TypeInfo::Find("Trolley"));
    // Asking for the type is what enters the class among the names; before this the lookup above
    // finds nothing.
    const TypeInfo& trolley = TypeOf<Trolley>();
    EXPECT_EQ(TypeInfo::Find("Trolley"), &trolley);
    EXPECT_EQ(TypeInfo::Find(trolley.FullName()), &trolley);

    const TypeInfo& first = TypeOf<early::Pallet>();
    EXPECT_EQ(TypeInfo::Find("Pallet"), &first);
    // A second class with the same short name makes that name ambiguous, so it finds neither from
    // now on; the full names keep working.
    const TypeInfo& second = TypeOf<late::Pallet>();
    EXPECT_FALSE(TypeInfo::Find("Pallet"));
    EXPECT_EQ(TypeInfo::Find(first.FullName()), &first);
    EXPECT_EQ(TypeInfo::Find(second.FullName()), &second);
    EXPECT_EQ(TypeInfo::Find("Crate"), &TypeOf<Crate>());
}

TEST(Reflection, WritesOwnFieldsBeforeTheBasesAndReadsThemBack) {
    const std::string text = R"({"size":"Large","count":3,"ratio":0.1,"remark":"a\"b","waits":{"2":"01:30:00"},)"
                             R"("inside":[],"at":"2026-03-02T09:00:00Z"})";
    // Comparing text with text also fixes the order of fields, the escaped quote, the map's number
    // key written as a string and the shortest form of 0.1.
    EXPECT_EQ(ToJson(FromJson<Crate>(text)), text);
    EXPECT_EQ(TypeOf<Crate>().Fields().back()->column, "stamp");
}

TEST(Reflection, ReadsOutsideJsonLeniently) {
    // The enum is given by its number 5 under a key in other letters, a number comes as text and a
    // text as a number, null keeps the default, and the unknown key is skipped.
    const auto crate = FromJson<Crate>(R"({"SIZE":5,"count":"4","ratio":null,"remark":12,"unknown":[1]})");
    EXPECT_EQ(crate.size, CrateSize::Large);
    EXPECT_EQ(crate.count.Value(), 4);
    EXPECT_EQ(crate.ratio, 0.1F);
    EXPECT_EQ(crate.note, "12");

    // Content is read strictly: the same keys in other letters, or unknown, are no fields of it.
    struct Strictly : ReadContext {
        bool IsStrict() const override { return true; }
    } strictly;
    Crate read;
    for (const char* key : {"SIZE", "unknown"})
        EXPECT_FALSE(TypeOf<Crate>().ReadMember(&read, key, 5, strictly)) << key;
    EXPECT_TRUE(TypeOf<Crate>().ReadMember(&read, "size", "Large", strictly));
    EXPECT_EQ(read.size, CrateSize::Large);
}

TEST(Reflection, CreatesTheNamedClassBehindAnInterface) {
    const auto crate = FromJson<Crate>(R"({"inside":[{"type":"Crate","count":2},"Crate"]})");
    ASSERT_EQ(crate.inside.size(), 2U);
    // The object weighs 2 * 10; the bare class name creates one with the default count of 1,
    // adding 10.
    EXPECT_EQ(crate.inside[0]->Weight() + crate.inside[1]->Weight(), 30);
}

TEST(Reflection, RefusesWhatDoesNotFit) {
    // Among these, 3000000000 is a number but beyond a 32-bit int, and Stamped is a known class
    // that does not implement the interface of the list.
    for (const char* text : {"{", "[]", R"({"count":"many"})", R"({"count":3000000000})", R"({"size":"Huge"})",
                             R"({"inside":["Stamped"]})", R"({"inside":[{"type":"Nothing"}]})"}) {
        EXPECT_THROW(FromJson<Crate>(text), ContentError) << text;
    }
}

TEST(Reflection, RefusesJsonTooDeepOrTooLongAtOnce) {
    std::string deepCrates;
    for (int level = 0; level < 20'000; ++level) deepCrates += R"({"inside":[{"type":"Crate",)";
    for (int level = 0; level < 20'000; ++level) deepCrates += R"("count":1}]})";
    const std::string deepLists = std::string(100'000, '[') + std::string(100'000, ']');
    // About 33 million elements in 64 MiB, so even a list of plain ints is refused for its length.
    std::string longList = "[0";
    while (longList.size() < (64 << 20)) longList += ",0";
    longList += "]";
    for (const std::string* text : std::initializer_list<const std::string*>{&deepCrates, &deepLists, &longList}) {
        // The limit covers both attempts below, so the refusal cannot wait until all the values
        // have been read and stored.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_THROW(FromJson<Crate>(*text), ContentError);
        EXPECT_THROW(FromJson<std::vector<int>>(*text), ContentError);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    }
}

}  // namespace
}  // namespace paxhaven
