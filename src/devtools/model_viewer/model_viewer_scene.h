#pragma once

#include <string>
#include <vector>

#include "engine/render/shader_property.h"
#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class Camera;
class CanvasGroup;
class Material;
class ModelViewerFile;
class RawImage;
class RectTransform;
class SceneObject;
class SunConfig;
class SunLight;
class Text;
class Texture;
class Toggle;

/// The picture on show and its size. It is clear until a picture is shown.
class ModelViewerTextureInfoUI final : public Behaviour {
    REFLECTED(ModelViewerTextureInfoUI, Behaviour);

public:
    void InitRawImage(const Ref<Texture>& texture, const std::string& text);
    /// Clear again, when a model takes the picture's place.
    void Hide();
    bool IsShown() const;
    /// Where it lies on the screen, which the picture's board keeps clear of.
    paxhaven::Rect Rect() const;

private:
    void OnStart() override;

    Ref<RawImage> _rawImage;
    Ref<Text> _imageInfoText;
    Ref<CanvasGroup> _canvasGroup;
};

/// Turns with the right button, zooms with the wheel and pans with the left button, within its limits.
class ModelViewerOrbitCamera final : public Behaviour {
    REFLECTED(ModelViewerOrbitCamera, Behaviour);

public:
    /// Takes the camera to that distance, as far as the zoom may go.
    void Frame(float distance);

private:
    void OnStart() override;
    void Update() override;

    Ref<Transform> targetCamera;
    float rotationSpeed = 100;
    float zoomSpeed = 5;
    float panSpeed = 0.1F;
    float minZoom = 2;
    float maxZoom = 20;
    Vector2 panLimitX{-10, 10};
    Vector2 panLimitZ{-10, 10};

    float _currentZoom = 45;
    float _pitch = 0;
    float _yaw = -120;
    Vector2 _lastMousePos{0, 0};
    bool _dragging = false;
};

/// Builds the chosen model up close and at each level from afar, in a row along x, and tells what each costs; or
/// shows the chosen picture on a board of its proportions.
class ModelViewerObjectHolder final : public BehaviourSingleton<ModelViewerObjectHolder> {
    REFLECTED(ModelViewerObjectHolder, BehaviourSingleton);

public:
    static const ShaderProperty MainTexture, EmissionTexture, Emission;

    void TryInstantiateObject(const ModelViewerFile& file);
    void TrySetTexture(const ModelViewerFile& file);
    /// Puts the texture on that value of the current material, and shows it with its size in the texture panel. Only
    /// the picture's board has a material to take one.
    void SetMaterialTexture(ShaderProperty property, const Ref<Texture>& texture);

private:
    void OnCreate() override;
    /// A second one takes its scene object away, as the light's does.
    void OnInstanceDuplicated() override;
    void Clear();
    /// Frames the row again whenever the screen or the panels around it change.
    void LateUpdate() override;
    /// Lays the row out in the part of the screen that the file list and the card leave free, and takes the camera
    /// far enough to see it whole.
    void Arrange();
    /// The left, top and bottom edges, in pixels, of the part of the screen that the panels leave free.
    Vector3 FreeEdges() const;

    Ref<Text> _info;
    Ref<ModelViewerTextureInfoUI> _textureInfo;
    Ref<ModelViewerOrbitCamera> _camera;
    Ref<Camera> _view;
    /// The file list on the left and the card at the top right, which the row keeps clear of.
    Ref<RectTransform> _files;
    Ref<RectTransform> _card;
    /// The layer that only the viewer's camera draws, so the airport behind stays out of the picture.
    std::string _layer = "ModelViewer";
    std::vector<Ref<SceneObject>> _shown;
    std::string _currentObjectPath, _currentTexturePath;
    /// The board's own, so that the pictures put on it reach nothing else that is drawn unlit.
    Ref<Material> _boardMaterial;
    /// The board's while it shows, else none.
    Ref<Material> _currentMaterial;
    float _modelWidth = 1, _modelDepth = 1, _modelHeight = 1;
    /// The screen's size and the free part's left and top edges, when the row was last framed.
    Vector4 _framedFor{0, 0, 0, 0};
    float _framedBottom = 0;
};

/// Lights the model in the colours of the game's sun, whose gradient runs over the day from midnight to midnight: at
/// midday, or at night.
class ModelViewerLightManager final : public BehaviourSingleton<ModelViewerLightManager> {
    REFLECTED(ModelViewerLightManager, BehaviourSingleton);

public:
    /// The sun's colour at the end of its day when on, halfway through it when off.
    void UpdateSunColor(bool on) const;

private:
    void OnCreate() override;
    void OnInstanceDuplicated() override;

    Ref<SunConfig> _sunConfig;
    Ref<SunLight> _directionalLight;
    /// The switch that chooses between the two.
    Ref<Toggle> _toggle;
};

}  // namespace paxhaven
