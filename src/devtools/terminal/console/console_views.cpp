/*
 * Writes model values to the engine's controls. AView subscribes to the holder's models and calls
 * OnModelUpdated for each one, so every view here sets its control afresh from the model it is
 * given. The two button views also keep a click subscription that is replaced with the model.
 */
#include "devtools/terminal/console/console_views.h"

#include "engine/locale/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven::quillon {

REFLECT(BackgroundColorView);
REFLECT(CanvasGroupAlphaView);
REFLECT(FormattedLogTextView, OPTIONAL(_onUpdate));
REFLECT(FullLogWithStacktraceTextView, _formatLog, OPTIONAL(_onUpdate));
REFLECT(LogEntryToggleButton);
REFLECT(CopyToClipBoardButton);
REFLECT(RemoveAreaActiveView, _removeAreaTarget);

void BackgroundColorView::OnModelUpdated(const IBackgroundColor& model) {
    GetComponent<Image>()->SetColor(model.Background);
}

void CanvasGroupAlphaView::OnModelUpdated(const IAlpha& model) {
    GetComponent<CanvasGroup>()->SetAlpha(model.Alpha);
}

void FormattedLogTextView::OnModelUpdated(const IFormattedLogView& model) {
    GetComponent<Text>()->SetText(model.FormattedLog);
    // Raised after the text is set, because a listener that measures its height needs the new
    // content.
    _onUpdate.Invoke();
}

void FullLogWithStacktraceTextView::OnModelUpdated(const LogViewEntryViewModel& model) {
    GetComponent<Text>()->SetText(Format(_formatLog, model.FormattedLog, model.Stacktrace));
    _onUpdate.Invoke();
}

void LogEntryToggleButton::OnModelUpdated(const IToggleEngineAction& model) {
    // The old subscription goes first, so a click cannot run the previous model's action, and a
    // model without an action leaves the button idle.
    _click = {};
    if (model.ToggleAction)
        _click = GetComponent<Button>()->OnClick().Subscribe([action = model.ToggleAction] { action(); });
}

void CopyToClipBoardButton::OnModelUpdated(const ICopyToClipboardEngineAction& model) {
    _click = {};
    if (model.CopyToClipboardAction)
        _click = GetComponent<Button>()->OnClick().Subscribe([action = model.CopyToClipboardAction] { action(); });
}

void RemoveAreaActiveView::OnModelUpdated(const IRemoveAreaActive& model) {
    _removeAreaTarget->SetActive(model.RemoveAreaActive);
}

}  // namespace paxhaven::quillon
