#include "services/service_popups.h"

#include "app/startup/in_game_loading.h"
#include "engine/locale/translations.h"

namespace paxhaven {

void ServicePopups::ShowBusy(std::string_view textKey) {
    InGameLoading::Show(InGameLoadingIds::Auth, Translations::Translate(textKey));
}

void ServicePopups::HideBusy() {
    InGameLoading::Hide(InGameLoadingIds::Auth);
}

void ServicePopups::ShowFeedback([[maybe_unused]] const std::string& text) {
    // TODO(ui): open the feedback popup.
}

void ServicePopups::OfferRetry([[maybe_unused]] const std::string& keys, [[maybe_unused]] Action retry) {
    // TODO(ui): the warning popup with the keys' "/Short" and "/Long" texts and a retry button.
}

}  // namespace paxhaven
