/*
 * Writes game values into text labels, redrawing when the value behind a label changes. The
 * displays over a reactive property split the work in two: PropertyToObserve names the source, and
 * UpdateComponent turns a value into text. The airport's name subscribes by itself instead, for as
 * long as it is enabled. The fleet detail is handed its counts, and the unlock requirement follows
 * the progress of the objective it was given until it is cleared.
 */
#include "airlines/partnerships/airline_objective.h"
#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "engine/core/strings.h"
#include "engine/locale/format.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/graphics/text.h"
#include "foundation/constants/colors.h"
#include "foundation/helpers/numbers/numbers.h"
#include "foundation/helpers/text/strings.h"
#include "foundation/player/player_data.h"
#include "save/player.h"
#include "services/backend/backend_manager.h"
#include "simulation/core/game_date.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/reactive_components.h"
#include "ui/hud/ui_aircraft_fleet_detail.h"
#include "ui/hud/ui_airline_unlock_requirement.h"

namespace paxhaven {

// Labels that each follow one value of the game.

class AirportNameView final : public Behaviour {
    REFLECTED(AirportNameView, Behaviour);

    void OnEnable() override {
        Airport::Property()
            .Subscribe([this](const Ref<AirportData>& airport) {
                // Without an airport the label is emptied, so that no earlier name stays.
                GetComponent<Text>()->SetText(airport ? airport->DisplayedName() : "");
            })
            .AddToOnDisable(this);
    }
};
REFLECT(AirportNameView);

class TimeDisplay final : public Text2DDisplayWithReactiveProperty<std::int64_t> {
    REFLECTED(TimeDisplay, ReactiveComponent);

    Observable<std::int64_t> PropertyToObserve() override { return ObserveEveryValueChanged(&GameDate::Now); }

    // The observed value serves only as the signal to redraw; the text comes from the current
    // date. The day's name is looked up by a key built from the weekday, then both placeholders of
    // the translated pattern are filled.
    void UpdateComponent(const std::int64_t&) override {
        const DateTime date = GameDate::Current().Date().Value();
        GetText()->SetText(LocalizedString::FromKey("BaseTranslation/Time/TimeDisplay")
                               .Replace("#DAY", Translations::Translate(
                                                    Format("BaseTranslation/Time/DayOfWeek/{0}", date.GetDayOfWeek())))
                               .Replace("#TIME", ToText(date, "HH:mm:ss")));
    }
};
REFLECT(TimeDisplay);

class PAXDisplay final : public Text2DDisplayWithReactiveProperty<std::int64_t> {
    REFLECTED(PAXDisplay, ReactiveComponent);

    Observable<std::int64_t> PropertyToObserve() override { return Player::Data().TotalPaxCount(); }
    void UpdateComponent(const std::int64_t& count) override {
        GetText()->SetText(Numbers::FormatNumberWithSeparator(count));
    }
};
REFLECT(PAXDisplay);

class BoardingRateDisplay final : public Text2DDisplayWithReactiveProperty<std::int64_t> {
    REFLECTED(BoardingRateDisplay, ReactiveComponent);

    Observable<std::int64_t> PropertyToObserve() override { return Player::Data().BoardedPaxCount(); }

    void UpdateComponent(const std::int64_t& boarded) override {
        const std::int64_t expected = Player::Data().TheoreticalBoardedPaxCount();
        // A dash stands for a rate that cannot be given yet, which also keeps zero out of the
        // divisor. The casts come before the division: 180 of 200 gives 0.9, where whole numbers
        // would give 0.
        GetText()->SetText(boarded < 1 || expected < 1 ? "-"
                                                       : Numbers::ToPercentageDisplay(static_cast<float>(boarded) /
                                                                                      static_cast<float>(expected)));
    }
};
REFLECT(BoardingRateDisplay);

class UIPlayerIdText final : public Text2DDisplayWithReactiveProperty<std::string> {
    REFLECTED(UIPlayerIdText, ReactiveComponent);

    Observable<std::string> PropertyToObserve() override { return BackendManager::PlayerBackendId(); }
    void UpdateComponent(const std::string& id) override {
        // No label without an id: the backend has not answered yet.
        GetText()->SetText(id.empty() ? std::string()
                                      : Format("{0}: {1}", Translations::Translate("Menus/Settings/PlayerID"), id));
    }
};
REFLECT(UIPlayerIdText);

void UIAircraftFleetDetail::SetAircraftCount(HaulType haul, int count) {
    // A haul other than these three yields null, and the call then changes nothing.
    const Ref<Text>* text = haul == HaulType::ShortHaul    ? &_shortHaulText
                            : haul == HaulType::MediumHaul ? &_mediumHaulText
                            : haul == HaulType::LongHaul   ? &_longHaulText
                                                           : nullptr;
    if (text) (*text)->SetText(std::to_string(count));
}
REFLECT(UIAircraftFleetDetail, _shortHaulText, _mediumHaulText, _longHaulText);

REFLECT(UIAirlineUnlockRequirement, _description);

// The objective must not be null. It is stored before the subscription is made because Refresh
// reads the stored one, and the last call writes the text without waiting for the progress to
// change.
void UIAirlineUnlockRequirement::Init(const Ptr<AirlineObjective>& objective) {
    _objective = objective;
    _progress = objective->Progress().AsObservable().Subscribe([this](float) { Refresh(); });
    Refresh();
}

void UIAirlineUnlockRequirement::Clear() {
    // The subscription goes before the objective and the text, so that no later progress redraws a
    // cleared label. Refresh also does nothing once the objective is null.
    _progress = {};
    _objective = nullptr;
    _description->SetText("");
}

std::string UIAirlineUnlockRequirement::GetText(const AirlineObjective& objective) {
    const Color color = objective.IsCompleted().Value() ? Colors::OkGreen : Colors::NegativeValue;
    // Only the progress is coloured, not the amount asked. With 3 reached of 10, #VARIABLE in the
    // description becomes 3/10 with the 3 in colour; a description without that placeholder shows
    // no numbers.
    const std::string progress = StringExtensions::ToColored(objective.ProgressToString(), color);
    const std::string value = fmt::format("{0}/{1}", progress, objective.Data().Variable());
    const std::string description = ReplaceAll(objective.Data().Description(""), "#VARIABLE", value);
    return objective.Data().Title() + " - " + description;
}

void UIAirlineUnlockRequirement::Refresh() {
    if (_objective) _description->SetText(GetText(*_objective));
}

}  // namespace paxhaven
