#pragma once

#include <algorithm>
#include <map>

#include "engine/assets/asset.h"
#include "engine/reactive/reactive_property.h"
#include "engine/ui/rect_transform.h"
#include "foundation/core/singleton.h"
#include "ui/framework/navigation/tooltips/tooltip_view_model.h"

namespace paxhaven {

class CanvasScaler;
struct ITooltipCloser;

struct ITooltipConfig {
    virtual ~ITooltipConfig() = default;
    virtual Ref<SceneObject> GetTemplateFromConfig(BoxedEnum element) const = 0;
};

/// The panel of each kind of tooltip. A subclass says `REFLECTED(Name, ATooltipConfigAsset)`.
template <NamedEnum Kind>
class ATooltipConfigAsset : public Asset, public ITooltipConfig {
    REFLECTED(ATooltipConfigAsset, Asset) REFLECT_HERE(_configs);

public:
    Ref<SceneObject> GetTemplateFromConfig(BoxedEnum element) const override { return GetTemplate(element.As<Kind>()); }
    Ref<SceneObject> GetTemplate(Kind element) const {
        const auto found = std::ranges::find(_configs, element, &TooltipConfig::Element);
        return found == _configs.end() ? nullptr : found->Template;
    }

private:
    struct TooltipConfig {
        REFLECTED(TooltipConfig) REFLECT_HERE(Element, Template);
        Kind Element{};
        Ref<SceneObject> Template;
    };

    std::vector<TooltipConfig> _configs;
};

/// On the root of every tooltip's panel.
class TooltipRootBehaviour final : public UiBehaviour {
    REFLECTED(TooltipRootBehaviour, UiBehaviour);

public:
    RectTransform& RootRectTransform() const {
        return _tooltipRectTransform ? *_tooltipRectTransform : GetRectTransform();
    }
    const Ref<RectTransform>& TailRectTransform() const { return _tooltipTail; }
    void SetModel(const Ptr<ITooltip>& model);

private:
    Ref<RectTransform> _tooltipRectTransform;
    Ref<RectTransform> _tooltipTail;
};

/// Holds the panels, and shows while one of them does. The manager lives as long as this.
class TooltipCanvas final : public UiBehaviour {
    REFLECTED(TooltipCanvas, UiBehaviour);

    void OnEnable() override;
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Ref<ITooltipConfig> _tooltipConfig;
};

/// Shows one tooltip at a time, on one reused panel for each kind.
class TooltipManager final : public Singleton<TooltipManager> {
public:
    /// The tooltip that shows, if any.
    const ReadOnlyReactiveProperty<Ptr<ITooltip>>& GetTooltipViewModel() const { return _tooltipViewModel; }
    void Setup(const Ref<TooltipCanvas>& canvas, const Ref<ITooltipConfig>& configBinder);
    /// Points at the source. The tooltip stays while its owner, the button that asked for it, shows and takes taps:
    /// a window that closes takes its buttons' tooltips with it, however it is hidden. With bounds, the rectangle that
    /// the record's bounding rectangle was taken from, the panel keeps within where that rectangle lies now each time
    /// it is placed again, as after the window has been resized.
    void Show(const Ptr<ITooltip>& viewModel, SceneNode source, SceneNode owner,
              const Ref<RectTransform>& bounds = nullptr);
    void CloseActive();
    /// The button that asked for the tooltip that shows, if any.
    Ref<SceneObject> Owner() const { return _currentTooltip ? _owner : nullptr; }
    /// Closes the tooltip whose owner no longer shows or takes taps. The canvas asks at the end of each frame.
    void CloseIfOwnerHidden();
    /// Places the panel again next to its source when its size, its source's place on the screen or its bounds have
    /// changed since it was placed. The canvas asks at the end of each frame.
    void KeepPlaced();
    /// Hides the panel and tells nobody.
    void ForceClose();
    void Dispose();

private:
    Ref<SceneObject> PanelOf(BoxedEnum kind);
    void RepositionTooltip(const TooltipRootBehaviour& root, const ITooltip& viewModel, Rect source);
    /// The rectangle the panel keeps within: that of its bounds as they lie now, else the record's.
    Rect BoundsOf(const ITooltip& viewModel) const;

    std::map<BoxedEnum, Ref<SceneObject>> _instantiatedLookUp;
    ReactiveProperty<Ptr<ITooltip>> _tooltipViewModel;
    Ref<ITooltipConfig> _configBinder;
    Ref<TooltipCanvas> _tooltipCanvas;
    Ref<SceneObject> _currentTooltip;
    Ref<SceneObject> _owner;
    Subscription _close;
    /// What the panel points at, and what it keeps within if it follows a rectangle of the interface; how large the
    /// panel was, and where its source and its bounds were, when it was placed.
    Ref<SceneObject> _source;
    Ref<RectTransform> _bounds;
    Vector2 _placedSize{0};
    Rect _placedSource, _placedBounds;
};

}  // namespace paxhaven
