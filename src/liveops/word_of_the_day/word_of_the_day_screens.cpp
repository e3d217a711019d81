/*
 * Shows the word of the day in a popup, one tab per page, turned by timer or tap. The displayer
 * waits for the parser's flag, puts the pages meant for the current airport in a view list and
 * creates the popup, whose controller builds the tabs and owns the current index. The gauge
 * controller follows that index; when a page's time is up it asks the controller for the next
 * page, and the new index starts the next gauge. When the popup goes, its pages leave the shared
 * list. The homepage's button reloads the pages and runs the same displayer.
 */
#include "liveops/word_of_the_day/word_of_the_day_screens.h"

#include "app/config/airport_data.h"
#include "app/startup/airport.h"
#include "app/startup/in_game_loading.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/ui/user_interface_utils.h"
#include "foundation/logging/logs.h"
#include "liveops/word_of_the_day/word_of_the_day_loader.h"
#include "liveops/word_of_the_day/word_of_the_day_tracking.h"
#include "services/backend/player_segments.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/framework/pages/lumeo_json.h"
#include "ui/shell/screen_layer.h"
#include "ui/shell/ui_manager.h"

namespace paxhaven {

REFLECT(WordOfTheDayDisplayer, _dataParsedData, _dataList, _viewList, _wordOfTheDayTemplate, _parent);
REFLECT(WordOfTheDayController, _data, _instantiator, _shownTracking);
REFLECT(GaugeView, _gauge);
REFLECT(GaugeGrid, _model);
REFLECT(WordOfTheDayGaugeController, _gaugeGrid, _data);
REFLECT(WordOfTheDayPauseEventTrigger, OPTIONAL(MaxShortReleaseDuration));
REFLECT(WordOfTheDayPointerRestTrigger, _gaugeController);
REFLECT(WordOfTheDayPauseNextTabEventTrigger);
REFLECT(WordOfTheDayPausePreviousTabEventTrigger);
REFLECT(WordOfTheDayNextTabButton, OPTIONAL(_closeAtTheEnd));
REFLECT(WordOfTheDayPreviousTabButton);
REFLECT(WordOfTheDayDestroyOnSinglePage);
REFLECT(WordOfTheDayDisableButtonOnFirstPage, _button);
REFLECT(WordOfTheDayDisableOnLastPage, _button);
REFLECT(WordOfTheDayCanvasHandler);
REFLECT(WordOfTheDayScreenElementHandler, _element, _data, _view);
REFLECT(OpenWordOfTheDayButton, _playerSegments, OPTIONAL(_maxDisplayed), _button);

// The popup.

Observable<bool> WordOfTheDayDisplayer::Run(WordOfTheDayShownContext context) {
    // The airport is read only once the parser has raised its flag, so the pages are chosen for
    // where the player is at that moment and not at the call.
    return Observable<bool>(_dataParsedData->Property()).WhereTrueOnce().SelectMany([this, context] {
        return DisplayWordOfTheDay(context);
    });
}

Observable<bool> WordOfTheDayDisplayer::DisplayWordOfTheDay(WordOfTheDayShownContext context) {
    const Ref<AirportData> airport = Airport::Current();
    SetupViewList(airport ? airport->Id() : std::string());
    // With no page for this airport the caller gets a single false and no popup is made; otherwise
    // it follows the running state, which the controller switches on in OnStart and off in Close.
    if (!CanBeDisplayed()) return Observable<bool>::Return(false);
    CreateWordOfDay(context);
    return _isRunning;
}

bool WordOfTheDayDisplayer::IsAirportIdValid(const std::string& pageAirportId, const std::string& gameAirportId) {
    return pageAirportId.empty() || pageAirportId == gameAirportId;
}

bool WordOfTheDayDisplayer::ShowsAt(WordOfTheDayParsingData& page, const std::string& airportId) {
    // A page whose rules hold no payload at all is meant for no airport.
    if (!page.DisplayRules() || !page.DisplayRules()->Payload) return false;
    const auto& payload = *page.DisplayRules()->Payload;
    const auto entry = payload.find(std::string(lumeo::TarmaciaConstants::AirportId));
    // A payload without an airport entry counts as an empty id, which fits everywhere; an entry
    // fits its own airport alone, by exact match.
    return IsAirportIdValid(entry == payload.end() ? std::string() : entry->second, airportId);
}

bool WordOfTheDayDisplayer::HasPagesFor(const std::string& airportId) const {
    if (!_dataParsedData->Value()) return false;
    return std::ranges::any_of(_dataList->Value(), [&airportId](const Ptr<WordOfTheDayParsingData>& page) {
        return page && ShowsAt(*page, airportId);
    });
}

void WordOfTheDayDisplayer::SetupViewList(const std::string& airportId) {
    WordOfTheDayList view;
    for (const Ptr<WordOfTheDayParsingData>& page : _dataList->Value()) {
        if (page && ShowsAt(*page, airportId)) view.push_back(page);
    }
    _viewList->SetValue(std::move(view));
    // The view list is a shared variable and may hold something before this displayer fills it;
    // the flag keeps CanBeDisplayed false until then.
    _viewListSet = true;
}

bool WordOfTheDayDisplayer::CanBeDisplayed() const {
    return _viewListSet && !_viewList->Value().empty();
}

void WordOfTheDayDisplayer::CreateWordOfDay(WordOfTheDayShownContext context) {
    const Ref<WordOfTheDayController> popup = Instantiate();
    // The source must be set before Init, which already reports the first page as shown.
    popup->ShownTracking()->SetSource(context);
    popup->Init();
}

Ref<WordOfTheDayController> WordOfTheDayDisplayer::Instantiate() {
    return paxhaven::Instantiate(_wordOfTheDayTemplate, _parent.Get());
}

void WordOfTheDayController::OnStart() {
    if (const Ref<WordOfTheDayDisplayer>& displayer = WordOfTheDayDisplayer::Instance()) displayer->StartRunning();
}

void WordOfTheDayController::Init() {
    for (const Ref<SceneObject>& tab : _tabs) {
        if (tab) DestroyImmediate(tab.Get());
    }
    _tabs.clear();
    _currentTabIndex.SetValue(0);
    ConstructContents();
}

void WordOfTheDayController::ConstructContents() {
    const WordOfTheDayList& pages = _data->Value();
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const Ptr<lumeo::UIItemJsonField>& root = pages[index]->Root();
        // A page without a root still adds an empty tab, so that a tab's index stays its page's
        // index; ShowTab and PictureOnItsWay skip such a gap.
        const Ref<SceneObject> tab = root ? _instantiator->ConstructScreen(*root) : Ref<SceneObject>();
        if (tab) tab->SetActive(index == 0);
        _tabs.push_back(tab);
    }
    if (!pages.empty()) _shownTracking->TrackPageShown(*pages[0], WordOfTheDayFromAction::First);
}

