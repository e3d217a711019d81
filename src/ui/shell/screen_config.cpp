/*
 * Raises a screen's events as it opens or closes: first the one for that very screen, then the
 * shared one, which carries this config so that its listeners can tell the screens apart.
 */
#include "ui/shell/screen_config.h"

#include "economy/wallet/currency_info.h"
#include "engine/reflect/reflect.h"

namespace paxhaven {

REGISTER_TYPE("ScreenEvent", ScreenEvent);
REFLECT(ScreenConfig, OPTIONAL(_openEvent), OPTIONAL(_closeEvent), OPTIONAL(_screenOpenEvent),
        OPTIONAL(_screenCloseEvent), _currencies);
REFLECT(WindowConfig, _backgroundImageUrl);
REFLECT(PopupConfig);

void ScreenConfig::RaiseOpened() {
    if (_openEvent) _openEvent->Raise();
    if (_screenOpenEvent) _screenOpenEvent->Raise(this);
}

void ScreenConfig::RaiseClosed() {
    if (_closeEvent) _closeEvent->Raise();
    if (_screenCloseEvent) _screenCloseEvent->Raise(this);
}

}  // namespace paxhaven
