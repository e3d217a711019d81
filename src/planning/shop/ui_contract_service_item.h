#pragma once

#include "engine/scene/behaviour.h"

namespace paxhaven {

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

private:
    Ref<Image> _background, _serviceSprite, _warningSprite;
    Ref<Text> _text, _requirement;
};

}  // namespace paxhaven
