#include "ui/widgets/mail_to_support.h"

#include <fmt/format.h>

#include "engine/input/desktop.h"
#include "foundation/constants/application_info.h"

namespace paxhaven {

void MailToSupport::SendEmail(std::string_view subject, std::string_view body) {
    Browser::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", ApplicationInfo::SupportAddress, EscapeURL(subject),
                                 EscapeURL(body)));
}

std::string MailToSupport::EscapeURL(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        const bool isPlain = byte < 128 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

}  // namespace paxhaven