bool WordOfTheDayController::PictureOnItsWay(int index) const {
    if (index < 0 || index >= std::ssize(_tabs) || !_tabs[index]) return false;
    return std::ranges::any_of(_tabs[index]->GetComponentsInChildren<ImageView>(Inactive::Include),
                               [](const Ref<ImageView>& picture) { return picture->PictureOnItsWay(); });
}

void WordOfTheDayController::ShowTab(int index, bool shown) {
    if (index >= 0 && index < std::ssize(_tabs) && _tabs[index]) _tabs[index]->SetActive(shown);
}

// Only a timed turn sets the moment, so a turn by hand never counts. The clock is unscaled and
// keeps running when game time is slowed or stopped.
bool WordOfTheDayController::JustTurned() const {
    return _timedTurnAt && Time::UnscaledNow() - *_timedTurnAt < kTapAfterTurnSeconds;
}

// Finds what a tap was aimed at when the timer turned the page just before it: the player still
// saw the page before, so a button there that overlaps the tapped one supplies the action. Null
// means there is no such action, also when the turn is not recent or the first page is current.
// The result belongs to a button of the popup and must not be kept beyond it.
const lumeo::IAction* WordOfTheDayController::ActionMeantFor(const ActionButton& button) const {
    const int current = CurrentTabIndex().Value();
    if (!JustTurned() || current < 1 || current >= std::ssize(_tabs) || !_tabs[current] || !_tabs[current - 1]) {
        return nullptr;
    }
    const auto place = [](const Ref<SceneObject>& tab) {
        // Inactive buttons are included because the page just left has been hidden.
        return tab->GetComponentsInChildren<ActionButton>(Inactive::Include);
    };
    const std::vector<Ref<ActionButton>> tapped = place(_tabs[current]);
    const std::vector<Ref<ActionButton>> left = place(_tabs[current - 1]);
    const auto found =
        std::ranges::find_if(tapped, [&](const Ref<ActionButton>& each) { return each.Get() == &button; });
    if (found == tapped.end()) return nullptr;
    const RectTransform* spot = button.GetSceneObject().GetComponent<RectTransform>().Get();
    for (const Ref<ActionButton>& each : left) {
        const RectTransform* there = each->GetSceneObject().GetComponent<RectTransform>().Get();
        if (spot && there && each->Action() && there->WorldRect().Overlaps(spot->WorldRect()))
            return each->Action().get();
    }
    return nullptr;
}

