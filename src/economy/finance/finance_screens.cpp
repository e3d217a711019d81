/*
 * Has the finance table computed when a finance screen opens. The overview refreshes once, by
 * months, while the activity screen refreshes through a subscription to its time interval, which
 * lasts until closing. The buttons pass the opening on to UIManager.
 */
#include "economy/finance/finance_screens.h"

#include "foundation/constants/feature_ids.h"
#include "foundation/player/player_data.h"
#include "save/player.h"
#include "save/tables/used_feature_table.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(FinanceOverviewScreen, _refresher);
REFLECT(FinanceActivityScreen, _refresher, _timeIntervalHolder);
REFLECT(OpenFinanceOverviewButton, _openInNewFlow);
REFLECT(OpenFinanceActivityButton, _openInNewFlow);
REFLECT(OpenFinanceGraphButton, _openInNewFlow);

void FinanceOverviewScreen::OpenActions() {
    _refresher->Refresh(FinanceTimeInterval::Month);
    if (const auto feature = Player::Data().GetFeatureRow(FeatureIds::FinanceWindowId)) feature->SetUsed();
    UIWindow::OpenActions();
}

void FinanceActivityScreen::OpenActions() {
    // Set before subscribing, so that an interval picked during an earlier opening does not reach
    // the new subscription.
    _timeIntervalHolder->SetTimeInterval(FinanceTimeInterval::Month);
    _serialDisposable = _timeIntervalHolder->TimeInterval().Subscribe(
        [this](FinanceTimeInterval) { _refresher->Refresh(_timeIntervalHolder->TimeInterval().Value()); });
    UIWindow::OpenActions();
}

void FinanceActivityScreen::CloseActions() {
    // The callback captures this screen and would otherwise go on refreshing the table after
    // closing.
    _serialDisposable.Dispose();
    UIWindow::CloseActions();
}

void OpenFinanceOverviewButton::OnClick() {
    UIManager::Instance()->OpenFinanceOverviewScreen(_openInNewFlow);
}

void OpenFinanceActivityButton::OnClick() {
    UIManager::Instance()->OpenFinanceActivityScreen(_openInNewFlow);
}

void OpenFinanceGraphButton::OnClick() {
    UIManager::Instance()->OpenFinanceGraphScreen(_openInNewFlow);
}

}  // namespace paxhaven
