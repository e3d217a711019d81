#include "ui/framework/charts/series_elements.h"

#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/framework/charts/draw_area.h"
#include "ui/framework/charts/series.h"

namespace paxhaven {

REFLECT(SeriesValueElement, OPTIONAL(_label));
REFLECT(SeriesDot);
REFLECT(SeriesBar, _isVertical);
REFLECT(SeriesLink);
REFLECT(GraphInteractableElement);
REGISTER_TYPE("InteractableSeriesBar", InteractableSeriesBar);
REGISTER_TYPE("InteractableSeriesDot", InteractableSeriesDot);

namespace {

void Place(RectTransform& rect, Vector2 position, Vector2 size, float angle) {
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    rect.SetLocalEulerAngles({0, 0, angle});
}

}  // namespace

void SeriesValueElement::Init(const Ref<ChartStyleData>& style, Vector2 point, const Ref<DrawArea>& plotArea) {
    _plotArea = plotArea;
    _value = point;
    if (_label) _label->SetText({});
    SetStyle(style);
}

void SeriesValueElement::SetStyle(const Ref<ChartStyleData>& style) {
    _style = style;
    Highlight({});
    if (_label) {
        _label->GetSceneObject().SetActive(style->DisplayDataLabel);
        _label->SetFontSize(static_cast<float>(style->DataLabelFontSize));
    }
    SetValue(_value);
}

void SeriesValueElement::SetValue(Vector2 point) {
    _value = point;
    if (_style->DisplayDataLabel) RefreshLabel();
    RefreshDisplayBasedOnValue(*_plotArea);
}

void SeriesValueElement::RefreshLabel() {
    if (_style->SetDataLabelManually) return;
    _label->SetText(_plotArea->Formatter().FormatValue(_value.y, _style->FormattingType, _style->PersonalizedFormat));
}

void SeriesValueElement::ShowLabel(bool show) {
    _labelIsShown = show;
    _label->GetSceneObject().SetActive(show);
    if (show) RefreshLabel();
}

void SeriesValueElement::SetLabelManually(const std::string& text) {
    if (!_style->SetDataLabelManually)
        return Log::Error("Set the label content of series data is only allowed in manual mode.");
    _label->SetText(text);
}

void SeriesValueElement::Highlight(std::optional<Color> color) {
    GetComponentInChildren<Image>()->SetColor(color.value_or(_style->Color));
    if (_label) _label->SetColor(color.value_or(_style->DataLabelColor));
}

void SeriesDot::RefreshDisplayBasedOnValue(const DrawArea& plotArea) {
    Place(GetRectTransform(), plotArea.GetLocalPosition(GetValue()), Vector2(_style->LineChartStyle.DotSize), 0);
}

void SeriesBar::OnStart() {
    if (!_isVertical) Log::Error("Horizontal bar mode is not managed yet. Setting will not work properly.");
}

void SeriesBar::RefreshDisplayBasedOnValue(const DrawArea& plotArea) {
    const Vector2 top = plotArea.GetLocalPosition(GetValue()), zero = plotArea.GetLocalPosition(Vector2(0));
    const auto count = static_cast<int>(GetComponentInParent<Series>()->Values().size());
    const int thickness = ToInt(_style->BarChartStyle.GetThickness(plotArea, count));
    const bool negative = GetValue().y < 0;
    if (_isVertical) {
        Place(GetRectTransform(), {top.x, zero.y}, {thickness, RoundToInt(std::abs(top.y - zero.y))},
              negative ? 180 : 0);
    } else {
        Place(GetRectTransform(), {zero.x, top.y}, {RoundToInt(std::abs(top.x - zero.x)), thickness},
              negative ? -90 : 0);
    }
}

void SeriesLink::Init(const ChartStyleData& style, Vector2 from, Vector2 to) {
    const Vector2 run = to - from;
    Place(GetRectTransform(), (from + to) / 2.0F, {ToInt(glm::length(run)), style.LineChartStyle.LinkThickness},
          std::atan2(run.y, run.x) * kRadToDeg);
    GetComponentInChildren<Image>()->SetColor(style.Color);
}

void GraphInteractableElement::OnEnable() {
    GetComponent<Button>()
        ->OnClick()
        .Subscribe([this] {
            Log::Info("OnClickDone");
            _onClick.OnNext({});
        })
        .AddToOnDisable(this);
}

/// Each click on a dot shows or hides its value.
class SeriesDotValueDisplayToggler final : public Behaviour {
    REFLECTED(SeriesDotValueDisplayToggler, Behaviour);

    void OnCreate() override {
        _interactableSeriesDot->OnSelectionChanged()
            .Subscribe([this] { _interactableSeriesDot->ShowLabel(!_interactableSeriesDot->LabelIsShown()); })
            .AddTo(this);
    }

    Ref<InteractableSeriesDot> _interactableSeriesDot;
};
REFLECT(SeriesDotValueDisplayToggler, _interactableSeriesDot);

}  // namespace paxhaven