void WordOfTheDayController::OnNextTab(bool closeAtTheEnd, bool fromUserAction) {
    // A tap meant for the page that has just turned by itself would skip the new one unseen, so it
    // is dropped. If the timer goes from index 1 to 2 and a tap follows at once, index 2 stays.
    if (fromUserAction && JustTurned()) return;
    const int next = CurrentTabIndex().Value() + 1;
    // With 3 pages, index 1 moves to 2; from 2 the next would be 3, so the last page stays or, if
    // the caller asks for it, the popup closes.
    if (next < PageCount()) {
        if (!fromUserAction) _timedTurnAt = Time::UnscaledNow();
        ShowTab(CurrentTabIndex().Value(), false);
        ShowTab(next, true);
        _currentTabIndex.SetValue(next);
        _shownTracking->TrackPageShown(*_data->Value()[next], fromUserAction ? WordOfTheDayFromAction::NextButton
                                                                             : WordOfTheDayFromAction::EndTime);
    } else if (closeAtTheEnd) {
        Close();
    }
}

void WordOfTheDayController::OnPreviousTab() {
    // Right after a page's timer moved on, the player still sees the page it left: back is the one before that. The
    // turn is then spent, and a tap that follows counts from the page this one brings.
    const bool justTurned = _timedTurnAt && Time::UnscaledNow() - *_timedTurnAt < kTapAfterTurnSeconds;
    _timedTurnAt.reset();
    const int current = CurrentTabIndex().Value();
    // At index 3, a recent timed turn from 2 leads back to 1, and otherwise to 2; at index 1 both
    // end at 0.
    const int previous = std::max(0, current - (justTurned ? 2 : 1));
    // The two are equal only on the first page. The forced notification makes the gauge controller
    // start that page again although the index stays 0, and no page view is tracked.
    if (previous == current) return _currentTabIndex.SetValueAndForceNotify(0);
    ShowTab(current, false);
    ShowTab(previous, true);
    _shownTracking->TrackPageShown(*_data->Value()[previous], WordOfTheDayFromAction::NextButton);
    _currentTabIndex.SetValueAndForceNotify(previous);
}

void WordOfTheDayController::Close() {
    if (const Ref<WordOfTheDayDisplayer>& displayer = WordOfTheDayDisplayer::Instance()) displayer->StopRunning();
    DestroyImmediate(&GetSceneObject());
}

// The gauges.

Observable<float> NormalizedTimer::NormalizedCumulativeTimeObservable(float duration, float startingTime) {
    _paused = false;
    return Observable<float>::Defer([this, duration, startingTime] {
        // Made within the deferral, so each subscription sums on its own from the starting time.
        // Frames that do not count are filtered out before the addition, so a paused gauge resumes
        // where it stood.
        auto sum = Make<float>(startingTime / duration);
        return EveryUpdate()
            .Where([this](const Unit&) { return Counts(); })
            .Select([sum, duration](const Unit&) { return *sum += Time::UnscaledDeltaTime() / duration; })
            .StartWith(*sum);
    });
}

Observable<float> NormalizedTimer::IntervalDeltaTimeObservable(float duration) {
    return EveryUpdate().Where([this](const Unit&) { return Counts(); }).Select([duration](const Unit&) {
        return Time::UnscaledDeltaTime() / duration;
    });
}

