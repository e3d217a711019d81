#pragma once

#include <string>
#include <string_view>

namespace paxhaven {

/// Makes each line of a text read from right to left even when it starts with a Latin word, as it may once its
/// placeholders are filled. Joining and ordering the letters is the text renderer's work.
std::string FixRightToLeft(std::string_view text);

}  // namespace paxhaven
