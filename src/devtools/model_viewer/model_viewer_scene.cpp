#include "devtools/model_viewer/model_viewer_scene.h"

#include <algorithm>

#include <fmt/format.h>
#include "devtools/model_viewer/model_viewer_tree.h"
#include "engine/art/recipe/recipe_book.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(ModelViewerOrbitCamera, targetCamera, rotationSpeed, zoomSpeed, panSpeed, minZoom, maxZoom, panLimitX,
        panLimitZ, _pitch, _yaw);
REFLECT(ModelViewerObjectHolder, _info, _camera, _layer);

void ModelViewerOrbitCamera::Frame(float distance) {
    _currentZoom = std::clamp(distance, minZoom, maxZoom);
}

void ModelViewerOrbitCamera::OnStart() {
    GetTransform().SetEulerAngles({_pitch, _yaw, 0});
}

void ModelViewerOrbitCamera::Update() {
    if (EventSystem::IsMouseOverUi()) return;
    const float frame = Time::DeltaTime();
    if (Input::GetMouseButton(MouseButton::Right)) {
        const Vector2 moved = Input::MouseDelta();
        _yaw += moved.x * rotationSpeed * frame;
        _pitch = std::clamp(_pitch - moved.y * rotationSpeed * frame, -89.0F, 89.0F);
        GetTransform().SetEulerAngles({_pitch, _yaw, 0});
    }
    _currentZoom = std::clamp(_currentZoom - Input::Wheel().y * zoomSpeed, minZoom, maxZoom);
    targetCamera->SetLocalPosition({0, _currentZoom, -_currentZoom});

    const std::optional<Vector2> mouse = Input::MousePosition();
    const bool held = Input::GetMouseButton(MouseButton::Left);
    if (mouse && held && !_dragging) _lastMousePos = *mouse;
    _dragging = held;
    if (!mouse || !held) return;
    const Vector2 delta = *mouse - _lastMousePos;
    const Vector3 right = GetTransform().Right();
    const Vector3 forward = glm::cross(right, Vector3(0, 1, 0));
    Vector3 position = GetTransform().Position() - (right * delta.x + forward * delta.y) * panSpeed;
    position.x = std::clamp(position.x, panLimitX.x, panLimitX.y);
    position.z = std::clamp(position.z, panLimitZ.x, panLimitZ.y);
    GetTransform().SetPosition(position);
    _lastMousePos = *mouse;
}

void ModelViewerObjectHolder::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (_info) _info->SetText("Choose a model on the left.");
}

void ModelViewerObjectHolder::TryInstantiateObject(const ModelViewerFile& file) {
    for (const Ref<SceneObject>& shown : _shown) DestroyImmediate(shown.Get());
    _shown.clear();
    _currentObjectPath = file.ModelAddress();

    RecipeBook book;
    std::vector<std::string> lines;
    std::vector<Geometry> levels;
    float width = 1, depth = 1;
    try {
        for (int far = 0; far <= 3; ++far) {
            float lost = 0;
            Geometry geometry = Flatten(book.Build(_currentObjectPath, {}, far, &lost));
            const Vector3 size = geometry.CalculateBounds().Size();
            width = std::max(width, size.x);
            depth = std::max(depth, size.z);
            lines.push_back(
                far == 0 ? fmt::format("Up close: {} triangles", geometry.faces.size())
                         : fmt::format("From afar {}: {} triangles, {:.2f} m off", far, geometry.faces.size(), lost));
            levels.push_back(std::move(geometry));
        }
    } catch (const std::exception& fault) {
        Log::Error(fmt::format("The model {} cannot be built: {}", _currentObjectPath, fault.what()));
        _info->SetText(fault.what());
        return;
    }

    const float step = width * 1.25F;
    // The camera sees the whole row and the model's depth; the list takes the left third of the screen, so the
    // row lies right of the centre.
    const float zoom = std::max(5 * step, 1.85F * depth);
    const float shift = 0.17F * zoom;
    const Layer layer(_layer);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Ref<SceneObject> shown = SceneObject::Create(fmt::format("Far{}", i), this);
        shown->SetLayer(layer);
        shown->GetTransform().SetLocalPosition({(static_cast<float>(i) - 1.5F) * step + shift, 0, 0});
        const Ref<MeshRenderer> renderer = shown->AddComponent<MeshRenderer>();
        renderer->SetMesh(
            Assets::Create<Mesh>(fmt::format("{}/far{}", _currentObjectPath, i), levels[i].ToMesh(false)));
        _shown.push_back(shown);
    }
    _info->SetText(fmt::format("{}\n{}", _currentObjectPath, Join(lines, "\n")));
    if (_camera) _camera->Frame(zoom);
}

}  // namespace paxhaven
