/*
 * Supplies the node behind value tweens and the Tween factories that build on it. Begin reads the
 * start through the property's getter; Show then works out a value for the moment and hands it to
 * the setter. Without swings the value travels from start to end, with them it is the start plus
 * an offset, as punches and shakes need.
 */
#include "engine/animation/tween_node.h"

#include <algorithm>
#include "engine/core/random.h"

namespace paxhaven {

/// Writes a property: either on its way to an end value, or swinging about its start.
class ValueTween final : public TweenNode {
public:
    struct Swing {
        /// When it is reached, from 0 to 1.
        float time;
        Vector3 offset;
    };

    ValueTween(Ref<Object> owner, Tween::Property property, float duration, Ease ease, Vector4 end,
               std::vector<Swing> swings = {})
        : TweenNode(owner, duration > 0 ? duration : 0, ease),
          _property(std::move(property)),
          _end(end),
          _swings(std::move(swings)) {}

private:
    // Read only now, not on construction, so that whatever moved the property in between counts.
    void Begin() override { _start = _property.get(); }

    void Show(Moment moment) override {
        Vector4 value = _swings.empty() ? Travel(moment) : _start + Vector4(Offset(moment.time), 0);
        if (snapping) value = glm::roundEven(value);
        if (axis != AxisConstraint::None) {
            // Components outside the constraint are written back as they are now. Component i
            // answers to the bit 2 << i, so an axis of value 4 lets only the second one change.
            const Vector4 current = _property.get();
            for (int i = 0; i < 4; ++i)
                if ((static_cast<int>(axis) & (2 << i)) == 0) value[i] = current[i];
        }
        _property.set(value);
    }

    Vector4 Travel(Moment moment) const {
        // Each increment adds a whole way: halfway through a pass with two increments behind, a
        // way from 0 to 10 shows 25. At exactly 1 the end itself is returned, free of rounding.
        const float progress = Progress(moment.time) + static_cast<float>(moment.increments);
        return progress == 1 ? _end : LerpUnclamped(_start, _end, progress);
    }

    // The ease shapes each swing, not the whole.
    Vector3 Offset(double time) const {
        // Catches a duration of 0 too, before the division below.
        if (time >= _passDuration || time <= 0) return {};
        const auto t = static_cast<float>(time / _passDuration);
        // The last swing is left out of the search, so that the result can always be read. With
        // times 0.1, 0.3, 0.6 and 1, a t of 0.5 lies between the second and the third.
        const auto to = std::ranges::lower_bound(_swings.begin(), _swings.end() - 1, t, {}, &Swing::time);
        const Swing from = to == _swings.begin() ? Swing{} : *(to - 1);
        return LerpUnclamped(from.offset, to->offset, Eased(InverseLerp(from.time, to->time, t)));
    }

    Tween::Property _property;
    Vector4 _start, _end;
    std::vector<Swing> _swings;
};

namespace {

/// Swings of no offset yet. When they die down, each takes longer than the one before.
std::vector<ValueTween::Swing> TimeSwings(float duration, int vibrato, bool slowing) {
    // Vibrato counts swings per unit of duration: 10 over 0.5 gives 5. At least two remain, as the
    // last has no offset and brings the value home.
    const int count = std::clamp(ToInt(static_cast<float>(vibrato) * duration), 2, 1000);
    std::vector<ValueTween::Swing> swings;
    for (int i = 1; i <= count; ++i)
        swings.push_back({static_cast<float>(slowing ? i * (i + 1.0) / (count * (count + 1.0)) : 1.0 * i / count), {}});
    return swings;
}

float Fade(size_t swing, size_t count) {
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

}  // namespace

Tween Tween::MakeMove(Ref<Object> owner, Property property, Vector4 end, float duration) {
    return Tween(std::make_shared<ValueTween>(owner, std::move(property), duration, Ease::OutQuad, end));
}

Tween Tween::MakePunch(Ref<Object> owner, Property property, Vector3 punch, float duration, int vibrato,
                       float elasticity) {
    auto swings = TimeSwings(duration, vibrato, true);
    // Four swings with an elasticity of 0.5 reach 1, -0.375, 0.5 and 0 times the punch.
    for (size_t i = 0; i + 1 < swings.size(); ++i)
        swings[i].offset = punch * Fade(i, swings.size()) * (i % 2 == 0 ? 1 : -Clamp01(elasticity));
    return Tween(std::make_shared<ValueTween>(owner, std::move(property), duration, Ease::OutQuad, Vector4(),
                                              std::move(swings)));
}

Tween Tween::MakeShake(Ref<Object> owner, Property property, Vector3 strength, float duration, int vibrato,
                       float randomness, bool fadeOut) {
    // Not the shared generator: an effect must not change what the simulation draws next.
    RandomGenerator random;
    // 1 for an axis that has a strength and 0 for one that has none, which keeps the direction off
    // axes that must stay still.
    const Vector3 axes = glm::abs(glm::sign(strength));
    Vector3 direction = Normalized(random.InsideUnitSphere() * axes);
    auto swings = TimeSwings(duration, vibrato, fadeOut);
    for (size_t i = 0; i + 1 < swings.size(); ++i) {
        swings[i].offset = direction * strength * (fadeOut ? Fade(i, swings.size()) : 1);
        // The next swing goes back the other way, turned by a random angle about a random axis.
        const Quaternion stray =
            AngleAxis(random.Range(-randomness, randomness), Normalized(random.InsideUnitSphere()));
        direction = Normalized(stray * -direction * axes);
    }
    return Tween(
        std::make_shared<ValueTween>(owner, std::move(property), duration, Ease::Linear, Vector4(), std::move(swings)));
}

Tween Tween::Value(Ref<Object> owner, float from, float to, float duration, Function<void(float)> set) {
    return To(owner, [from] { return from; }, std::move(set), to, duration);
}

Tween Tween::Colors(Ref<Object> owner, Gradient gradient, float duration, Function<void(Color)> set) {
    const auto show = [gradient = std::move(gradient), set = std::move(set)](float t) { set(gradient.Evaluate(t)); };
    // Linear, so that the gradient's colours come at their own share of the duration.
    return Value(owner, 0, 1, duration, show).SetEase(Ease::Linear);
}

Tween Tween::DelayedCall(Ref<Object> owner, float delay, Action callback) {
    return Value(owner, 0, 1, delay, [](float) {}).OnComplete(std::move(callback));
}

}  // namespace paxhaven
