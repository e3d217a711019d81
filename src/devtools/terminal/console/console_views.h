#pragma once

#include "devtools/terminal/console/log_view_models.h"
#include "engine/scene/event.h"
#include "foundation/reactive/models/model_holder.h"

namespace paxhaven {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace paxhaven

namespace paxhaven::quillon {

/// A view of the console that shows each model of its type that the nearest holder gets.
template <class Model>
class AView : public Behaviour {
    REFLECTED(AView, Behaviour) REFLECT_HERE(_applyOnEnable);

protected:
    AView() = default;

    virtual void OnModelUpdated(const Model& model) = 0;

    void OnEnable() override {
        if (_applyOnEnable) Follow().AddToOnDisable(this);
    }
    void OnStart() override {
        if (!_applyOnEnable) Follow().AddTo(this);
    }

private:
    Subscription Follow() {
        return GetModelObservableNotNull<Model>(this).Subscribe(
            [this](const ModelHandle<Model>& model) { OnModelUpdated(*model); });
    }

    /// Otherwise it follows the model from its start until it is destroyed.
    bool _applyOnEnable = true;
};

class BackgroundColorView final : public AView<IBackgroundColor> {
    REFLECTED(BackgroundColorView, AView);

    void OnModelUpdated(const IBackgroundColor& model) override;
};

class CanvasGroupAlphaView final : public AView<IAlpha> {
    REFLECTED(CanvasGroupAlphaView, AView);

    void OnModelUpdated(const IAlpha& model) override;
};

/// The line with its colour; `_onUpdate` lets the row take the text's height.
class FormattedLogTextView final : public AView<IFormattedLogView> {
    REFLECTED(FormattedLogTextView, AView);

    void OnModelUpdated(const IFormattedLogView& model) override;

    Event<> _onUpdate;
};

/// The line and its stack trace, in the expanded row.
class FullLogWithStacktraceTextView final : public AView<LogViewEntryViewModel> {
    REFLECTED(FullLogWithStacktraceTextView, AView);

    void OnModelUpdated(const LogViewEntryViewModel& model) override;

    std::string _formatLog = "{0}\n{1}";
    Event<> _onUpdate;
};

/// Expands or collapses its row.
class LogEntryToggleButton final : public AView<IToggleEngineAction> {
    REFLECTED(LogEntryToggleButton, AView);

    void OnModelUpdated(const IToggleEngineAction& model) override;

    Subscription _click;
};

/// Copies its row's line.
class CopyToClipBoardButton final : public AView<ICopyToClipboardEngineAction> {
    REFLECTED(CopyToClipBoardButton, AView);

    void OnModelUpdated(const ICopyToClipboardEngineAction& model) override;

    Subscription _click;
};

/// Shows the zone that the small popup is dropped on to be put away, while it is dragged.
class RemoveAreaActiveView final : public AView<IRemoveAreaActive> {
    REFLECTED(RemoveAreaActiveView, AView);

    void OnModelUpdated(const IRemoveAreaActive& model) override;

    Ref<SceneObject> _removeAreaTarget;
};

}  // namespace paxhaven::quillon
