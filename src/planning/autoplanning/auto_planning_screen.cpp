/*
 * Drives the automatic planning screen and the buttons that lead to it. The opener watches
 * contracts, ramps, shown day and clock, and works out which days can be planned; the buttons show
 * that state and explain a refusal. Once the screen is created, the binder sets up the rules
 * checker, slot generator and preview holder in that order. Opening the final preview builds a new
 * placer from the current selection, and confirming it spends a token or pays, writes the flights
 * and leaves the screen. The remaining behaviours handle navigation, the time limit, labels and
 * analytics through the binder.
 */
#include "planning/autoplanning/auto_planning_screen.h"

#include "airport/buildables/airside/buildings.h"
#include "app/config/settings/planning_settings.h"
#include "app/content/game_data_initializer.h"
#include "economy/wallet/consumable.h"
#include "economy/wallet/consumable_manager.h"
#include "economy/wallet/currency_info.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/financial_operation.h"
#include "economy/wallet/financial_operation_id.h"
#include "engine/art/sprite.h"
#include "engine/locale/translations.h"
#include "engine/reactive/combine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/logging/logs.h"
#include "planning/autoplanning/auto_planning_utils.h"
#include "planning/screen/holders/planning_binder.h"
#include "planning/screen/ui_planning.h"
#include "progression/tutorial/funnel_manager.h"
#include "services/analytics/velkor_analytics.h"
#include "simulation/core/game_engine.h"
#include "simulation/core/game_engine_buildable_manager.h"
#include "ui/feedback/messages/micro_message_ui.h"
#include "ui/feedback/popups/generic_popup_models.h"
#include "ui/feedback/redirections/redirection_action.h"
#include "ui/framework/localisation/localized_string.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/window_header.h"
#include "ui/simviews/ui_particle_holder.h"

