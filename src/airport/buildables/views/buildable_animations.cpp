#include "airport/buildables/views/buildable_animations.h"

#include "airport/buildables/buildable.h"
#include "airport/buildables/views/buildable_view.h"
#include "airport/buildables/views/grey_scale_renderer.h"
#include "airport/camera/player_camera.h"
#include "engine/animation/transform_tweens.h"
#include "engine/art/model_view.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace paxhaven {
namespace {

/// Where, from its building's point and in its axes, a view held that high over the ground stands: up the camera's
/// line of sight through that point, so that it is seen over the cells that it will stand on, under the finger that
/// drags it. Straight up, it would be seen above them and aside, the more so the closer the camera.
Vector3 HeldAt(const Transform& building, float height) {
    // A line of sight this flat would carry it far across the airport.
    constexpr float kFlattest = 0.2F;
    const Vector3 straightUp(0, height, 0);
    const Ref<Camera> camera = Camera::Main();
    if (!camera || height == 0) return straightUp;
    const Vector3 point = building.Position();
    const Vector3 seen = camera->WorldToScreenPoint(point);
    if (seen.z <= 0) return straightUp;
    const Vector3 back = -glm::normalize(camera->ScreenPointToRay(Vector2(seen)).direction);
    if (back.y < kFlattest) return straightUp;
    return building.InverseTransformDirection(back * (height / back.y));
}

}  // namespace

Tween BuildableAnimations::MoveToHeight(const Ref<BuildableView>& view, float height, float duration) {
    // The line of sight is found again in each frame, as the building is dragged and the camera moves.
    const auto get = [view] { return view->GetTransform().LocalPosition().y; };
    const auto set = [this](float lift) { _buildable.HoldViewAt(HeldAt(_buildable.GetTransform(), lift)); };
    return Tween::To(&view->GetTransform(), get, set, height, duration);
}

void BuildableAnimations::LaunchBeingPlacedAnimation() {
    const Ref<BuildableView> view = _buildable.ViewController().View();
    if (!view) return Log::Warning("Buildable Animation Transform not set for " + _buildable.BuildableId());
    const auto [upper, lower] = _buildable.IsInterior() ? std::pair(1.0F, 0.5F) : std::pair(15.0F, 13.0F);
    KillTransformTweens(view);
    _buildable.OnLifted();
    MoveToHeight(view, upper, 0.75F).SetEase(Ease::OutQuint).OnComplete([this, view, lower] {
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
