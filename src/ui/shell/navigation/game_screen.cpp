/*
 * Opening sets the reference's observable flag and then passes the screen's id to analytics and
 * crash reports; closing only clears the flag.
 */
#include "ui/shell/navigation/game_screen.h"

#include "engine/reflect/reflect.h"
#include "services/analytics/crash_report_custom_keys.h"
#include "services/analytics/velkor_analytics.h"

namespace paxhaven {

REFLECT(GameScreenReference);
REFLECT(GameScreen, _gameScreenReference, METHOD(Open), METHOD(Close));

void GameScreen::Open() {
    _gameScreenReference->Opened().SetValue(true);
    VelkorAnalytics::LogGameScreenOpened(Id());
    CrashReportCustomKeys::SetScreenKey(Id());
}

void GameScreen::Close() {
    // Without a reference Close does nothing, whereas Open needs one.
    if (_gameScreenReference) _gameScreenReference->Opened().SetValue(false);
}

}  // namespace paxhaven