namespace paxhaven {

REFLECT(UIAutoPlanning, _screen, _holder);
REFLECT(AutoPlanningHeader, _windowHeader, _screenElement);
REFLECT(AutoPlanningNavigationHelper, _finalPreviewElement, _planningElement, METHOD(GoBack), METHOD(Quit));
REFLECT(AutoPlanningBinder, _timeModelVariable, _timelineModelVariable, _signedContracts, _navigation);
REFLECT(AutoPlanningAutoCloser, _timeModelVariable, _navigation, _icon);
REFLECT(AutoPlanningBackButton);
// Optional, so OnClick tests it before executing it.
REFLECT(CloseAutoPlanningAndRedirectButton, OPTIONAL(_redirectionAction));
REFLECT(AutoPlanningDayLabel);
REFLECT(OpenAutoPlanningFinalPreviewButton, _finalPreviewElement, _noSlotKey);
REFLECT(AutoPlanningAnalyticsSender);
REFLECT(MicroMessageInfoByState, State, LocalizationKey, Icon);
REFLECT(MicroMessageByPlanningStateConfig, _entries, _noAdminBuildingKey, _noAdminBuildingIcon);
REFLECT(AutoPlanningOpener, _timeModelVariable, _timelineModelVariable, _signedContracts, _microMessages,
        OPTIONAL(_redirectionParticle));
REFLECT(OpenAutoPlanningButton, _autoPlanningElement);
REFLECT(RedirectToFirstPlanningAvailabilityButton);

namespace {

// Needs the game data initializer and its configuration to be present, as both are dereferenced
// untested.
const AutoPlanningConfig& Config() {
    return *GameDataInitializer::Instance()->GetAutoPlanningConfig();
}

// Keeps the order of the rules, which matters because they are applied in turn. The pointers are
// borrowed from the configuration and must not outlive it.
std::vector<const IRampRule*> Chain(const std::vector<Ref<ARampRule>>& rules) {
    std::vector<const IRampRule*> chain;
    for (const Ref<ARampRule>& rule : rules) chain.push_back(rule.Get());
    return chain;
}

// Without aircraft types the map is empty. The opener then takes the ramps to be full, and the
// previews fall back on their default durations.
std::map<HaulType, TimeSpan> Stays() {
    const auto& types = Config().AircraftTypes();
    return types ? types->StayDurationByHaulType() : std::map<HaulType, TimeSpan>{};
}

bool HasAdministrativeBuilding() {
    return !GameEngine::BuildableManager().All<AdministrativeBuilding>().IsEmpty();
}

// Pads with zeros for the log: 5 March 2024 becomes 2024-03-05.
std::string Day(DateTime date) {
    return fmt::format("{:04}-{:02}-{:02}", date.Year(), date.Month(), date.Day());
}

// Lets a pointer handler answer the taps that a disabled button doesn't pass to OnClick. Without a
// Button component the answer is false.
bool TapWhileDisabled(const Behaviour& button) {
    const Ref<Button> control = button.GetComponent<Button>();
    // Its own flag: the screen may hide the button in the very tap that it answers.
    return control && !control->Interactable();
}

}  // namespace

// The first string is text already translated, the second names the sprite.
void ShowAutoPlanningMicroMessage(const std::pair<std::string, std::string>& message) {
    MicroMessageUI::Instance()->DisplayMessage(message.first, AssetReference<Sprite>(message.second), false);
}

void UIAutoPlanning::OpenActions() {
    // The planning's holders follow the airport only while the planning shows.
    PlanningModelHolder& models = PlanningBinder::Models();
    // The refreshes come before the screen is created, because the binder reads contracts and
    // ramps from these holders in its OnCreate.
    models.Flights().ForceRefresh();
    models.Contracts().ForceRefresh();
    models.Ramps().ForceRefresh();
    // An instance left from an earlier opening goes first, so two copies of the screen and its
    // singleton binder don't coexist.
    if (_instance) DestroyImmediate(_instance);
    _instance = Instantiate(_screen, _holder);
}

void UIAutoPlanning::CloseActions() {
    if (_instance) DestroyImmediate(_instance);
}

// Repeats are dropped before hidden states are filtered out. The other way round, a second showing
// would look like a repeat of the first and the bar would stay.
void AutoPlanningHeader::OnStart() {
    // After the window's own showing, which puts the bar back.
    CombineLatest(_screenElement->IsInStack(), _screenElement->IsVisible())
        .Select([](bool inStack, bool visible) { return inStack && visible; })
        .DistinctUntilChanged()
        .Where([](bool shown) { return shown; })
        .Subscribe([this](bool) { _windowHeader->Enable(false); })
        .AddTo(this);
}

// Steps back one level: an open final preview is closed and the automatic planning stays;
// otherwise the planning window takes over.
void AutoPlanningNavigationHelper::GoBack() {
    if (_finalPreviewElement->IsInStack().Value()) return _finalPreviewElement->Close();
    _planningElement->ReplaceInFlow(ScreenLayer::Window);
}

// Leaves from either level, closing the final preview first if it is open.
void AutoPlanningNavigationHelper::Quit() {
    // Undoes what OpenAutoPlanningButton noted, so the planning no longer has this screen as its
    // previous one.
    UIPlanning::SetPreviousScreenElement({});
    if (_finalPreviewElement->IsInStack().Value()) _finalPreviewElement->Close();
    _planningElement->ReplaceInFlow(ScreenLayer::Window);
}

DateTime AutoPlanningBinder::BufferTime() const {
    return AutoPlanningUtils::GetTimeWithBuffer(_timeModelVariable->Value().value_or(TimeModel{}).Value, Config());
}

// The buffered time is compared, not the present one, since the buffer may cross midnight. If
// 23:50 becomes 00:20, choosing the next day starts at 00:20, while the day after that starts at
// 00:00.
DateTime AutoPlanningBinder::GetStartDate(DateTime selected, DateTime now) const {
    const DateTime buffered = AutoPlanningUtils::GetTimeWithBuffer(now, Config());
    return buffered.Date() == selected.Date() ? buffered : selected.Date();
}

// The checker and the generator must be ready before the preview is initialised, because its
// subscriptions generate slots straight away.
void AutoPlanningBinder::OnCreate() {
    BehaviourSingleton::OnCreate();
    // The singleton base may have ended this object, in which case nothing more is set up.
    if (!IsAlive()) return;
    const std::vector<ContractModel> contracts = _signedContracts->Property().ToList();
    const DateTime now = _timeModelVariable->Value().value_or(TimeModel{}).Value;
    // The day is fixed here for the life of the screen: the one the timeline shows, or today
    // without a timeline.
    _selectedDay = _timelineModelVariable->Value() ? _timelineModelVariable->Value()->CurrentDay.Value : now;
    const DateTime start = GetStartDate(_selectedDay, now);
    _checker = std::make_unique<AutoPlanningRampsChecker>(Chain(Config().OpeningRules()), contracts, start);

    // Read anew whenever the engine walks it.
    const auto planned = [] {
        std::vector<FlightModel> flights;
        for (const Ptr<RampModel>& ramp : PlanningBinder::Models().Ramps().RampModels())
            flights.insert(flights.end(), ramp->Flights.begin(), ramp->Flights.end());
        return flights;
    };
    _generator.Init(_selectedDay, now, Config(), planned, Chain(Config().RampRules()), Config().AircraftTypes().Get(),
                    contracts);

    // The first value is the state at subscription and not a change, so it is skipped; otherwise a
    // closed preview would be cleared before it had ever opened.
    _navigation->AutoPlanningFinalPreviewElement()
        ->IsInStack()
        .DistinctUntilChanged()
        .SkipFirst()
        .Subscribe([this](bool opened) { opened ? FinalPreviewOpened() : FinalPreviewClosed(); })
        .AddTo(this);

    // The airlines come from the planning's current contracts, while the toggles filter the signed
    // contracts, which the function passed below reads anew at each call.
    _preview =
        std::make_unique<AutoPlanningPreviewModelHolder>(PlanningBinder::Models().Contracts().CurrentContractModels());
    _preview->Initialize(
        _generator, Stays(), [variable = _signedContracts] { return variable->Property().ToList(); }, *_checker,
        PlanningBinder::Models().Ramps().RampModels());

    // Until one has gone through: after a failed payment the player may try again.
    _final->ApplyRequested()
        .Where([this] { return !_applied; })
        .Subscribe([this] { _applied = ApplyAutoPlanningResults(); })
        .AddTo(this);
}

// The tests matter because OnCreate may have stopped early. The preview is disposed while the
// generator, a member of this object, still exists.
void AutoPlanningBinder::OnDestroy() {
    if (_placer) _placer->Dispose();
    if (_preview) _preview->Dispose();
    _preview.reset();
    _final.reset();
}

// Builds a new placer at each opening, since the selection may have changed in between, and
// disposes of the one before it.
void AutoPlanningBinder::FinalPreviewOpened() {
    if (_placer) _placer->Dispose();
    // Borrowed pointers, in the configured order; the configuration keeps the rules alive.
    std::vector<const ISortRule<ContractModel>*> rules;
    for (const auto& rule : Config().ContractSortRules()) rules.push_back(rule.Get());
    const TimeSpan interval = TimeSpan::FromMinutes(AutoPlanningPlayerPrefUtils::FlightOffsetPlayerPref().Value());
    _placer = Make<EnginePlacerComplete>(_preview->ResultsFromEnginePlacerSimple(), _preview->RampsSelected().ToList(),
                                         _preview->ContractsFilteredByAirline(), rules, Stays(),
                                         _preview->SelectedContractType(), Config().IsRegularFirst(), interval);
    // The context is filled by position: flights, configuration, total ramps, then selected ramps.
    _final->CreatesModels(_placer, {&PlanningBinder::Models().Flights(), &Config(),
                                    static_cast<int>(PlanningBinder::Models().Ramps().RampModels().size()),
                                    _preview->RampsSelected().Count()});
}

// Also runs when Quit closes the preview after a successful run. By then the result holds its own
// copy of the flights.
void AutoPlanningBinder::FinalPreviewClosed() {
    if (_placer) _placer->Dispose();
    _final->Clear();
}

// Returns true once the flights are written, which blocks later requests. A false return has
// written nothing and leaves the request open.
bool AutoPlanningBinder::ApplyAutoPlanningResults() {
    const int price = _final->Price();
    // A held token goes before currency, in line with the price of 0 that the final figures show
    // in that case.
    if (ConsumableManager::GetAmount(ConsumableType::AutoPlanningToken) >= 1) {
        ConsumeFree();
    } else if (!TryPay(price)) {
        return false;
    }
    PlanningModelHolder& models = PlanningBinder::Models();
    // Copies the flights now, because Quit below closes the final preview and so clears the
    // holder's list.
    auto result = Make<AutoPlanningResult>(_final->FlightsByRampUIDToBePlaced(),
                                           _timelineModelVariable->Value().value_or(TimelineModel{}),
                                           models.Contracts(), models.Ramps());
    // Handed over before the flights are written, so the planning already has the result when its
    // ramps change.
    PlanningBinder::Instance()->SetAutoPlanningResult(result);
    result->ApplyToPlanning();
    // Comes after the token is spent, so the refreshed count is right, and before Quit starts to
    // close the screen.
    _final->AutoPlanningValidated();
    _navigation->Quit();
    return true;
}

void AutoPlanningBinder::ConsumeFree() {
    ConsumableManager::Consume(ConsumableType::AutoPlanningToken, 1, ConsumableTransactionContext::AutoPlanning);
}

bool AutoPlanningBinder::TryPay(int price) {
    const Ref<CurrencyInfo> currency = CurrencyManager::GetInfo(Config().GetCurrencyType());
    FinancialOperation operation(FinancialOperationId::AutoPlanning, currency, price,
                                 FinancialOperationCategory::AutoPlanning, true);
    // The plural is made by adding an s to the currency name, so Coin becomes Coins. Without
    // currency information the name is empty and just the s remains.
    const std::string message = LocalizedString::FromKey("GenericFeedback/NotEnoughCurrency/Currencies")
                                    .Replace("#VARIABLES", (currency ? currency->Name() : std::string()) + "s")
                                    .ToString();
    return CurrencyManager::Pay(operation, message, true);
}

void AutoPlanningBackButton::OnClick() {
    if (const Ref<AutoPlanningBinder>& binder = AutoPlanningBinder::Instance()) binder->NavigationHelper()->GoBack();
}

// Leaves first and redirects second, so the redirection starts from the planning window. The
// redirection runs even if no binder exists.
void CloseAutoPlanningAndRedirectButton::OnClick() {
    if (const Ref<AutoPlanningBinder>& binder = AutoPlanningBinder::Instance()) binder->NavigationHelper()->Quit();
    if (_redirectionAction) _redirectionAction->Execute();
}

// Joins the translated weekday and the day of the month: in English, 5 March 2024 reads Tuesday 5.
// It is set once, as the selected day doesn't change while the screen is open.
void AutoPlanningDayLabel::OnStart() {
    const Ref<AutoPlanningBinder>& binder = AutoPlanningBinder::Instance();
    if (!binder) return;
    const DateTime day = binder->SelectedDay();
    const std::string weekday = Translations::Translate("WeekDays/" + ToString(day.GetDayOfWeek()));
    GetComponent<Text>()->SetText(fmt::format("{} {}", weekday, day.Day()));
}

// The deadline is the buffered time taken at the start. If that is 10:30, the screen closes at the
// first clock value from 10:30 on, unless a funnel is in progress.
void AutoPlanningAutoCloser::OnStart() {
    const Ref<AutoPlanningBinder> binder = AutoPlanningBinder::Instance();
    if (!binder) return;
    const DateTime deadline = binder->BufferTime();
    // Times are compared by whole minutes, so 10:30:05 and 10:30:50 count as one value and the
    // chain isn't run for each tick.
    const auto reached = _timeModelVariable->Property()
                             .Where([](const std::optional<TimeModel>& now) { return now.has_value(); })
                             .Select([](const std::optional<TimeModel>& now) { return now->Value; })
                             .DistinctUntilChanged([](DateTime now) { return now.Ticks() / TimeSpan::kTicksPerMinute; })
                             .Where([deadline](DateTime now) { return now >= deadline; });
    // Without a funnel manager a constant false stands in, since CombineLatest emits nothing until
    // both sources have a value.
    const auto funnel = FunnelManager::Instance() ? FunnelManager::Instance()->AFunnelIsInProgress().AsObservable()
                                                  : Observable<bool>::Return(false);
    // A deadline reached during a funnel isn't lost: when the funnel ends, the pair is examined
    // again and the screen closes. Taking one value keeps the popup from coming back each minute.
    CombineLatest(reached, funnel)
        .Where([](DateTime, bool inFunnel) { return !inFunnel; })
        .Take(1)
        .Subscribe([navigation = _navigation, icon = _icon] {
            // The handler captures the navigation and the icon instead of this, because quitting
            // may destroy the component before the popup is built.
            navigation->Quit();
            GenericPopupScriptablesCollection::Instance()->BlockingPopup()->SetValue(Make<GenericBlockingPopupModel>(
                Translations::Translate("Menus/AutoPlanning/TimeExceeded_Title"),
                Translations::Translate("Menus/AutoPlanning/Menus/TimeExceeded_Desc"),
                Translations::Translate("BaseTranslation/Ok"),
                [] { GenericPopupScriptablesCollection::Instance()->BlockingPopup()->Close(); }, icon, true));
        })
        .AddTo(this);
}

// The funnel state is combined in so that the button is brought up to date when a funnel ends, and
// not just at the next edit.
void OpenAutoPlanningFinalPreviewButton::OnStart() {
    const Ref<AutoPlanningBinder> binder = AutoPlanningBinder::Instance();
    const auto funnel = FunnelManager::Instance() ? FunnelManager::Instance()->AFunnelIsInProgress().AsObservable()
                                                  : Observable<bool>::Return(false);
    CombineLatest(binder->PreviewModelHolder().AnyChangeForPreview(), funnel)
        .Subscribe([this, binder](Unit, bool inFunnel) {
            // During a funnel the button is left as it is, whatever the slots say.
            if (inFunnel) return;
            GetButton()->SetInteractable(!binder->PreviewModelHolder().AvailableSlots().IsEmpty());
        })
        .AddTo(this);
}

void OpenAutoPlanningFinalPreviewButton::OnClick() {
    _finalPreviewElement->Open(ScreenLayer::Popup);
}

// Explains why the button is disabled. With no key configured the tap stays silent.
void OpenAutoPlanningFinalPreviewButton::OnPointerClick(PointerEvent&) {
    if (TapWhileDisabled(*this) && !_noSlotKey.empty())
        MicroMessageUI::Instance()->DisplayMessage(Translations::Translate(_noSlotKey),
                                                   AssetReference<Sprite>("SP_Icon_AutoPlanningWheel"), false);
}

void AutoPlanningAnalyticsSender::OnStart() {
    AutoPlanningFinalModelHolder& final = AutoPlanningBinder::Instance()->FinalModelHolder();
    // Ready turns true at the end of CreatesModels, so the figures are complete, and it does so
    // again at each opening, as closing resets it.
    final.Ready()
        .Where([](bool ready) { return ready; })
        .Subscribe([&final] {
            if (final.FinalInfos()) VelkorAnalytics::LogEvent(AutoPlanningPreviewOpenEvent(*final.FinalInfos()));
        })
        .AddTo(this);
    // The figures are those of the preview, with the token count refreshed after payment.
    final.Validated()
        .Subscribe([&final] {
            if (final.FinalInfos()) VelkorAnalytics::LogEvent(AutoPlanningValidatedEvent(*final.FinalInfos()));
        })
        .AddTo(this);
}

// Entries without a key are passed over, so an empty later entry doesn't displace a filled earlier
// one. Without a match the result is empty and the callers log it.
std::optional<std::pair<std::string, std::string>> MicroMessageByPlanningStateConfig::TryGet(
    PlanningWithSignedContractsState state) const {
    std::optional<std::pair<std::string, std::string>> found;
    // A later entry for the same state takes the place of an earlier one.
    for (const MicroMessageInfoByState& entry : _entries) {
        if (entry.State == state && !entry.LocalizationKey.empty())
            found = std::pair(Translations::Translate(entry.LocalizationKey), entry.Icon);
    }
    return found;
}

std::pair<std::string, std::string> MicroMessageByPlanningStateConfig::GetNoAdminBuildingMicroMessageInfos() const {
    return {Translations::Translate(_noAdminBuildingKey), _noAdminBuildingIcon};
}

// Several sources may fire in one frame, so the recount waits for the end of the frame and runs
// once for them all.
void AutoPlanningOpener::OnEnable() {
    // Steps below 2 are taken as 1 further down, so 0 or a negative setting still gives a valid
    // interval, while 15 stays 15.
    const int step = Config().StepSizeInMinutes();
    Merge(_signedContracts->Property().ObserveCountChanged().DistinctUntilChanged().AsUnit(),
          PlanningBinder::Models().Ramps().RampUpdated(),
          ObserveTimeline(*_timelineModelVariable)
              .Select([](const TimelineModel& timeline) { return timeline.CurrentDay.Value.Date(); })
              .DistinctUntilChanged()
              .AsUnit(),
          ObserveTimeStepChange(*_timeModelVariable, step < 2 ? 1 : step).AsUnit())
        .ThrottleToEndOfFrame()
        .Subscribe([this] { UpdatePlanningAvailability(); })
        .AddToOnDisable(this);
}

// Publishes what the two buttons follow. Without dates, TryGetAvailableDates has already put the
// reason into the state, so it isn't set here.
void AutoPlanningOpener::UpdatePlanningAvailability() {
    const std::optional<std::vector<DateTime>> dates = TryGetAvailableDates();
    if (!dates) {
        _availableDates.clear();
        _canOpenOnSelectedDate.SetValue(false);
        _shouldRedirect.SetValue(false);
        return;
    }
    const bool hasAdmin = HasAdministrativeBuilding();
    const auto& timeline = _timelineModelVariable->Value();
    // Without a timeline there is no day to compare with, so the values published earlier stay.
    if (!timeline) return;
    const DateTime selected = timeline->CurrentDay.Value.Date();
    // Compared by date, because the first candidate carries a time of day.
    const bool selectedAvailable = std::ranges::any_of(*dates, [&](DateTime date) { return date.Date() == selected; });
    _availableDates = *dates;
    _canOpenOnSelectedDate.SetValue(selectedAvailable && hasAdmin);
    // The list is not empty at this point. With Wednesday shown and Monday free as well, both
    // flags can be true: Wednesday can be opened and the redirection leads to Monday.
    _shouldRedirect.SetValue(_availableDates.front().Date() != selected);
    _state = selectedAvailable ? PlanningWithSignedContractsState::CanPlanToday
                               : PlanningWithSignedContractsState::CanPlanOnAnotherDay;
}

// Goes from the cheapest test to the dearest, and each failure leaves its own reason in the state.
// A returned list has at least one date, which the caller relies on.
std::optional<std::vector<DateTime>> AutoPlanningOpener::TryGetAvailableDates() {
    const std::vector<ContractModel> contracts = _signedContracts->Property().ToList();
    if (contracts.empty()) {
        _state = PlanningWithSignedContractsState::NoContractSigned;
        return std::nullopt;
    }
    const DateTime now = _timeModelVariable->Value().value_or(TimeModel{}).Value;
    const DateTime start = AutoPlanningUtils::GetTimeWithBuffer(now, Config());
    const RampModelList& ramps = PlanningBinder::Models().Ramps().RampModels();
    const std::map<HaulType, TimeSpan> stays = Stays();
    // A ramp whose haul has no stay counts as full. With no ramps at all the test is also true, so
    // the planning is reported full.
    const bool allFull = std::ranges::all_of(ramps, [&](const Ptr<RampModel>& ramp) {
        const auto stay = stays.find(ramp->Haul);
        return stay == stays.end() || ramp->IsFullUntilTheEndOfNextWeek(start, stay->second, {});
    });
    if (allFull) {
        _state = PlanningWithSignedContractsState::PlanningFull;
        return std::nullopt;
    }
    std::vector<DateTime> dates;
    // The Sunday of next week: a start on Wednesday 6 March 2024 has its Monday on the 4th, and 13
    // days later is the 17th.
    const DateTime last = AutoPlanningUtils::MondayOf(start).AddDays(13);
    for (DateTime day = start.Date(); day <= last; day = day.AddDays(1)) {
        // The first day begins at the buffered time, since its earlier hours can't be planned; the
        // later days begin at midnight.
        const DateTime candidate = day == start.Date() ? start : day;
        if (HasAvailableSlotsAtThisDate(candidate, ramps, contracts)) dates.push_back(candidate);
    }
    if (dates.empty()) {
        // Kept apart from the full planning above: here a ramp has room, but the opening rules
        // refuse all days for the signed contracts.
        _state = PlanningWithSignedContractsState::PlanningFullForCurrentContracts;
        return std::nullopt;
    }
    return dates;
}

// Each rule narrows the list left by the one before it, and the day is available if a ramp
// survives. Without rules, having a ramp is enough.
bool AutoPlanningOpener::HasAvailableSlotsAtThisDate(DateTime start, const RampModelList& ramps,
                                                     const std::vector<ContractModel>& contracts) const {
    RampModelList working = ramps;
    if (Config().OpeningRules().empty()) Logs::AutoPlanning.Warning().Write("No Opening rules set");
    for (const Ref<ARampRule>& rule : Config().OpeningRules()) {
        working = rule->ApplyRule({start, working, contracts});
        if (working.empty()) return false;
    }
    return !working.empty();
}

// The missing building is tested before the state, because the state doesn't cover it: it may say
// that today can be planned while the button is disabled.
std::optional<std::pair<std::string, std::string>> AutoPlanningOpener::GetCantOpenAutoPlanningMicroMessageInfo() const {
    if (_canOpenOnSelectedDate.Value()) return std::nullopt;
    if (!HasAdministrativeBuilding()) return _microMessages->GetNoAdminBuildingMicroMessageInfos();
    if (auto message = _microMessages->TryGet(_state)) return message;
    Logs::AutoPlanning.Error().Write("Missing micro-message config for state {}", ToString(_state));
    return std::nullopt;
}

// Covers the two reasons for a disabled redirection: no day is available, or the shown day is
// already the first one.
std::optional<std::pair<std::string, std::string>> AutoPlanningOpener::GetCantRedirectMicroMessageInfo() const {
    if (_shouldRedirect.Value()) return std::nullopt;
    if (auto message = _microMessages->TryGet(_state)) return message;
    Logs::AutoPlanning.Error().Write("Missing micro-message config for state {}", ToString(_state));
    return std::nullopt;
}

// Limited to the case where redirecting helps, that is when another day has room and the shown one
// doesn't.
void AutoPlanningOpener::HighlightRedirectionButtonIfNecessary() const {
    if (_state == PlanningWithSignedContractsState::CanPlanOnAnotherDay && _redirectionParticle)
        _redirectionParticle->PlayParticle();
}

// Moves the timeline to the week of the first available day if it isn't shown, then selects that
// day through its callback.
void AutoPlanningOpener::Redirect() const {
    if (_availableDates.empty()) return;
    const DateTime target = _availableDates.front().Date();
    const auto timeline = _timelineModelVariable->Value();
    // Nothing to do if the day is already shown, and without days there is no range to compare the
    // target with.
    if (!timeline || timeline->CurrentDay.Value.Date() == target || timeline->AllDays.empty()) return;
    const DateTime firstShown = timeline->AllDays.front().Value.Date();
    const DateTime lastShown = timeline->AllDays.back().Value.Date();
    const DateTime today = _timeModelVariable->Value().value_or(TimeModel{}).Value.Date();
    const DateTime end = AutoPlanningUtils::MondayOf(today).AddDays(13);
    // Accepts today up to the Sunday of next week. The dates were worked out earlier, so one of
    // them may have passed since.
    if (target < today || target > end) {
        Logs::AutoPlanning.Error().Write("[Redirect] Target {} beyond available days boundaries. Start: {} End: {}.",
                                         Day(target), Day(today), Day(end));
        return;
    }
    // Moves one step, backward if the target lies before the shown days and forward if it lies
    // after them.
    if (target < firstShown && timeline->PreviousWeekCallback) {
        const Action previous = timeline->PreviousWeekCallback;
        previous();
    } else if (target > lastShown && timeline->NextWeekCallback) {
        const Action next = timeline->NextWeekCallback;
        next();
    }
    // The week was built again: read it anew, and hold the callback, whose list empties while it runs.
    const auto week = _timelineModelVariable->Value();
    if (!week) return;
    for (const DayModel& day : week->AllDays) {
        // If the target isn't among the days, or has no callback, the loop ends without a
        // selection.
        if (day.Value.Date() != target || !day.SelectCallback) continue;
        const Action select = day.SelectCallback;
        return select();
    }
}

void OpenAutoPlanningButton::OnStart() {
    AutoPlanningOpener::Instance()
        ->CanOpenOnSelectedDate()
        .Subscribe([this](bool canOpen) { GetButton()->SetInteractable(canOpen); })
        .AddTo(this);
}

// Notes this screen as the planning's previous one; Quit clears the note again.
void OpenAutoPlanningButton::OnClick() {
    _autoPlanningElement->ReplaceInFlow(ScreenLayer::Window);
    UIPlanning::SetPreviousScreenElement(_autoPlanningElement);
}

// Taps on an enabled button belong to OnClick. A disabled one points to the redirection where that
// helps, then gives the reason.
void OpenAutoPlanningButton::OnPointerClick(PointerEvent&) {
    if (!TapWhileDisabled(*this)) return;
    const AutoPlanningOpener& opener = *AutoPlanningOpener::Instance();
    opener.HighlightRedirectionButtonIfNecessary();
    if (const auto message = opener.GetCantOpenAutoPlanningMicroMessageInfo()) ShowAutoPlanningMicroMessage(*message);
}

void RedirectToFirstPlanningAvailabilityButton::OnStart() {
    AutoPlanningOpener::Instance()
        ->ShouldRedirectToFirstAvailableDate()
        .Subscribe([this](bool redirect) { GetButton()->SetInteractable(redirect); })
        .AddTo(this);
}

void RedirectToFirstPlanningAvailabilityButton::OnClick() {
    AutoPlanningOpener::Instance()->Redirect();
}

// Gives the reason alone, without the particle that the opening button plays.
void RedirectToFirstPlanningAvailabilityButton::OnPointerClick(PointerEvent&) {
    if (!TapWhileDisabled(*this)) return;
    if (const auto message = AutoPlanningOpener::Instance()->GetCantRedirectMicroMessageInfo())
        ShowAutoPlanningMicroMessage(*message);
}

}  // namespace paxhaven
