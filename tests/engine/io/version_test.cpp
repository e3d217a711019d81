#include "engine/io/version.h"

#include <gtest/gtest.h>

namespace paxhaven {
namespace {

TEST(Version, ComparesPartByPart) {
    EXPECT_LT(Version::Parse("1.9.5").value(), Version::Parse("1.10"));
    EXPECT_LT(Version::Parse("1.2").value(), Version::Parse("1.2.0"));
    for (const char* bad : {"", "1", "1..2", "1.-2", "1.2.3.4.5", "1.2b"}) EXPECT_FALSE(Version::Parse(bad)) << bad;
}

}  // namespace
}  // namespace paxhaven