void GaugeView::SetGaugeFill(float fraction) {
    _gauge->SetFillAmount(fraction);
}

float GaugeView::Fill() const {
    return _gauge->FillAmount();
}

std::vector<Ref<GaugeView>> GaugeGrid::CreateGauges(int count) {
    std::vector<Ref<GaugeView>> gauges;
    for (int index = 0; index < count; ++index) gauges.push_back(InstantiateGauge());
    return gauges;
}

Ref<GaugeView> GaugeGrid::InstantiateGauge() {
    const Ref<GaugeView> gauge = paxhaven::Instantiate(_model, &GetSceneObject());
    gauge->GetSceneObject().SetActive(true);
    return gauge;
}

void GaugeGrid::SetVisible(bool visible) {
    GetSceneObject().SetActive(visible);
}

void WordOfTheDayGaugeController::OnCreate() {
    _dataHolder = GetComponentInParent<WordOfTheDayController>();
    // The gauges must exist before the subscription below, whose handler indexes them. They are
    // made once, for the page count at this moment; a single page gets none and hides the grid.
    if (_dataHolder->PageCount() > 1) {
        _gaugeViewList = _gaugeGrid->CreateGauges(_dataHolder->PageCount());
    } else {
        _gaugeGrid->SetVisible(false);
    }
    Observable<int>(_dataHolder->CurrentTabIndex())
        .Where([](int index) { return index >= 0; })
        .Subscribe([this](int index) { StartDisplayTab(index); })
        .AddTo(this);
}

void WordOfTheDayGaugeController::StartDisplayTab(int index) {
    SetSeen(*_data->Value()[index]);
    // Drops the timer of the page left, which would otherwise keep filling its gauge and turn a
    // second time. A single page is marked seen like any other but gets no timer, so it never
    // turns by itself.
    _disposables.clear();
    if (_dataHolder->PageCount() > 1) StartGaugeViews(index);
}

void WordOfTheDayGaugeController::SetSeen(WordOfTheDayParsingData& page) {
    const Ptr<lumeo::DisplayRulesJsonField>& rules = page.DisplayRules();
    // Persistent pages get their own mark and a count of the times shown, and not the plain seen
    // mark.
    if (!rules || !rules->Persistent) return WordOfDayPlayerPrefSeen::SetSeen(page.Id);
    WordOfDayPlayerPrefSeen::IncreasePersistentCountSeen(page.Id);
    WordOfDayPlayerPrefSeen::SetPersistentSeen(page.Id);
}

void WordOfTheDayGaugeController::StartGaugeViews(int index) {
    WordOfTheDayParsingData& page = *_data->Value()[index];
    const Ptr<lumeo::PageFieldJsonField>& settings = page.Page();
    // Without a gauge there is no timer either: such a page stays until the player turns it.
    if (settings && settings->ForceHideGauge) return _gaugeGrid->SetVisible(false);
    _gaugeGrid->SetVisible(true);
    // Those before the page full and those after it empty, also after a tap that went back by two.
    for (int other = 0; other < std::ssize(_gaugeViewList); ++other) {
        if (other != index) _gaugeViewList[other]->SetGaugeFill(other < index ? 1 : 0);
    }
    const float duration = settings ? settings->Duration : 0;
    if (duration > 0) {
        // A page turns on its own only after it has been seen whole for its time: that counts from the first frame
        // the window has drawn it with its pictures, however late they come on a busy machine. The frame that finds
        // them in and the one that brings the page on screen went on building and drawing it, and a long one would
        // eat the page's time before anyone saw it. A picture that fails holds it no longer.
        _normalizedTimer.HoldWhile([this, index, complete = std::optional<std::int64_t>()]() mutable {
            constexpr std::int64_t kFramesToShow = 2;
            // Once found complete, the page is not held again. If that happens on frame 100,
            // frames 100 and 101 are still held and time counts from 102.
            if (!complete && !_dataHolder->PictureOnItsWay(index)) complete = Time::FrameCount();
            return !complete || Time::FrameCount() - *complete < kFramesToShow;
        });
        _disposables.push_back(
            _normalizedTimer.NormalizedCumulativeTimeObservable(duration, 0).Subscribe([this, index](float fraction) {
                ActualizeGaugeFill(index, fraction);
            }));
    } else {
        // No duration means no timed turn: the gauge looks full, yet stays under the 1 at which
        // ActualizeGaugeFill would turn the page.
        ActualizeGaugeFill(index, 0.999F);
    }
}

