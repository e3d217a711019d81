/*
 * Shows one chosen model or picture in front of an orbiting camera and keeps it fitted to the part
 * of the screen that the panels leave free. The holder clears what it showed before, builds either
 * a row of meshes or one textured board, records the size of one item and then arranges the row.
 * Arranging reads the panels' edges, places the objects and hands the camera a zoom, which the
 * camera applies in its own update. The same edges are compared again each frame, so a resized
 * window or a panel that appears leads to a new layout. A separate singleton colours the light
 * from a toggle.
 */
#include "devtools/model_viewer/model_viewer_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>
#include "airport/lighting/day_night_controller.h"
#include "devtools/model_viewer/model_viewer_tree.h"
#include "engine/art/recipe/recipe_book.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {

REFLECT(ModelViewerOrbitCamera, targetCamera, rotationSpeed, zoomSpeed, panSpeed, minZoom, maxZoom, panLimitX,
        panLimitZ, _pitch, _yaw);
REFLECT(ModelViewerObjectHolder, _info, _textureInfo, _camera, _view, _files, _card, _layer);
REFLECT(ModelViewerTextureInfoUI, _rawImage, _imageInfoText, _canvasGroup);

const ShaderProperty ModelViewerObjectHolder::MainTexture = "_MainTexture";
const ShaderProperty ModelViewerObjectHolder::EmissionTexture = "_EmissionTexture";
const ShaderProperty ModelViewerObjectHolder::Emission = "_Emission";

namespace {

/// How tall the picture's board stands, in metres; its width follows the picture.
constexpr float kBoardHeight = 4;

}  // namespace

void ModelViewerTextureInfoUI::OnStart() {
    Hide();
}

// Only the opacity changes, so the panel keeps its rectangle on the screen. Whoever needs the
// space it covers has to ask IsShown first, as FreeEdges does.
void ModelViewerTextureInfoUI::Hide() {
    _canvasGroup->SetAlpha(0);
}

// The canvas group's alpha is the only record of whether the panel shows; there is no separate
// flag to keep in step with it.
bool ModelViewerTextureInfoUI::IsShown() const {
    return _canvasGroup->Alpha() > 0;
}

Rect ModelViewerTextureInfoUI::Rect() const {
    return GetSceneObject().GetComponent<RectTransform>()->WorldRect();
}

void ModelViewerTextureInfoUI::InitRawImage(const Ref<Texture>& texture, const std::string& text) {
    _canvasGroup->SetAlpha(1);
    _rawImage->SetTexture(texture);
    // The fitter is optional. A height of 0 counts as 1, so the division holds; a picture of
    // 800x400 gives a ratio of 2.
    if (const Ref<AspectRatioFitter> fitter = _rawImage->GetComponent<AspectRatioFitter>(); fitter && texture)
        fitter->SetAspectRatio(static_cast<float>(texture->Width()) /
                               static_cast<float>(std::max(texture->Height(), 1)));
    _imageInfoText->SetText(text);
}
// Without a toggle OnCreate returns early, and the light keeps the colour it already has.
REFLECT(ModelViewerLightManager, _sunConfig, _directionalLight, OPTIONAL(_toggle));

// Only stores the zoom; Update moves the camera. The value is the camera's height above the pivot
// and also its distance behind it, not the length of the line between them, which is longer by the
// square root of 2.
void ModelViewerOrbitCamera::Frame(float distance) {
    _currentZoom = std::clamp(distance, minZoom, maxZoom);
}

void ModelViewerOrbitCamera::OnStart() {
    GetTransform().SetEulerAngles({_pitch, _yaw, 0});
}

void ModelViewerOrbitCamera::Update() {
    // Over the panels the mouse belongs to them, so scrolling a list doesn't zoom and dragging
    // there doesn't pan.
    if (EventSystem::IsMouseOverUi()) return;
    const float frame = Time::DeltaTime();
    if (Input::GetMouseButton(MouseButton::Right)) {
        const Vector2 moved = Input::MouseDelta();
        _yaw += moved.x * rotationSpeed * frame;
        // The angles live in the fields and are never read back from the transform. Stopping at 89
        // degrees either way keeps the pivot from tipping over the vertical.
        _pitch = std::clamp(_pitch - moved.y * rotationSpeed * frame, -89.0F, 89.0F);
        GetTransform().SetEulerAngles({_pitch, _yaw, 0});
    }
    // The wheel already reports a step and not a speed, so it isn't multiplied by the frame time
    // as the held state would be.
    _currentZoom = std::clamp(_currentZoom - Input::Wheel().y * zoomSpeed, minZoom, maxZoom);
    // Equal height and setback keep the camera on a 45 degree line above the pivot at each zoom.
    // Arrange and the board's tilt both count on that angle.
    targetCamera->SetLocalPosition({0, _currentZoom, -_currentZoom});

    const std::optional<Vector2> mouse = Input::MousePosition();
    const bool held = Input::GetMouseButton(MouseButton::Left);
    // The first frame of a press takes the pointer's place as the start, so the delta is zero and
    // the pivot doesn't jump from where the last drag ended.
    if (mouse && held && !_dragging) _lastMousePos = *mouse;
    _dragging = held;
    if (!mouse || !held) return;
    const Vector2 delta = *mouse - _lastMousePos;
    const Vector3 right = GetTransform().Right();
    // The cross product with the world's up is level whatever the pitch, so a drag up the screen
    // moves the pivot over the ground. A right of (1, 0, 0) gives (0, 0, 1).
    const Vector3 forward = glm::cross(right, Vector3(0, 1, 0));
    // The pivot moves against the drag. Its x and z are then held within the pan limits.
    Vector3 position = GetTransform().Position() - (right * delta.x + forward * delta.y) * panSpeed;
    position.x = std::clamp(position.x, panLimitX.x, panLimitX.y);
    position.z = std::clamp(position.z, panLimitZ.x, panLimitZ.y);
    GetTransform().SetPosition(position);
    _lastMousePos = *mouse;
}

