#include "ui/catch_up/ui_skip_time.h"

#include "engine/animation/ui_tweens.h"
#include "engine/reactive/combine.h"
#include "engine/ui/canvas_group.h"
#include "liveops/skip_time/skip_time_manager.h"
#include "progression/tutorial/funnel_ui_references.h"
#include "ui/catch_up/skip_times_adapter.h"
#include "ui/framework/binding/tweens/tween_animation_holder.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/ui_manager.h"
#include "ui/widgets/fold_button.h"

namespace paxhaven {

using enum SkipTimePanelState;

REFLECT(UISkipTime, _foldButton, _skipTimeRectTransform, _buttonArrow, _arrowOpening, _arrowFolding, _canvasGroup,
        _adapter, _homepage, OPTIONAL(_makeWayFor), OPTIONAL(_foldFor), OPTIONAL(_panelGroup), OPTIONAL(_options),
        _foldedHeight, _unfoldedHeight, _rowHeight, METHOD(Toggle));

void UISkipTime::OnCreate() {
    _arrowOpening->SetTarget(&_buttonArrow->GetSceneObject());
    _arrowFolding->SetTarget(&_buttonArrow->GetSceneObject());
    _homepage->IsVisible().WhereFalse().Subscribe([this] { Close(); }).AddTo(this);
    if (!_makeWayFor.empty() && _panelGroup) {
        std::vector<Observable<bool>> inStack;
        for (const Ref<ScreenElement>& screen : _makeWayFor) inStack.push_back(screen->IsInStack());
        CombineLatest(inStack)
            .Select([](const std::vector<bool>& each) { return std::ranges::find(each, true) != each.end(); })
            .Subscribe([this](bool covered) {
                _covered = covered;
                if (covered) Close();
                _panelGroup->SetBlocksRaycasts(!covered);
                TweenAlpha(_panelGroup, covered ? 0.0F : 1.0F, 0.15F);
            })
            .AddTo(this);
    }
    for (const Ref<ScreenElement>& popup : _foldFor)
        Observable<bool>(popup->IsInStack()).WhereTrue().Subscribe([this] { Close(); }).AddTo(this);
    // A skip taken from the open panel changes its options: it grows or shrinks with them.
    SkipTimeManager::Instance()
        ->SkipTimesUpdatedSubject()
        .Subscribe([this] {
            if (_state == Opened)
                TweenSizeDelta(_skipTimeRectTransform, {_skipTimeRectTransform->SizeDelta().x, OpenHeight()}, 0.2F);
        })
        .AddTo(this);
}

void UISkipTime::Update() {
    // Looked at each frame, not at each change of the hint: a lesson's earlier step replayed on a start turns it on and
    // off at once.
    if (_options && _options->Hint.Value() && _state == Closed && !_covered && _homepage->IsVisible().Value()) Open();
}

float UISkipTime::OpenHeight() const {
    const float rows = static_cast<float>(std::max(_adapter->RowCount(), 1));
    return std::min(_unfoldedHeight, _foldedHeight + _rowHeight * rows + 12);
}

void UISkipTime::Toggle() {
    if (_state == Closed) return Open();
    if (_state == Opened) Close();
}

void UISkipTime::Open() {
    if (_state != Closed) return;
    // A popup at the side, such as an aircraft's, would lie over the options as they unfold.
    if (const Ref<UIManager>& ui = UIManager::Instance()) ui->CloseAllUiPopups(true);
    _state = Opening;
    _foldButton->SetFolded(false);
    _canvasGroup->GetSceneObject().SetActive(true);
    _adapter->RefreshSkipTimes();
    TweenSizeDelta(_skipTimeRectTransform, {_skipTimeRectTransform->SizeDelta().x, OpenHeight()}, 0.25F)
        .SetEase(Ease::OutBack);
    TweenAlpha(_canvasGroup, 1, 0.2F).SetDelay(0.2F).OnComplete([this] {
        _state = Opened;
        if (std::exchange(_closeWhenOpened, false)) Close();
    });
    TurnArrow(true);
}

void UISkipTime::Close() {
    // The homepage or the shell may want the panel away while it unfolds: it folds as soon as it has unfolded, rather
    // than stay open over what hid it.
    if (_state == Opening) _closeWhenOpened = true;
    if (_state != Opened) return;
    _state = Closing;
    _foldButton->SetFolded(true);
    TweenSizeDelta(_skipTimeRectTransform, {_skipTimeRectTransform->SizeDelta().x, _foldedHeight}, 0.2F)
        .SetDelay(0.05F)
        .SetEase(Ease::OutExpo)
        .OnComplete([this] {
            _state = Closed;
            _canvasGroup->GetSceneObject().SetActive(false);
        });
    TweenAlpha(_canvasGroup, 0, 0.1F);
    TurnArrow(false);
}

void UISkipTime::TurnArrow(bool open) const {
    (open ? _arrowFolding : _arrowOpening)->Stop(false);
    (open ? _arrowOpening : _arrowFolding)->Play();
}

}  // namespace paxhaven
