#pragma once

#include "engine/scene/behaviour.h"

// Placeholder content. It follows the MockModel above it or, without a model holder, its path and the date.

namespace paxhaven {

class RecyclerView;
class Sprite;

ENUM(MockImageSelector, Sprites = 0, Urls = 100);
ENUM(MockTextSelector, Values = 0, RandomNumber = 100);

/// Shows one of several pictures in the Image of its object.
class MockImage final : public Behaviour {
    REFLECTED(MockImage, Behaviour);

    void OnCreate() override;
    void OnEnable() override;
    void Show(int seed);

    MockImageSelector _selector = MockImageSelector::Sprites;
    std::vector<Ref<Sprite>> _sprites;
    std::vector<std::string> _urls;
};

/// Shows one of several words, or a number, in the Text of its object. A seed gives the same all day.
class MockText final : public Behaviour {
    REFLECTED(MockText, Behaviour);

    void OnEnable() override;
    std::string TextFor(int seed) const;
    std::string ValueFor(int seed) const;

    MockTextSelector _selector = MockTextSelector::Values;
    std::vector<std::string> _values;
    std::string _prefix, _suffix;
    float _minValue = 0, _maxValue = 0;
    bool _decimal = false;
    bool _formatNumber = false;
};

/// Shows the seed of the MockModel above it, the item's index, in the Text of its object.
class MockTextPosition final : public Behaviour {
    REFLECTED(MockTextPosition, Behaviour);

    void OnEnable() override;
};

/// Lets a button or a toggle scroll a list.
class MockScrollToAction final : public Behaviour {
    REFLECTED(MockScrollToAction, Behaviour);

public:
    void Scroll();
    void ScrollForToggle(bool isOn);

private:
    Ref<RecyclerView> _recyclerView;
    bool _smooth = false;
    int _position = 0;
    Subscription _scrollDisposable;
};

}  // namespace paxhaven
