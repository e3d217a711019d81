/*
 * Keeps the list of running tweens, advances them from the frame loop and implements the handles
 * that configure them. The list shares ownership of its nodes while a handle holds a weak
 * reference, so a handle alone keeps nothing alive. Frame hooks, AdvanceManual and KillAll walk
 * the list through ForEachRunning, which lets callbacks add or kill tweens during the walk.
 * Setters reach the node through NodeOf, do nothing when it gives null, and return the handle for
 * chaining.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/animation/tween_node.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace paxhaven {
namespace {

/// The tweens that are not part of a sequence, oldest first.
struct Running {
    std::vector<std::shared_ptr<TweenNode>> tweens;
    /// The list only grows while somebody walks it.
    int walkers = 0;
};
Static<Running> running;

/// Tweens that a callback makes meanwhile are not visited.
template <class Visit>
void ForEachRunning(Visit visit) {
    // A killed tween is finished with, and a nested one is no longer advanced from this list, so
    // both are skipped at once and erased later.
    const auto left = [](const std::shared_ptr<TweenNode>& node) { return node->killed || node->nested; };
    ++running->walkers;
    // Goes by index up to the old count, since a callback may append and so reallocate the vector.
    for (size_t i = 0, count = running->tweens.size(); i < count; ++i)
        if (!left(running->tweens[i])) visit(*running->tweens[i]);
    // Walks can nest when a callback starts another, and only the outermost may erase, or the
    // indices of the others would shift.
    if (--running->walkers == 0) std::erase_if(running->tweens, left);
}

void AdvanceAll(UpdateType type, float scaled, float unscaled) {
    ForEachRunning([&](TweenNode& node) {
        // Comes before the other tests, so a tween that is no longer alive is cleared away even
        // while paused or of another update type.
        if (!node.IsAlive())
            node.Kill();
        else if (node.updateType == type && !node.paused)
            node.Advance(node.unscaledTime ? unscaled : scaled);
    });
}

const FrameHook normalHook(FramePhase::Animation,
                           [] { AdvanceAll(UpdateType::Normal, Time::DeltaTime(), Time::UnscaledDeltaTime()); });
const FrameHook lateHook(FramePhase::LateUpdate,
                         [] { AdvanceAll(UpdateType::Late, Time::DeltaTime(), Time::UnscaledDeltaTime()); });
// Both deltas are the fixed step, so the unscaled setting makes no difference to these tweens.
const FrameHook fixedHook(FramePhase::FixedUpdate,
                          [] { AdvanceAll(UpdateType::Fixed, Time::kFixedDeltaTime, Time::kFixedDeltaTime); });

void KillNode(TweenNode& node, bool complete) {
    // A nested tween is not completed on its own, since its sequence sets its time. Completing may
    // already have killed the node, and the second Kill then returns at once.
    if (complete && !node.nested) node.Complete();
    node.Kill();
}

void Listen(const std::shared_ptr<TweenNode>& node, std::vector<Action> TweenNode::* event, Action callback) {
    // Empty callbacks are dropped here, so the lists hold only ones that can be called.
    if (node && callback) ((*node).*event).push_back(std::move(callback));
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenNode> node) : _node(node) {
    running->tweens.push_back(std::move(node));
}

// Gives null for an empty handle, an expired node and one that is no longer alive, so callers need
// a single test.
std::shared_ptr<TweenNode> Tween::NodeOf(const Tween& tween) {
    auto node = tween._node.lock();
    return node && node->IsAlive() ? node : nullptr;
}

void Tween::KillAll(Ref<Object> owner, bool complete) {
    ForEachRunning([&](TweenNode& node) {
        if (node.owner == owner) KillNode(node, complete);
    });
}

bool Tween::IsTweening(Ref<Object> owner) {
    return std::ranges::any_of(running->tweens, [&](const std::shared_ptr<TweenNode>& node) {
        return node->owner == owner && !node->nested && node->IsPlaying();
    });
}

void Tween::AdvanceManual(float deltaTime) {
    AdvanceAll(UpdateType::Manual, deltaTime, deltaTime);
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto node = NodeOf(*this)) {
        node->ease = ease;
        // Drops a curve set earlier, so that the latest call decides.
        node->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const {
    if (const auto node = NodeOf(*this)) node->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto node = NodeOf(*this)) node->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    if (const auto node = NodeOf(*this)) {
        // Zero passes would give a duration of zero, so they count as one. A negative count means
        // endless.
        node->loops = passes == 0 ? 1 : passes;
        node->loopType = type;
    }
    return *this;
}

Tween Tween::SetUpdate(UpdateType type) const {
    if (const auto node = NodeOf(*this)) node->updateType = type;
    return *this;
}

Tween Tween::SetUnscaledTime(bool unscaled) const {
    if (const auto node = NodeOf(*this)) node->unscaledTime = unscaled;
    return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
    if (const auto node = NodeOf(*this)) node->snapping = snapping;
    return *this;
}

Tween Tween::SetAxis(AxisConstraint axis) const {
    if (const auto node = NodeOf(*this)) node->axis = axis;
    return *this;
}

Tween Tween::SetLink(Ref<Object> object) const {
    if (const auto node = NodeOf(*this)) node->links.push_back(object);
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (const auto node = NodeOf(*this)) node->autoKill = autoKill;
    return *this;
}

Tween Tween::Play() const {
    if (const auto node = NodeOf(*this)) node->paused = false;
    return *this;
}

Tween Tween::Pause() const {
    if (const auto node = NodeOf(*this)) node->paused = true;
    return *this;
}

Tween Tween::OnStart(Action callback) const {
    Listen(NodeOf(*this), &TweenNode::onStart, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    Listen(NodeOf(*this), &TweenNode::onUpdate, std::move(callback));
    return *this;
}

Tween Tween::OnStepComplete(Action callback) const {
    Listen(NodeOf(*this), &TweenNode::onStepComplete, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    Listen(NodeOf(*this), &TweenNode::onComplete, std::move(callback));
    return *this;
}

Tween Tween::OnKill(Action callback) const {
    Listen(NodeOf(*this), &TweenNode::onKill, std::move(callback));
    return *this;
}

Observable<Unit> Tween::OnCompleteAsObservable() const {
    // Captures the handle, not the node, so an unused stream does not keep the tween alive. The
    // node is looked up on subscribing, and a tween gone by then ends the stream at once.
    return Observable<Unit>::Create([tween = *this](Observer<Unit> observer) {
        const auto node = NodeOf(tween);
        if (!node) return observer.OnCompleted();
        node->waiters.push_back([observer](bool completed) {
            if (completed) observer.OnNext({});
            observer.OnCompleted();
        });
    });
}

void Tween::Restart() const {
    if (const auto node = NodeOf(*this); node && !node->nested) node->Restart();
}

void Tween::Complete() const {
    if (const auto node = NodeOf(*this); node && !node->nested) node->Complete();
}

void Tween::Kill(bool complete) const {
    // Locks the weak pointer directly, because NodeOf would hide a node whose owner is gone, and
    // that one must still release its waiters.
    if (const auto node = _node.lock()) KillNode(*node, complete);
}

bool Tween::IsActive() const {
    return NodeOf(*this) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto node = NodeOf(*this);
    return node && node->IsPlaying();
}

float Tween::Duration() const {
    const auto node = NodeOf(*this);
    // Infinity for an endless tween.
    return node ? static_cast<float>(node->Duration()) : 0;
}

}  // namespace paxhaven
