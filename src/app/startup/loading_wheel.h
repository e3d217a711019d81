#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Image;
class Text;

/// The logo in a turning circle.
class LoadingWheel final : public Behaviour {
    REFLECTED(LoadingWheel, Behaviour);

public:
    void Play();

private:
    void OnCreate() override;

    Ref<Image> _logoImage, _circleImage;
    Ref<Text> _loadingText;
    bool _playOnAwake = false;
};

}  // namespace paxhaven
