#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>

#include "engine/core/json.h"
#include "engine/io/content_folders.h"
#include "engine/io/file.h"
#include "engine/io/yaml.h"

namespace paxhaven {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAXHAVEN_SLOWED_BY_SANITIZERS
#endif
#endif

/// A refusal comes at once; the sanitizers make the reader several times slower, so they get more room.
#ifdef PAXHAVEN_SLOWED_BY_SANITIZERS
constexpr auto kAtOnce = std::chrono::seconds(5);
#else
constexpr auto kAtOnce = std::chrono::seconds(1);
#endif

/// The most the process has held so far, in megabytes.
long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// Nine aliases of the level above on each of `levels` levels: a file of a few hundred bytes that stands for 9^levels
/// values.
std::string AliasBomb(int levels, std::string_view leaf = "x") {
    std::string text = fmt::format("l0: &l0 [{}]\n", leaf);
    for (int level = 1; level <= levels; ++level) {
        text += fmt::format("l{0}: &l{0} [", level);
        for (int copy = 0; copy < 9; ++copy) text += fmt::format("{}*l{}", copy ? ", " : "", level - 1);
        text += "]\n";
    }
    return text;
}

TEST(Yaml, AliasesThatStandForTooMuchAreRefusedAtTheirLine) {
    const std::string longText(60'000, 'a');
    const struct {
        std::string text;
        std::string line;
    } bombs[] = {
        {AliasBomb(12), "bomb.yaml:6:"},
        {"top:\n  list:\n" + AliasBomb(12), "bomb.yaml:8:"},
        // Few values, each a long text.
        {AliasBomb(6, longText), "bomb.yaml:"},
        {"a: &a {b: &b {c: &c [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}}\n" + std::string("m: &m [") +
             [] {
                 std::string items;
                 for (int i = 0; i < 300; ++i) items += "*a, ";
                 return items;
             }() +
             "1]\nn: [" +
             [] {
                 std::string items;
                 for (int i = 0; i < 300; ++i) items += "*m, ";
                 return items;
             }() +
             "1]\n",
         "bomb.yaml:"},
    };
    const long before = PeakMegabytes();
    for (const auto& bomb : bombs) {
        const auto start = std::chrono::steady_clock::now();
        try {
            YamlDocument::Parse(bomb.text, "bomb.yaml");
            ADD_FAILURE() << "accepted:\n" << bomb.text.substr(0, 200);
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with(bomb.line)) << error.what();
            EXPECT_TRUE(std::string_view(error.what()).find("aliases") != std::string_view::npos) << error.what();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, kAtOnce);
    }
    EXPECT_LT(PeakMegabytes() - before, 256);
}

TEST(Yaml, AliasesWithinReasonAreCopiesOfTheirAnchor) {
    const auto document = YamlDocument::Parse(AliasBomb(4) + "usual: &usual {cost: 3}\nshop: *usual\n", "ok.yaml");
    const Json& root = document->Root();
    EXPECT_EQ(root["l4"], Json::array({root["l3"], root["l3"], root["l3"], root["l3"], root["l3"], root["l3"],
                                       root["l3"], root["l3"], root["l3"]}));
    EXPECT_EQ(root["l1"], Json::parse(R"([["x"],["x"],["x"],["x"],["x"],["x"],["x"],["x"],["x"]])"));
    EXPECT_EQ(root["shop"], root["usual"]);
    // A copy is found where it was written.
    EXPECT_EQ(YamlDocument::LocationOf(root["shop"]["cost"]), "ok.yaml:6");
}

/// Each value's path in the document and its place, in document order.
std::vector<std::string> PlacesOf(const Json& value, const std::string& path = "") {
    std::vector<std::string> places{path + " " + YamlDocument::LocationOf(value)};
    const auto within = [&](const Json& child, const std::string& at) {
        for (std::string& place : PlacesOf(child, at)) places.push_back(std::move(place));
    };
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) within(value[i], fmt::format("{}/{}", path, i));
    } else if (value.is_object()) {
        for (const auto& [key, child] : value.items()) within(child, path + "/" + key);
    }
    return places;
}

