#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/enum.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/ui/events/pointer_event.h"
#include "foundation/core/behaviour_singleton.h"
#include "liveops/word_of_the_day/word_of_the_day_data.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/pages/page_views.h"

namespace paxhaven {

class Button;
class Canvas;
class Image;
class Instantiator;
class PlayerSegments;
class ScreenElement;
class Transform;
class WordOfTheDayController;
class WordOfTheDayShownTracking;

/// Who opened the pages: the queue after the loading, or the homepage's button.
ENUM(WordOfTheDayShownContext, Loading = 0, OpenButton = 1);

/// Makes the popup of the pages that apply to this airport.
class WordOfTheDayDisplayer final : public BehaviourSingleton<WordOfTheDayDisplayer> {
    REFLECTED(WordOfTheDayDisplayer, BehaviourSingleton);

public:
    /// Once the pages are parsed: true when the popup starts and false when it closes, or false at once when no page
    /// applies here.
    Observable<bool> Run(WordOfTheDayShownContext context);
    Observable<bool> DisplayWordOfTheDay(WordOfTheDayShownContext context);
    void SetupViewList(const std::string& airportId);
    bool CanBeDisplayed() const;
    void CreateWordOfDay(WordOfTheDayShownContext context);
    Ref<WordOfTheDayController> Instantiate();
    /// An empty page airport suits every airport.
    static bool IsAirportIdValid(const std::string& pageAirportId, const std::string& gameAirportId);
    /// Whether the page is on view at that airport: its rules hold a payload whose airport, if any, is that one.
    static bool ShowsAt(WordOfTheDayParsingData& page, const std::string& airportId);
    /// Whether pages are parsed that would be on view at that airport.
    bool HasPagesFor(const std::string& airportId) const;
    void StartRunning() { _isRunning.OnNext(true); }
    void StopRunning() { _isRunning.OnNext(false); }

private:
    Ref<WordOfTheDayDataParsedData> _dataParsedData;
    Ref<WordOfTheDayPages> _dataList;
    Ref<WordOfTheDayPages> _viewList;
    Ref<WordOfTheDayController> _wordOfTheDayTemplate;
    Ref<Transform> _parent;
    Subject<bool> _isRunning;
    bool _viewListSet = false;
};

/// The popup: one tab for each page on view.
class WordOfTheDayController final : public Behaviour, public IScreenClose, public ITapIntent {
    REFLECTED(WordOfTheDayController, Behaviour);

public:
    /// A tap that moves on this soon after a page's timer moved on was meant for the page the timer left: it moves no
    /// further, and does not close the last page; one that goes back goes to the page before the one left. On a loaded
    /// machine the player sees the turn late.
    static constexpr double kTapAfterTurnSeconds = 0.5;

    void Init();
    void ConstructContents();
    void OnNextTab(bool closeAtTheEnd, bool fromUserAction);
    void OnPreviousTab();
    void Close() override;
    /// A tap on a button of the page that just came in, at the time of a tap that moves no further, was meant for the
    /// button in the same place on the page the timer left.
    const lumeo::IAction* ActionMeantFor(const ActionButton& button) const override;

    const ReadOnlyReactiveProperty<int>& CurrentTabIndex() const { return _currentTabIndex; }
    int PageCount() const { return static_cast<int>(_data->Value().size()); }
    const Ref<WordOfTheDayPages>& Pages() const { return _data; }
    const Ref<WordOfTheDayShownTracking>& ShownTracking() const { return _shownTracking; }
    const std::vector<Ref<SceneObject>>& Tabs() const { return _tabs; }
    /// A picture of that page is still on its way.
    bool PictureOnItsWay(int index) const;

private:
    void OnStart() override;
    void ShowTab(int index, bool shown);
    bool JustTurned() const;

    Ref<WordOfTheDayPages> _data;
    Ref<Instantiator> _instantiator;
    ReactiveProperty<int> _currentTabIndex{-1};
    /// When a page's timer last moved on, in unscaled seconds.
    std::optional<double> _timedTurnAt;
    std::vector<Ref<SceneObject>> _tabs;
    Ref<WordOfTheDayShownTracking> _shownTracking;
};

/// A share of time that grows with the rendered frames, and stands still while paused or held.
class NormalizedTimer final {
public:
    /// start / duration first, then the sum after each frame.
    Observable<float> NormalizedCumulativeTimeObservable(float duration, float startingTime);
    /// Each frame's part of the duration, while not paused.
    Observable<float> IntervalDeltaTimeObservable(float duration);
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    bool Paused() const { return _paused; }
    /// A pointer that rests on the page holds it as a press does. A new page's timer keeps the hold: the pointer is
    /// still there.
    void PointerRests(bool rests) { _pointersResting = std::max(0, _pointersResting + (rests ? 1 : -1)); }
    /// Frames add nothing while `waiting` says so, paused or not; none holds it when empty.
    void HoldWhile(std::function<bool()> waiting) { _holding = std::move(waiting); }

private:
    bool Counts() const { return !_paused && _pointersResting == 0 && !(_holding && _holding()); }

    bool _paused = false;
    int _pointersResting = 0;
    std::function<bool()> _holding;
};

class GaugeView final : public Behaviour {
    REFLECTED(GaugeView, Behaviour);

public:
    void SetGaugeFill(float fraction);
    float Fill() const;

private:
    void OnEnable() override { SetGaugeFill(0); }

