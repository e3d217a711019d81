/*
 * Builds sequences: tweens that hold other tweens at set start times. The public calls place parts
 * in a SequenceNode, which keeps them sorted by when they begin and grows its pass to fit them.
 * Showing a moment seeks each part to its own local time, forwards or backwards.
 */
#include "engine/animation/tween_node.h"

#include <algorithm>

namespace paxhaven {
namespace {

class SequenceNode final : public TweenNode {
public:
    explicit SequenceNode(Ref<Object> owner) : TweenNode(owner, 0, Ease::Linear) {}

    /// Makes room at the end, and says where it begins.
    double Extend(double seconds) {
        // Append passes 0 to mark the present end, and Add then grows the pass. After appending 2
        // seconds and joining 3, the pass is 3 long and the next part begins there.
        _lastAppended = _passDuration;
        _passDuration += std::max(seconds, 0.0);
        return _lastAppended;
    }
    double LastAppended() const { return _lastAppended; }

    void Add(double start, std::shared_ptr<TweenNode> part) {
        if (!part) return;
        // Each part is driven by the one node that holds it, so a second parent or the sequence
        // itself is refused.
        if (part.get() == this || part->nested) throw InvalidOperationError("A tween can be part of one sequence only");
        part->nested = true;
        _passDuration = std::max(_passDuration, start + part->delay + part->Duration());
        const auto begins = [](const Part& other) { return other.start + other.node->delay; };
        // Parts are ordered by when they really begin, delay included. Those that begin together
        // stay in the order they were added.
        const auto place = std::ranges::upper_bound(_parts, start + part->delay, {}, begins);
        _parts.insert(place, {start, std::move(part)});
    }

private:
    struct Part {
        double start;
        std::shared_ptr<TweenNode> node;
    };

    void Show(Moment moment) override {
        const bool linear = !curve && ease == Ease::Linear;
        // Easing covers the pass as a whole: a progress of 0.25 in a pass of 4 seconds shows
        // second 1. The clamp holds eases that overshoot inside the pass. A negative time means
        // rewound and is left alone, and an endless pass cannot be scaled.
        if (!linear && moment.time >= 0 && std::isfinite(_passDuration))
            moment.time = Clamp01(Progress(moment.time)) * _passDuration;

        // Of two parts that write one value, the later wins on the way out and the earlier on the way back.
        const bool backward = moment.time < _position;
        _position = moment.time;
        // Seeking a part can run callbacks that kill this sequence or move it elsewhere. In either
        // case the rest of this round is out of date and stops.
        for (size_t i = 0; i < _parts.size() && IsAlive() && _position == moment.time; ++i) {
            // A copy, because such a callback may also change the list, and the node has to
            // outlive its own Seek.
            const Part part = _parts[backward ? _parts.size() - 1 - i : i];
            part.node->Seek({moment.time - part.start, moment.increments, moment.notify && !backward});
        }
    }

    // No part starts before 0, so -1 lies ahead of them all.
    void Rewind(int increments) override { Show({-1, increments, false}); }

    void KillParts() override {
        // The list is emptied first, so a call that comes back here during a Kill finds nothing
        // left to do.
        for (const Part& part : std::exchange(_parts, {})) part.node->Kill();
    }

    std::vector<Part> _parts;
    double _lastAppended = 0;
    double _position = -1;
};

SequenceNode* AsSequence(const std::shared_ptr<TweenNode>& node) {
    // The cast is unchecked and relies on Create, which gives every sequence a SequenceNode. Null
    // stays null, and the calls below then do nothing.
    return static_cast<SequenceNode*>(node.get());
}

}  // namespace

Sequence Sequence::Create(Ref<Object> owner) {
    return Sequence(std::make_shared<SequenceNode>(owner));
}

Sequence Sequence::Append(const Tween& tween) const {
    if (SequenceNode* node = AsSequence(NodeOf(*this))) node->Add(node->Extend(0), NodeOf(tween));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    // Join starts with whatever was appended last, which may be an interval or a callback. Insert
    // does not move that point.
    if (SequenceNode* node = AsSequence(NodeOf(*this))) node->Add(node->LastAppended(), NodeOf(tween));
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (SequenceNode* node = AsSequence(NodeOf(*this))) node->Add(std::max(time, 0.0F), NodeOf(tween));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceNode* node = AsSequence(NodeOf(*this))) node->Extend(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
    // A callback is a part of length 0 with the sequence's own owner, so it follows the same order
    // as the tweens.
    if (const auto node = NodeOf(*this)) Append(DelayedCall(node->owner, 0, std::move(callback)));
    return *this;
}

Sequence Sequence::InsertCallback(float time, Action callback) const {
    if (const auto node = NodeOf(*this)) Insert(time, DelayedCall(node->owner, 0, std::move(callback)));
    return *this;
}

}  // namespace paxhaven
