/*
 * Runs each licence through its states: the player's level takes it from locked to unlocked, and
 * its conditions then move it between obtained and lost. AwaitNextState arms a single subscription
 * for the next step, and ChangeState sets the state, tells the watchers and arms again. Initialize
 * makes conditions that are not counting yet, so StartListening has to follow it.
 */
#include "progression/licences/licence.h"

#include <fmt/format.h>

#include "app/config/aircraft/service.h"
#include "app/config/config_images.h"
#include "economy/wallet/player_level_manager.h"
#include "engine/locale/translations.h"
#include "foundation/reactive/stream_extensions.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/progression/licences/licence_screen_reward_popup.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(LicenceScreenLicenceData, _iconUrl, _backgroundUrl, _title, _type, OPTIONAL(_service), _requiredLevel,
        _haulType, _conditions);
REFLECT(LicenceScreenAtlas, _items);

namespace {

/// What a new airport holds from its first minute is no news; a licence of the first level earned later (the winter
/// event's gifts) is.
constexpr int kFirstLevel = 1;

Static<Subject<const LicenceScreenLicence*>> onUpdate;

void TellRegained(const LicenceScreenLicenceData& licence) {
    const auto regained = LocalizedString::FromKey("Menus/LicenceScreen/LicenceRecovered")
                              .Replace("#VALUE", Translations::Translate(licence.Title()));
    UIManager::Instance()->OpenGenericFeedbackPopup(
        Translations::Translate("UI/LevelUp/Congratulations") + "\n" + regained, licence.IconUrl());
}

}  // namespace

std::string LicenceScreenLicenceData::IconUrl() const {
    return BucketImageUrl("licences", _iconUrl);
}

std::string LicenceScreenLicenceData::BackgroundUrl() const {
    return BucketImageUrl("licences", _backgroundUrl);
}

void LicenceScreenLicenceData::CheckContent(ContentCheck& check) const {
    // Comparing the two truths catches both mistakes: a service's licence without a service, and a
    // haul's licence with one.
    check.Require(IsService() == _service.IsSet(), "a service's licence names its service, and no other does");
    for (const auto& condition : _conditions)
        check.Require(
            condition.Position >= 1 && condition.Position <= ConditionSlots,
            fmt::format("a condition's position names one of the {} places of its row, from 1", ConditionSlots));
}

Ptr<LicenceScreenLicence> LicenceScreenLicenceData::Create() {
    return Make<LicenceScreenLicence>(Ref<LicenceScreenLicenceData>(this));
}

void LicenceScreenAtlas::Remove(const Ref<LicenceScreenLicenceData>& item) {
    // The check matters, since erasing the end iterator is undefined.
    if (const auto found = std::ranges::find(_items, item); found != _items.end()) _items.erase(found);
}

void LicenceScreenLicence::Initialize(const Ref<LicenceScreenLicenceData>& data) {
    _data = data;
    // Stopped before they are dropped, as anyone still holding a pointer to one would otherwise
    // keep it counting.
    for (const auto& condition : _conditions) condition->StopListening();
    _conditions.clear();
    for (const auto& terms : data->Conditions())
        _conditions.push_back(
            terms.ConditionData->Create(terms.Amount, terms.LinkedToPreviousCondition, terms.Position));
}

Observable<const LicenceScreenLicence*> LicenceScreenLicence::OnUpdate() {
    return *onUpdate;
}

void LicenceScreenLicence::StartListening() {
    // The conditions start first, so that AwaitNextState reads counts already reported. In the
    // other order, conditions that hold from the start would look unfulfilled and miss the
    // immediate path.
    for (const auto& condition : _conditions) condition->StartListening();
    AwaitNextState();
}

void LicenceScreenLicence::StopListening() {
    for (const auto& condition : _conditions) condition->StopListening();
}

void LicenceScreenLicence::AwaitNextState() {
    const auto changeWhen = [this](const Observable<bool>& isDue, LicenceState next) {
        _nextState = isDue.WhereTrue().DelayFrame(1).Subscribe([this, next] { ChangeState(next); });
    };
    const Observable<bool> allHold =
        ToBoolean(_conditions, [](const auto& each) { return each->Fulfilled().AsObservable(); }, true);

    // Drops a change that is still waiting for its frame, so it cannot follow one made below.
    _nextState.Dispose();
    if (_currentState.Value() == LicenceState::Locked) {
        const auto isReached = [required = _data->RequiredLevel()](int level) { return level >= required; };
        changeWhen(PlayerLevelManager::Instance()->ObserverLevel().Select(isReached), LicenceState::Unlocked);
    } else if (IsObtained()) {
        // With no conditions this test is true, so such a licence is obtained as soon as it is
        // unlocked. ChangeState calls back into this method, which then takes the obtained branch
        // and only waits.
        changeWhen(allHold.Not(), LicenceState::Lost);
    } else if (std::ranges::all_of(_conditions, [](const auto& each) { return each->Fulfilled().Value(); })) {
        ChangeState(LicenceState::Obtained, true);
    } else {
        changeWhen(allHold, LicenceState::Obtained);
    }
}

void LicenceScreenLicence::ChangeState(LicenceState state, bool atOnce) {
    const LicenceState previous = _currentState.Value();
    _currentState.SetValue(state);
    onUpdate->OnNext(this);
    // A licence of level 1 whose conditions hold when listening begins gets no popup. One of level
    // 5 that finds them held on unlocking does, and so does one of level 1 that meets them later.
    const bool heldFromTheStart = atOnce && _data->RequiredLevel() <= kFirstLevel;
    if (state == LicenceState::Obtained && previous == LicenceState::Unlocked && !heldFromTheStart)
        LicenceScreenRewardPopup::SetModel(Make<LicenceScreenRewardPopupModel>(_data));
    if (state == LicenceState::Obtained && previous == LicenceState::Lost) TellRegained(*_data);
    // Comes last because it may change the state again at once; watchers thus hear of Unlocked
    // before Obtained.
    AwaitNextState();
}

}  // namespace paxhaven
