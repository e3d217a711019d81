#include "airport/buildables/views/buildable_animations.h"

#include "airport/buildables/buildable.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "airport/camera/player_camera.h"
#include "engine/animation/transform_tweens.h"
#include "engine/art/model_view.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {
namespace {

Tween MoveToHeight(const Ref<BuildableView>& view, float height, float duration) {
    const Vector3 from = view->GetTransform().LocalPosition();
    return TweenLocalMove(view, {from.x, height, from.z}, duration);
}

}  // namespace

void BuildableAnimations::LaunchBeingPlacedAnimation() {
    const Ref<BuildableView> view = _buildable.ViewController().View();
    if (!view) return Log::Warning("Buildable Animation Transform not set for " + _buildable.BuildableId());
    // Outside, it hovers at half its size, so that a small building stays near the ground it is dragged over.
    const float size = static_cast<float>(std::max(_buildable.BuildableWidth(), _buildable.BuildableDepth()));
    const float outside = std::clamp(size / 2, 3.0F, 15.0F);
    const auto [upper, lower] =
        _buildable.IsInterior() ? std::pair(1.0F, 0.5F) : std::pair(outside, outside * 13.0F / 15.0F);
    KillTransformTweens(view);
    _buildable.OnLifted();
    MoveToHeight(view, upper, 0.75F).SetEase(Ease::OutQuint).OnComplete([view, lower] {
        MoveToHeight(view, lower, 1.5F).SetEase(Ease::InOutQuad).SetLoops(Tween::kEndless, LoopType::Yoyo);
    });
}

void BuildableAnimations::LaunchActiveAnimation() {
    const Ref<BuildableView> view = _buildable.ViewController().View();
    if (!view) return;
    KillTransformTweens(view);
    MoveToHeight(view, 0, 0.18F).SetEase(Ease::InSine).OnComplete([this] { _buildable.OnLanded(); });
}

void BuildableAnimations::LaunchOrStopArrowAnimation(bool play) {
    const Ref<SceneObject> arrow = _buildable.ViewController().Arrow();
    if (!arrow) return;
    KillTransformTweens(arrow);
    arrow->GetTransform().SetLocalScale(Vector3(1));
    arrow->SetActive(play);
    // It shows only while the airport is grey, and says what can be dragged: it keeps its colour, as the ghost does.
    if (const Ref<ModelView> view = arrow->GetComponent<ModelView>(); view && play)
        for (const Ref<MeshRenderer>& renderer : view->Renderers())
            renderer->Values().SetFloat(ShaderProperty("_GreyscaleMultiplier"), 0);
    if (play) TweenScale(arrow, {1.1F, 1, 1.1F}, 0.75F).SetEase(Ease::Linear).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void BuildableAnimations::SetConstructionSite(bool show) {
    const BuildableViewController& views = _buildable.ViewController();
    if (!views.ConstructionSite()) return;
    _constructionSite = views.SkinReady().WhereTrue().Subscribe([&views, show] {
        views.View()->GetSceneObject().SetActive(!show);
        views.ConstructionSite()->SetActive(show);
    });
}

void BuildableAnimations::LaunchReadyToActivateAnimation() {
    KillReadyToActivateAnimation();
    const Ref<SceneObject> site = _buildable.ViewController().ConstructionSite();
    if (!site) return;
    _readyToActivate = Sequence::Create(site)
                           .Append(PunchScale(site, {0.025F, 0.25F, 0.025F}, 0.6F, 5, 0))
                           .AppendInterval(1.5F)
                           .SetLoops(Tween::kEndless);
}

void BuildableAnimations::KillReadyToActivateAnimation() {
    if (!_readyToActivate) return;
    _readyToActivate.Kill();
    _buildable.ViewController().ConstructionSite()->GetTransform().SetLocalScale(Vector3(1));
}

void BuildableAnimations::LaunchSelectionAnimation() {
    _buildable.ShowBuildableSelectionBounds(true);
    MoveCameraToEquipment();
}

void BuildableAnimations::MoveCameraToEquipment() const {
    PlayerCamera::Instance()->MoveCameraToTarget(_buildable.SelectionPoint().Position());
}

void BuildableAnimations::ObstacleAnimation(bool isObstacle) {
    KillReadyToActivateAnimation();
    if (const auto tint = _buildable.GetGreyScaleRenderer()) tint->SetSelectionMaterialAnimation(isObstacle ? 1 : 0);
    if (isObstacle) {
        _buildable.ShowPlacementSurfaceVisual();
        return _buildable.UpdateSurfaceVisual(false);
    }
    if (_buildable.CurrentBuilderStatus().Value() == BuilderStatus::ReadyToActivate) LaunchReadyToActivateAnimation();
    _buildable.HidePlacementSurfaceVisual();
}

}  // namespace paxhaven