TEST(Yaml, AValueIsFoundInItsOwnDocumentAmongOthers) {
    auto first = YamlDocument::Parse("list: [1, 2, 3]\nmap:\n  a: x\n  b: y\n", "first.yaml");
    const auto second = YamlDocument::Parse("- 1\n- {a: x}\n- [2]\n", "second.yaml");
    const Json& one = first->Root();
    const Json& two = second->Root();
    // One after the other, as a reader of each asks.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(YamlDocument::LocationOf(one["map"]["b"]), "first.yaml:4");
        EXPECT_EQ(YamlDocument::LocationOf(two[1]["a"]), "second.yaml:2");
        EXPECT_EQ(YamlDocument::LocationOf(one["list"][2]), "first.yaml:1");
        EXPECT_EQ(YamlDocument::LocationOf(two[2][0]), "second.yaml:3");
        EXPECT_EQ(YamlDocument::LocationOf(two), "second.yaml:1");
    }
    const Json copy = two;
    EXPECT_EQ(YamlDocument::LocationOf(copy[1]["a"]), "");
    first.reset();
    EXPECT_EQ(YamlDocument::LocationOf(two[1]), "second.yaml:2");
}

TEST(Yaml, AFileReadAgainIsTakenFromItsEntryAndADamagedOrStaleEntryIsReadAfresh) {
    const TemporaryFolder folder;
    const std::filesystem::path cache = folder.Path() / "cache", file = folder.Path() / "shop.yaml";
    YamlDocument::SetCacheFolder(cache);
    const std::string text =
        "name: Kiosk\ncost: 3\nrefund: -2\nshare: 0.5\nopen: true\nnote: ~\n"
        "desks:\n  - { id: 1, 'quoted': \"7\" }\n  - []\n"
        "hours:\n  - [8, 12]\n  - - 14\n    - {}\n  - &late {from: 20,\n      to: 23}\n  - *late\n";
    // Each value at the line of its key, or of its item; an alias's values where its anchor's are written.
    const std::vector<std::string> places = [&] {
        std::vector<std::string> expected;
        for (const auto& [path, line] : std::initializer_list<std::pair<std::string_view, int>>{{"", 1},
                                                                                                {"/name", 1},
                                                                                                {"/cost", 2},
                                                                                                {"/refund", 3},
                                                                                                {"/share", 4},
                                                                                                {"/open", 5},
                                                                                                {"/note", 6},
                                                                                                {"/desks", 7},
                                                                                                {"/desks/0", 8},
                                                                                                {"/desks/0/id", 8},
                                                                                                {"/desks/0/quoted", 8},
                                                                                                {"/desks/1", 9},
                                                                                                {"/hours", 10},
                                                                                                {"/hours/0", 11},
                                                                                                {"/hours/0/0", 11},
                                                                                                {"/hours/0/1", 11},
                                                                                                {"/hours/1", 12},
                                                                                                {"/hours/1/0", 12},
                                                                                                {"/hours/1/1", 13},
                                                                                                {"/hours/2", 14},
                                                                                                {"/hours/2/from", 14},
                                                                                                {"/hours/2/to", 15},
                                                                                                {"/hours/3", 14},
                                                                                                {"/hours/3/from", 14},
                                                                                                {"/hours/3/to", 15}})
            expected.push_back(fmt::format("{} {}:{}", path, file.string(), line));
        return expected;
    }();
    WriteFileAtomically(file, text);
    const Json expected = YamlDocument::Parse(text, "shop.yaml")->Root();
    const auto entries = [&] {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(cache)) found.push_back(entry.path());
        return found;
    };
    const auto loadsAsParsed = [&](std::string_view when) {
        const auto document = YamlDocument::Load(file);
        const Json& root = document->Root();
        EXPECT_EQ(root, expected) << when;
        EXPECT_EQ(root.dump(), expected.dump()) << when;
        EXPECT_EQ(root["cost"].type(), Json::value_t::number_integer) << when;
        EXPECT_EQ(PlacesOf(root), places) << when;
        // A copy is no value of the document.
        EXPECT_EQ(YamlDocument::LocationOf(Json(root["hours"])[0]), "") << when;
    };

    loadsAsParsed("parsed");
    ASSERT_EQ(entries().size(), 1U);
    const std::filesystem::path entry = entries().front();
    const std::string kept = ReadFile(entry);
    const auto written = std::filesystem::last_write_time(entry);
    loadsAsParsed("from its entry");
    EXPECT_EQ(std::filesystem::last_write_time(entry), written);

    for (const std::string& damaged : {kept.substr(0, kept.size() - 3), kept.substr(0, kept.size() - 1) + "\x7f"}) {
        WriteFileAtomically(entry, damaged);
        loadsAsParsed("from a damaged entry");
        EXPECT_EQ(ReadFile(entry), kept);
    }

    // Another text does not take this one's entry, even put in its place.
    WriteFileAtomically(file, "name: Bar\n");
    EXPECT_EQ(YamlDocument::Load(file)->Root(), Json::parse(R"({"name":"Bar"})"));
    ASSERT_EQ(entries().size(), 2U);
    for (const auto& path : entries())
        if (path != entry) std::filesystem::copy_file(entry, path, std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(YamlDocument::Load(file)->Root(), Json::parse(R"({"name":"Bar"})"));
    YamlDocument::SetCacheFolder(ContentFolders::Cache());
}

