#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>

#include "engine/core/json.h"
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

}  // namespace
}  // namespace paxhaven