void ModelViewerObjectHolder::OnCreate() {
    BehaviourSingleton::OnCreate();
    // A duplicate destroys its own scene object in OnInstanceDuplicated, and must not go on to set
    // the text or clone a material.
    if (!IsAlive()) return;
    if (_info) _info->SetText("Choose a model or a picture on the left.");
    _boardMaterial = Assets::Clone(Assets::Load<Material>("engine/materials/unlit"));
}

void ModelViewerObjectHolder::OnInstanceDuplicated() {
    DestroyImmediate(&GetSceneObject());
}

// Dropping the current material makes SetMaterialTexture do nothing until a board is up again. The
// board's material itself is kept for the next picture.
void ModelViewerObjectHolder::Clear() {
    for (const Ref<SceneObject>& shown : _shown) DestroyImmediate(shown.Get());
    _shown.clear();
    _currentMaterial = nullptr;
}

// Builds all four levels before it creates a scene object, so a recipe that fails at a later level
// leaves the stage empty and not half a row. The fault's text then takes the place of the triangle
// counts.
void ModelViewerObjectHolder::TryInstantiateObject(const ModelViewerFile& file) {
    Clear();
    if (_textureInfo) _textureInfo->Hide();
    _currentObjectPath = file.ModelAddress();

    RecipeBook book;
    std::vector<std::string> lines;
    std::vector<Geometry> levels;
    // The row is spaced by the largest level, and never by less than 1 metre, so a tiny or empty
    // model still gets a usable step and zoom.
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

    _modelWidth = width;
    _modelDepth = depth;
    _modelHeight = width;
    const Layer layer(_layer);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Ref<SceneObject> shown = SceneObject::Create(fmt::format("Far{}", i), this);
        shown->SetLayer(layer);
        const Ref<MeshRenderer> renderer = shown->AddComponent<MeshRenderer>();
        renderer->SetMesh(
            Assets::Create<Mesh>(fmt::format("{}/far{}", _currentObjectPath, i), levels[i].ToMesh(false)));
        _shown.push_back(shown);
    }
    _info->SetText(fmt::format("{}\n{}", _currentObjectPath, Join(lines, "\n")));
    Arrange();
}

void ModelViewerObjectHolder::TrySetTexture(const ModelViewerFile& file) {
    Clear();
    _currentTexturePath = file.TextureAddress();
    const Ref<Texture> texture = Assets::Find<Texture>(_currentTexturePath);
    if (!texture) {
        // The last picture has left the board: the panel no longer tells of it.
        if (_textureInfo) _textureInfo->Hide();
        Log::Error("The picture " + _currentTexturePath + " cannot be read");
        _info->SetText("The picture " + _currentTexturePath + " cannot be read.");
        return;
    }
    const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(std::max(texture->Height(), 1));
    const Ref<SceneObject> board = SceneObject::Create("Picture", this);
    board->SetLayer(Layer(_layer));
    // Square to the camera, which looks down at 45 degrees.
    board->GetTransform().SetLocalEulerAngles({45, 0, 0});
    // The quad is stretched to the picture's proportions: at 800x400 the aspect is 2 and the board
    // measures 8 by 4 metres.
    board->GetTransform().SetLocalScale({kBoardHeight * aspect, kBoardHeight, 1});
    const Ref<MeshRenderer> renderer = board->AddComponent<MeshRenderer>();
    renderer->SetMesh(Assets::Load<Mesh>("engine/meshes/quad"));
    renderer->SetMaterial(_boardMaterial);
    renderer->SetCastsShadow(false);
    _shown.push_back(board);
    // This has to come before SetMaterialTexture, which returns at once while there is no current
    // material.
    _currentMaterial = _boardMaterial;
    _modelWidth = kBoardHeight * aspect;
    _modelDepth = 0;
    _modelHeight = kBoardHeight;
    _info->SetText(_currentTexturePath);
    // This goes before Arrange because it also opens the texture panel, whose top edge then counts
    // as the bottom of the free space.
    SetMaterialTexture(MainTexture, texture);
    Arrange();
}

