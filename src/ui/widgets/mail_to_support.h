#pragma once

#include <string>
#include <string_view>

namespace paxhaven {

namespace MailToSupport {

/// Opens the player's mail program on that draft.
void SendEmail(std::string_view subject, std::string_view body);
std::string EscapeURL(std::string_view text);

}  // namespace MailToSupport

}  // namespace paxhaven