void WordOfTheDayGaugeController::ActualizeGaugeFill(int index, float fraction) {
    // A full gauge turns the page without closing at the end, so on the last page the calls go on
    // and change nothing. The gauge left behind is filled by the next StartGaugeViews.
    if (fraction >= 1) return _dataHolder->OnNextTab(false, false);
    _gaugeViewList[index]->SetGaugeFill(fraction);
}

// Taps and buttons.

void WordOfTheDayPauseEventTrigger::OnCreate() {
    _gaugeController = GetComponentInParent<WordOfTheDayGaugeController>();
}

void WordOfTheDayPauseEventTrigger::OnPointerDown(PointerEvent&) {
    _pressedTime = Time::UnscaledNow();
    if (_gaugeController) _gaugeController->PauseTimer();
}

void WordOfTheDayPauseEventTrigger::OnPointerUp(PointerEvent&) {
    // The timer resumes before the tap is handled, because a short release may turn the page and
    // start another timer. A press as long as the limit or longer only pauses: the page stays.
    if (_gaugeController) _gaugeController->ResumeTimer();
    if (Time::UnscaledNow() - _pressedTime < MaxShortReleaseDuration) OnShortRelease();
}

void WordOfTheDayPointerRestTrigger::OnPointerEnter(PointerEvent&) {
    _gaugeController->PointerRests(true);
}

void WordOfTheDayPointerRestTrigger::OnPointerExit(PointerEvent&) {
    _gaugeController->PointerRests(false);
}

void WordOfTheDayPauseNextTabEventTrigger::OnCreate() {
    WordOfTheDayPauseEventTrigger::OnCreate();
    _dataHolder = GetComponentInParent<WordOfTheDayController>();
}

void WordOfTheDayPauseNextTabEventTrigger::OnShortRelease() {
    // A tap here on the last page does not close the popup; WordOfTheDayNextTabButton can, through
    // _closeAtTheEnd.
    _dataHolder->OnNextTab(false, true);
}

void WordOfTheDayPausePreviousTabEventTrigger::OnCreate() {
    WordOfTheDayPauseEventTrigger::OnCreate();
    _dataHolder = GetComponentInParent<WordOfTheDayController>();
}

void WordOfTheDayPausePreviousTabEventTrigger::OnShortRelease() {
    _dataHolder->OnPreviousTab();
}

void WordOfTheDayNextTabButton::OnCreate() {
    BaseButton::OnCreate();
    _dataHolder = GetComponentInParent<WordOfTheDayController>();
}

void WordOfTheDayNextTabButton::OnClick() {
    _dataHolder->OnNextTab(_closeAtTheEnd, true);
}

void WordOfTheDayPreviousTabButton::OnCreate() {
    BaseButton::OnCreate();
    _dataHolder = GetComponentInParent<WordOfTheDayController>();
}

void WordOfTheDayPreviousTabButton::OnClick() {
    _dataHolder->OnPreviousTab();
}

void WordOfTheDayDestroyOnSinglePage::OnCreate() {
    const Ref<WordOfTheDayController> controller = GetComponentInParent<WordOfTheDayController>();
    if (controller && controller->PageCount() < 2) Destroy(&GetSceneObject());
}

void WordOfTheDayDisableButtonOnFirstPage::OnCreate() {
    const Ref<WordOfTheDayController> controller = GetComponentInParent<WordOfTheDayController>();
    Observable<int>(controller->CurrentTabIndex())
        .Subscribe([this](int index) { _button->SetInteractable(index > 0); })
        .AddTo(this);
}

