#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/framework/charts/chart_styles.h"

// The templates of these are anchored to the bottom left, and take the series' colour in their first Image.

namespace paxhaven {

class Text;

/// The dot or the bar of one point, with its value label.
class SeriesValueElement : public UiBehaviour {
    REFLECTED(SeriesValueElement, UiBehaviour);

public:
    void Init(const Ref<ChartStyleData>& style, Vector2 point, const Ref<DrawArea>& plotArea);
    void SetStyle(const Ref<ChartStyleData>& style);
    Vector2 GetValue() const { return _value; }
    void SetValue(Vector2 point);

    /// Empty for a template without one.
    const Ref<Text>& LabelObject() const { return _label; }
    bool LabelIsShown() const { return _labelIsShown; }
    void ShowLabel(bool show);
    /// For a style with SetDataLabelManually.
    void SetLabelManually(const std::string& text);
    /// Colours it and its label; with nothing, as its style says.
    void Highlight(std::optional<Color> color);

protected:
    SeriesValueElement() = default;
    virtual void RefreshDisplayBasedOnValue(const DrawArea& plotArea) = 0;

    Ref<ChartStyleData> _style;

private:
    void RefreshLabel();

    Ref<Text> _label;
    Vector2 _value{0};
    Ref<DrawArea> _plotArea;
    bool _labelIsShown = false;
};

class SeriesDot : public SeriesValueElement {
    REFLECTED(SeriesDot, SeriesValueElement);

    void RefreshDisplayBasedOnValue(const DrawArea& plotArea) override;
};

/// Its pivot is its foot. For a negative value it is turned over, with all that it carries.
class SeriesBar : public SeriesValueElement {
    REFLECTED(SeriesBar, SeriesValueElement);

    void OnStart() override;
    void RefreshDisplayBasedOnValue(const DrawArea& plotArea) override;

    bool _isVertical = true;
};

/// The stroke between two points.
class SeriesLink final : public UiBehaviour {
    REFLECTED(SeriesLink, UiBehaviour);

public:
    void Init(const ChartStyleData& style, Vector2 from, Vector2 to);
};

/// Passes on the clicks of the Button on its object.
class GraphInteractableElement final : public Behaviour {
    REFLECTED(GraphInteractableElement, Behaviour);

public:
    Observable<Unit> OnClickEvent() const { return _onClick; }

private:
    void OnEnable() override;

    Subject<> _onClick;
};

/// A dot or a bar that a click selects and deselects.
template <class Element>
class InteractableSeriesElement final : public Element {
    REFLECTED(InteractableSeriesElement, Element)
    REFLECT_HERE(_interactableElement, _changeColorOnSelection, _selectedColor);

public:
    Observable<bool> OnSelectionChanged() const { return _onSelectionChanged; }

    /// Notifies even when nothing changes.
    void Select(bool selected) {
        _isSelected = selected;
        _onSelectionChanged.OnNext(selected);
        if (_changeColorOnSelection) this->Highlight(selected ? std::optional(_selectedColor) : std::nullopt);
    }

private:
    void OnEnable() override {
        _interactableElement->OnClickEvent().Subscribe([this] { Select(!_isSelected); }).AddToOnDisable(this);
    }

    Ref<GraphInteractableElement> _interactableElement;
    bool _changeColorOnSelection = false;
    Color _selectedColor{1, 0, 0, 1};
    Subject<bool> _onSelectionChanged;
    bool _isSelected = false;
};

using InteractableSeriesBar = InteractableSeriesElement<SeriesBar>;
using InteractableSeriesDot = InteractableSeriesElement<SeriesDot>;

}  // namespace paxhaven