void ModelViewerObjectHolder::SetMaterialTexture(ShaderProperty property, const Ref<Texture>& texture) {
    if (!_currentMaterial || !texture) return;
    _currentMaterial->Values().SetTexture(property, texture);
    if (_textureInfo)
        _textureInfo->InitRawImage(texture,
                                   fmt::format("{}\n{}x{}", texture->Name(), texture->Width(), texture->Height()));
}

void ModelViewerObjectHolder::LateUpdate() {
    if (_shown.empty()) return;
    const Vector3 edges = FreeEdges();
    const Vector4 framing(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), edges.x, edges.y);
    // Arrange sets the zoom anew, so it runs only when an edge has moved; run every frame, it
    // would undo the user's wheel. The bottom edge is compared apart because the four places of
    // the vector are taken.
    if (framing != _framedFor || edges.z != _framedBottom) Arrange();
}

// Heights count upwards from the bottom of the screen. A panel that isn't there, or a hidden
// texture panel, gives the screen's own edge.
Vector3 ModelViewerObjectHolder::FreeEdges() const {
    const float left = _files ? _files->WorldRect().Max().x : 0;
    const float top = _card ? _card->WorldRect().Min().y : static_cast<float>(Screen::Height());
    const float bottom = _textureInfo && _textureInfo->IsShown() ? _textureInfo->Rect().Max().y : 0;
    return {left, top, bottom};
}

void ModelViewerObjectHolder::Arrange() {
    const auto screen = Vector2(Screen::Size());
    const Vector3 edges = FreeEdges();
    _framedFor = {screen.x, screen.y, edges.x, edges.y};
    _framedBottom = edges.z;

    // The free part of the screen, as fractions of it, with a margin all round.
    const float freeLeft = std::clamp(edges.x / screen.x, 0.0F, 0.8F);
    const float freeTop = std::clamp(edges.y / screen.y, 0.3F, 1.0F);
    // The clamps leave at least a fifth of the screen each way, so the divisions below never meet
    // zero. On 1920x1080 with the list ending at 480, the card at 972 and no texture panel, left
    // is 0.25, top 0.9 and bottom 0.
    const float freeBottom = std::clamp(edges.z / screen.y, 0.0F, freeTop - 0.2F);
    const float freeWidth = (1 - freeLeft) * 0.85F;
    const float freeHeight = (freeTop - freeBottom) * 0.8F;

    const float count = static_cast<float>(_shown.size());
    const float step = _modelWidth * 1.25F;
    // Four models 4 metres wide stand 5 metres apart and take 3 * 5 + 4 = 19 metres.
    const float rowWidth = (count - 1) * step + _modelWidth;
    const float rowHeight = _modelDepth * std::numbers::sqrt2_v<float> / 2 + _modelHeight;
    const float aspect = _view ? _view->Aspect() : screen.x / screen.y;
    const float slope = std::tan(glm::radians((_view ? _view->FieldOfView() : 30.0F) / 2));
    // Half the height that the camera sees across its line of sight through the pivot. The models' near ends stand
    // closer and look bigger, so the row is fitted there.
    const float nearEnds = _modelDepth * std::numbers::sqrt2_v<float> / 4;
    // Takes the stricter of two needs: the row's width within the free width, or its height within
    // the free height. With 19 metres, an aspect of 16:9 and a free width of 0.6375, the width
    // asks for about 8.4.
    const float halfHeight =
        std::max(rowWidth / (2 * aspect * freeWidth), rowHeight / (2 * freeHeight)) + nearEnds * slope;
    const float halfWidth = halfHeight * aspect;

    // The row's middle goes to the middle of the free part: sideways along x, and down the screen square to the
    // camera's line of sight, which looks down at 45 degrees, so that the row stays as far from it.
    const float across = ((freeLeft + 1) / 2 - 0.5F) * 2 * halfWidth;
    const float down = (0.5F - (freeBottom + freeTop) / 2) * 2 * halfHeight / std::numbers::sqrt2_v<float>;
    for (std::size_t i = 0; i < _shown.size(); ++i) {
        // Places count from the row's middle, so four models stand at -1.5, -0.5, 0.5 and 1.5
        // steps, and a single board right at the offset.
        const float x = (static_cast<float>(i) - (count - 1) / 2) * step + across;
        _shown[i]->GetTransform().SetLocalPosition({x, -down, -down});
    }
    // The camera stands as high above its pivot as it is behind it.
    if (_camera) _camera->Frame(halfHeight / slope / std::numbers::sqrt2_v<float>);
}

void ModelViewerLightManager::OnCreate() {
    BehaviourSingleton::OnCreate();
    if (!IsAlive() || !_toggle) return;
    // Applies the toggle's present state at once, so the light is right before anyone touches the
    // switch.
    UpdateSunColor(_toggle->IsOn());
    _toggle->OnValueChangedAsObservable().Subscribe([this](bool on) { UpdateSunColor(on); }).AddTo(this);
}

void ModelViewerLightManager::OnInstanceDuplicated() {
    DestroyImmediate(&GetSceneObject());
}

void ModelViewerLightManager::UpdateSunColor(bool on) const {
    if (_sunConfig && _directionalLight) _directionalLight->SetColor(_sunConfig->SunColor().Evaluate(on ? 1 : 0.5F));
}

}  // namespace paxhaven