void WordOfTheDayDisableOnLastPage::OnCreate() {
    const Ref<WordOfTheDayController> controller = GetComponentInParent<WordOfTheDayController>();
    // With a single page, 0 < 0 is false and the button is disabled from the start.
    Observable<int>(controller->CurrentTabIndex())
        .Subscribe([this, controller](int index) { _button->SetInteractable(index < controller->PageCount() - 1); })
        .AddTo(this);
}

// Around the popup.

void WordOfTheDayCanvasHandler::OnCreate() {
    *_instance = this;
    _canvas = GetComponent<Canvas>();
}

void WordOfTheDayCanvasHandler::Show() {
    _canvas->SetEnabled(true);
}

void WordOfTheDayCanvasHandler::Hide() {
    _canvas->SetEnabled(false);
}

void WordOfTheDayScreenElementHandler::OnCreate() {
    _element->Open(ScreenLayer::Popup, [] { return false; });
}

void WordOfTheDayScreenElementHandler::OnDestroy() {
    _element->Close();
    WordOfTheDayImages::Release();
    // Each page in the view leaves the shared list, also one the player never turned to, while
    // pages for other airports stay for a later run. With A, B, C in the list and A, C in view, B
    // is left. Pages are compared by pointer, as both lists share the same objects.
    const WordOfTheDayList& shown = _view->Value();
    WordOfTheDayList left;
    for (const Ptr<WordOfTheDayParsingData>& page : _data->Value()) {
        if (std::ranges::find(shown, page) == shown.end()) left.push_back(page);
    }
    _data->SetValue(std::move(left));
}

void OpenWordOfTheDayButton::OnEnable() {
    const auto start = [this] {
        std::vector<std::string> ids;
        // Unlike the start-up load, this does not wait for the segments: if they are not known
        // yet, the filter gets an empty list.
        if (const auto& segments = _playerSegments->List().Value()) {
            for (const PlayerSegment& segment : *segments) ids.push_back(segment.Id);
        }
        const Version version = Version::OfGame();
        return WordOfTheDayLoader::Instance()
            ->LoadWordOfTheDays(
                _maxDisplayed,
                [version, ids](WordOfTheDayParsingData& page) {
                    return WordOfTheDayValidExtension::IsValid(page, version, ids);
                },
                [](WordOfTheDayParsingData& a, WordOfTheDayParsingData& b) {
                    return WordOfTheDayValidExtension::SortWordOfDayByPriority(a, b);
                })
            .DoOnSubscribe([] {
                InGameLoading::Show(InGameLoadingIds::WordOfTheDayLoading,
                                    Translations::Translate("WordOfTheDay/Loading/Label"));
            })
            .SelectMany([](int count) {
                // The canvas goes off before the displayer runs and comes back a quarter of a
                // second after its first answer.
                if (const Ref<WordOfTheDayCanvasHandler> canvas = WordOfTheDayCanvasHandler::Instance()) canvas->Hide();
                // The running state goes on for as long as the popup is open; taking its first
                // value lets this chain end, and with it the loading label. The count travels
                // along for the final check.
                return WordOfTheDayDisplayer::Instance()
                    ->Run(WordOfTheDayShownContext::OpenButton)
                    .Take(1)
                    .Select([count](bool) { return count; });
            })
            .SelectMany([](int count) {
                return Timer(TimeSpan::FromSeconds(0.25), TimeBase::Unscaled).Select([count](const Unit&) {
                    if (const Ref<WordOfTheDayCanvasHandler> canvas = WordOfTheDayCanvasHandler::Instance()) {
                        canvas->Show();
                    }
                    return count;
                });
            })
            .Finally([] { InGameLoading::Hide(InGameLoadingIds::WordOfTheDayLoading); });
    };
    SubscribeToClick<std::exception>(
        _button, start,
        [](int count) {
            if (count == 0)
                UIManager::Instance()->OpenGenericFeedbackPopup(
                    Translations::Translate("WordOfTheDay/NoneAvailable/Label"));
        },
        [](const std::exception& failure) {
            Logs::WordOfTheDay.Error().Write(
                fmt::format("Trying to display the word of the day : {}.", failure.what()));
            UIManager::Instance()->OpenGenericFeedbackPopup(Translations::Translate("BaseTranslation/AnErrorOccured"));
        })
        .AddToOnDisable(this);
}

}  // namespace paxhaven
