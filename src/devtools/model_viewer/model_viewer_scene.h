#pragma once

#include <string>
#include <vector>

#include "foundation/core/behaviour_singleton.h"

namespace paxhaven {

class ModelViewerFile;
class SceneObject;
class Text;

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

/// Builds the chosen model up close and at each level from afar, in a row along x, and tells what each costs.
class ModelViewerObjectHolder final : public BehaviourSingleton<ModelViewerObjectHolder> {
    REFLECTED(ModelViewerObjectHolder, BehaviourSingleton);

public:
    void TryInstantiateObject(const ModelViewerFile& file);

private:
    void OnCreate() override;

    Ref<Text> _info;
    Ref<ModelViewerOrbitCamera> _camera;
    /// The layer that only the viewer's camera draws, so the airport behind stays out of the picture.
    std::string _layer = "ModelViewer";
    std::vector<Ref<SceneObject>> _shown;
    std::string _currentObjectPath;
};

}  // namespace paxhaven
