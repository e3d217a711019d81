#pragma once

#include <string>
#include <string_view>

namespace paxhaven {

namespace MailToSupport {

/// Opens the player's mail program on that draft.
void SendEmail(std::string_view subject, std::string_view body);
/// The same with a blank form, over what the support needs to know. `details` are further lines of that.
void ReportIssue(std::string_view kind, std::string_view details = {});
std::string EscapeURL(std::string_view text);

}  // namespace MailToSupport

}  // namespace paxhaven