TEST(Yaml, AStartsEntriesArePackedAndAChangedFileRebuildsOnlyItsOwnWhileADamagedPackIsReadAround) {
    const TemporaryFolder folder;
    const std::filesystem::path cache = folder.Path() / "cache", pack = cache / "documents.pack";
    YamlDocument::SetCacheFolder(cache);
    const std::vector<std::filesystem::path> files = {folder.Path() / "gate.yaml", folder.Path() / "desk.yaml",
                                                      folder.Path() / "shop.yaml"};
    std::vector<std::string> texts = {"name: Gate\nseats: [1, 2]\n", "name: Desk\nstaff:\n  - { id: 4 }\n",
                                      "name: Shop\nopen: true\n"};
    for (std::size_t i = 0; i < files.size(); ++i) WriteFileAtomically(files[i], texts[i]);
    // The entries in files of their own: made by a parse, where one read from the pack makes none.
    const auto apart = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(cache))
            if (entry.path().extension() == ".document") found.push_back(entry.path().filename().string());
        return found;
    };
    // Read as a start reads them, each with the lines of its values; or again later in the same run.
    const auto start = [&](std::string_view when, bool again = false) {
        if (!again) YamlDocument::SetCacheFolder(cache);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto document = YamlDocument::Load(files[i]);
            EXPECT_EQ(document->Root(), YamlDocument::Parse(texts[i], "")->Root()) << when;
            EXPECT_EQ(YamlDocument::LocationOf(document->Root().back()), fmt::format("{}:2", files[i].string()))
                << when;
        }
    };

    start("parsed");
    EXPECT_EQ(apart().size(), 3U);
    YamlDocument::PackEntries();
    EXPECT_TRUE(apart().empty());
    const std::string packed = ReadFile(pack);
    start("from the pack");
    EXPECT_TRUE(apart().empty());
    YamlDocument::PackEntries();
    EXPECT_EQ(ReadFile(pack), packed) << "nothing read apart, nothing written";
    start("from the pack once the start has read it", true);
    EXPECT_TRUE(apart().empty());

    texts[1] = "name: Desk\nstaff: []\n";
    WriteFileAtomically(files[1], texts[1]);
    start("one changed", true);
    EXPECT_EQ(apart().size(), 1U);
    YamlDocument::PackEntries();
    start("the changed one packed");
    EXPECT_TRUE(apart().empty());
    const std::string whole = ReadFile(pack);
    YamlDocument::PackEntries();

    // A pack is checked by its layout, its reader, its table and each entry's own fingerprint; what a kill leaves
    // of a pack being written is a draft, never read.
    const std::size_t layout = std::string_view("paxhaven documents\n").size();
    const std::size_t reader = layout + sizeof(std::uint32_t) + sizeof(std::uint64_t);
    const std::size_t table = reader + YamlDocument::ReaderVersion().size() + 2 * sizeof(std::uint64_t);
    // The first entry that the pack lays out, the one read first.
    const std::size_t secondEntry = whole.find("paxhaven document\n", whole.find("paxhaven document\n", table) + 1);
    const auto flipped = [&](std::size_t at) {
        std::string bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
        return bytes;
    };
    for (const auto& [damage, bytes, parsed] : std::initializer_list<std::tuple<std::string_view, std::string, int>>{
             {"empty", "", 3},
             {"cut short", whole.substr(0, whole.size() - 3), 3},
             {"of another layout", flipped(layout), 3},
             {"of another reader", flipped(reader), 3},
             {"its table", flipped(table + 3), 3},
             {"an entry", flipped(secondEntry - 1), 1}}) {
        WriteFileAtomically(pack, bytes);
        start(damage);
        EXPECT_EQ(apart().size(), static_cast<std::size_t>(parsed)) << damage;
        YamlDocument::PackEntries();
        start(damage);
        EXPECT_TRUE(apart().empty()) << damage;
    }
    std::filesystem::rename(pack, cache / "documents.pack.41.tmp");
    WriteFileAtomically(cache / "documents.pack.41.tmp", whole.substr(0, whole.size() / 2));
    start("a draft left by a kill");
    EXPECT_EQ(apart().size(), 3U);
    YamlDocument::SetCacheFolder(ContentFolders::Cache());
}

}  // namespace
}  // namespace paxhaven
