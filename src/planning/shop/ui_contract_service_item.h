#pragma once

#include <functional>
#include <string>

#include "engine/scene/behaviour.h"

namespace paxhaven {

class Button;
class Image;
class Sprite;
class Text;

/// One service or prerequisite of a contract. Its background shows only behind one that the airport lacks.
class UIContractServiceItem final : public Behaviour {
    REFLECTED(UIContractServiceItem, Behaviour);

public:
    /// Without an icon it shows nothing.
    void SetService(const Ref<Sprite>& icon, const std::string& description, const std::string& requirement,
                    bool isAvailable, bool hasWarning);
    /// The button that leads to where the condition is met, under that label; without a way it hides. A row whose
    /// prefab has no such button ignores it.
    void SetGoTo(const std::string& label, std::function<void()> go);

private:
    void OnCreate() override;

    Ref<Image> _background, _serviceSprite, _warningSprite;
    Ref<Text> _text, _requirement;
    Ref<Button> _goTo;
    Ref<Text> _goToLabel;
    std::function<void()> _go;
};

}  // namespace paxhaven