    Ref<Image> _gauge;
};

/// One gauge for each page.
class GaugeGrid final : public Behaviour {
    REFLECTED(GaugeGrid, Behaviour);

public:
    std::vector<Ref<GaugeView>> CreateGauges(int count);
    Ref<GaugeView> InstantiateGauge();
    void SetVisible(bool visible);

private:
    Ref<GaugeView> _model;
};

/// Fills the current page's gauge over its duration, counted from when its pictures show, then moves on.
class WordOfTheDayGaugeController final : public Behaviour {
    REFLECTED(WordOfTheDayGaugeController, Behaviour);

public:
    void StartDisplayTab(int index);
    void StartGaugeViews(int index);
    void ActualizeGaugeFill(int index, float fraction);
    /// Records that the page was shown.
    static void SetSeen(WordOfTheDayParsingData& page);
    void PauseTimer() { _normalizedTimer.Pause(); }
    void ResumeTimer() { _normalizedTimer.Resume(); }
    void PointerRests(bool rests) { _normalizedTimer.PointerRests(rests); }
    const std::vector<Ref<GaugeView>>& Gauges() const { return _gaugeViewList; }

private:
    void OnCreate() override;
    void OnDestroy() override { _disposables.clear(); }

    Ref<GaugeGrid> _gaugeGrid;
    Ref<WordOfTheDayPages> _data;
    std::vector<Subscription> _disposables;
    NormalizedTimer _normalizedTimer;
    Ref<WordOfTheDayController> _dataHolder;
    std::vector<Ref<GaugeView>> _gaugeViewList;
};

/// A press pauses the page; a short tap does the zone's own thing.
class WordOfTheDayPauseEventTrigger : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    REFLECTED(WordOfTheDayPauseEventTrigger, Behaviour);

public:
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

protected:
    void OnCreate() override;
    virtual void OnShortRelease() {}

    Ref<WordOfTheDayGaugeController> _gaugeController;
    float MaxShortReleaseDuration = 0.5F;
    double _pressedTime = 0;
};

/// The mouse that rests on the page holds it, as a finger that holds it down: on a desktop the pages would otherwise
/// turn under a player who reads them.
class WordOfTheDayPointerRestTrigger final : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
    REFLECTED(WordOfTheDayPointerRestTrigger, Behaviour);

public:
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;

private:
    Ref<WordOfTheDayGaugeController> _gaugeController;
};

class WordOfTheDayPauseNextTabEventTrigger final : public WordOfTheDayPauseEventTrigger {
    REFLECTED(WordOfTheDayPauseNextTabEventTrigger, WordOfTheDayPauseEventTrigger);

    void OnCreate() override;
    void OnShortRelease() override;

    Ref<WordOfTheDayController> _dataHolder;
};

class WordOfTheDayPausePreviousTabEventTrigger final : public WordOfTheDayPauseEventTrigger {
    REFLECTED(WordOfTheDayPausePreviousTabEventTrigger, WordOfTheDayPauseEventTrigger);

    void OnCreate() override;
    void OnShortRelease() override;

    Ref<WordOfTheDayController> _dataHolder;
};

class WordOfTheDayNextTabButton final : public BaseButton {
    REFLECTED(WordOfTheDayNextTabButton, BaseButton);

    void OnCreate() override;
    void OnClick() override;

    Ref<WordOfTheDayController> _dataHolder;
    bool _closeAtTheEnd = true;
};

class WordOfTheDayPreviousTabButton final : public BaseButton {
    REFLECTED(WordOfTheDayPreviousTabButton, BaseButton);

    void OnCreate() override;
    void OnClick() override;

    Ref<WordOfTheDayController> _dataHolder;
};

/// Goes when there is one page only.
class WordOfTheDayDestroyOnSinglePage final : public Behaviour {
    REFLECTED(WordOfTheDayDestroyOnSinglePage, Behaviour);

    void OnCreate() override;
};

class WordOfTheDayDisableButtonOnFirstPage final : public Behaviour {
    REFLECTED(WordOfTheDayDisableButtonOnFirstPage, Behaviour);

    void OnCreate() override;

    Ref<Button> _button;
};

class WordOfTheDayDisableOnLastPage final : public Behaviour {
    REFLECTED(WordOfTheDayDisableOnLastPage, Behaviour);

    void OnCreate() override;

    Ref<Button> _button;
};

/// The canvas the popup is made on, hidden while a popup opened by the button is being built.
class WordOfTheDayCanvasHandler final : public Behaviour {
    REFLECTED(WordOfTheDayCanvasHandler, Behaviour);

public:
    static Ref<WordOfTheDayCanvasHandler> Instance() { return *_instance; }
    void Show();
    void Hide();

private:
    void OnCreate() override;

    static inline Static<Ref<WordOfTheDayCanvasHandler>> _instance;
    Ref<Canvas> _canvas;
};

/// Holds the popup's place in the screen stack, where the back key cannot close it. When it goes, the pages it
/// showed leave the parsed ones.
class WordOfTheDayScreenElementHandler final : public Behaviour {
    REFLECTED(WordOfTheDayScreenElementHandler, Behaviour);

    void OnCreate() override;
    void OnDestroy() override;

    Ref<ScreenElement> _element;
    Ref<WordOfTheDayPages> _data;
    Ref<WordOfTheDayPages> _view;
};

/// The homepage's button: loads the pages again, seen or not, and shows them.
class OpenWordOfTheDayButton final : public Behaviour {
    REFLECTED(OpenWordOfTheDayButton, Behaviour);

    void OnEnable() override;

    Ref<PlayerSegments> _playerSegments;
    int _maxDisplayed = 10;
    Ref<Button> _button;
};

}  // namespace paxhaven
