/*
 * Builds a mailto link, opens it, then copies the support address to the clipboard and tells the
 * player so. An issue report wraps translated texts, device data and the player ID into a form and
 * sends it the same way.
 */
#include "ui/widgets/mail_to_support.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/input/desktop.h"
#include "engine/io/version.h"
#include "engine/locale/translations.h"
#include "engine/render/graphics.h"
#include "foundation/constants/application_info.h"
#include "foundation/device/device_info.h"
#include "services/backend/backend_manager.h"
#include "services/service_popups.h"

namespace paxhaven {

void MailToSupport::SendEmail(std::string_view subject, std::string_view body) {
    // Escaping keeps an ampersand or line break in the texts from ending a field of the link.
    Browser::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", ApplicationInfo::SupportAddress, EscapeURL(subject),
                                 EscapeURL(body)));
    // Nothing tells whether a mail program answered the link: the player gets the address either way.
    Clipboard::SetText(ApplicationInfo::SupportAddress);
    ServicePopups::ShowFeedback(
        ReplaceAll(Translations::Translate("Mailto/AddressCopied"), "#ADDRESS", ApplicationInfo::SupportAddress));
}

void MailToSupport::ReportIssue(std::string_view kind, std::string_view details) {
    const std::string playerId = BackendManager::PlayerBackendId().Value();
    const std::string rule(52, '-');
    // The twelve newlines leave room to write between header and footer. The details run straight
    // into the closing rule, so they must bring their own final newline.
    SendEmail(fmt::format("[{}] {}", playerId, kind),
              fmt::format("{}{}{}\n{}\nApp version: {}\nDevice: {} | {}\nPlayer ID: {}\n{}{}",
                          Translations::Translate("Mailto/BodyHeader"), std::string(12, '\n'),
                          Translations::Translate("Mailto/BodyFooter"), rule, Version::OfGame().ToString(),
                          EngineUtils::DeviceModel(), Graphics::DeviceName(), playerId, details, rule));
}

std::string MailToSupport::EscapeURL(std::string_view text) {
    std::string escaped;
    // Bytes are read as unsigned, since std::isalnum must not get a negative value. UTF-8 text is
    // escaped byte by byte: "é" becomes %c3%a9, and a space %20.
    for (const unsigned char byte : text) {
        const bool isPlain = byte < 128 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
        escaped += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02x}", byte);
    }
    return escaped;
}

}  // namespace paxhaven
