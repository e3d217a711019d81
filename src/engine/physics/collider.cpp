/*
 * Keeps the list of enabled colliders, caches each one's solid and bounds in the world, and once a
 * frame turns overlaps into enter, stay and exit events. Asking for a trigger stream makes a
 * collider a watcher, and its contacts remember whom it has entered and not yet left. The frame's
 * test and the disabling of a collider both work on those contacts, which is what pairs each exit
 * with an enter. The cached solid is placed again when the transform's version or the collider's
 * own shape has changed.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/reactive/subject.h"

namespace paxhaven {
namespace {

// Each collider knows its index here through `_placeInList`; the two must change together.
Static<std::vector<Collider*>> enabledColliders;
/// Those whose trigger streams somebody has asked for. No other pair is ever tested.
Static<std::vector<Ref<Collider>>> watchers;

}  // namespace

// Made when a stream is first asked for. `touching` holds those whose enter was sent and whose
// exit was not.
struct Collider::Contacts {
    Subject<Ref<Collider>> entered, stayed, left;
    std::vector<Ref<Collider>> touching;
};

/// A listener may disable or destroy anything, so every list is copied before it is walked.
class Triggers {
public:
    static void Update() {
        std::erase_if(*watchers, [](const Ref<Collider>& watcher) { return !watcher; });
        if (watchers->empty()) return;

        // The lists' room lives on from frame to frame, so that a frame allocates nothing. Only this walk uses them:
        // the listeners it calls may part colliders, which copies lists of its own, but never test again.
        Scratch& lists = *scratch;
        // All entries are gathered before the first listener runs, since listeners may change the
        // list of enabled colliders. One that is enabled meanwhile is first tested in the next
        // frame.
        for (Collider* collider : *enabledColliders) {
            const Bounds& bounds = collider->GetBounds();
            lists.entries.push_back({bounds.Min(), bounds.Max(), collider});
        }
        lists.watchers.assign(watchers->begin(), watchers->end());
        for (const Ref<Collider>& watcher : lists.watchers) {
            // A listener of an earlier watcher may have switched this one off.
            if (!IsOn(watcher)) continue;
            Overlapping(*watcher, lists.entries, lists.overlapping);
            Report(watcher, lists.overlapping, lists.touching);
        }
        lists.Clear();
    }

    // Sends the exits in both directions: to those that watch this collider, then to its own
    // listeners. Pairs that were not touching pass through Part without an event.
    static void PartFromAll(Collider& collider) {
        for (const Ref<Collider>& watcher : std::vector(*watchers))
            if (watcher) Part(*watcher, &collider);
        if (!collider._contacts) return;
        for (const Ref<Collider>& other : std::vector(collider._contacts->touching)) Part(collider, other);
    }

private:
    /// The pointer outlives a collider that is destroyed meanwhile: memory is freed at the end of the frame.
    struct Entry {
        Vector3 min, max;
        Collider* collider;
    };
    struct Scratch {
        std::vector<Entry> entries;
        std::vector<Ref<Collider>> watchers, overlapping, touching;

        void Clear() {
            entries.clear();
            watchers.clear();
            overlapping.clear();
            touching.clear();
        }
    };
    static inline Static<Scratch> scratch;

    static bool IsOn(const Ref<Collider>& collider) { return collider && collider->IsActiveAndEnabled(); }
    static bool Has(const std::vector<Ref<Collider>>& list, const Ref<Collider>& collider) {
        return std::ranges::find(list, collider) != list.end();
    }

    static void Overlapping(const Collider& watcher, const std::vector<Entry>& entries,
                            std::vector<Ref<Collider>>& found) {
        const auto overlap = [](const auto& a, const auto& b) { return Overlap(a, b); };
        const Vector3 min = watcher.GetBounds().Min(), max = watcher.GetBounds().Max();
        found.clear();
        for (const Entry& entry : entries) {
            // A cheap rejection on x and z alone; height is left to the exact test.
            if (entry.max.x < min.x || entry.min.x > max.x || entry.max.z < min.z || entry.min.z > max.z) continue;
            const Collider& other = *entry.collider;
            // An earlier listener may have destroyed the other one. Colliders of the same object
            // never trigger each other.
            if (!other.IsAlive() || &other.GetSceneObject() == &watcher.GetSceneObject()) continue;
            if ((watcher._isTrigger || other._isTrigger) && std::visit(overlap, watcher.GetVolume(), other.GetVolume()))
                found.emplace_back(entry.collider);
        }
        // Removal shuffles the list of enabled colliders; sorting keeps the order of events
        // independent of that.
        std::sort(found.begin(), found.end());
    }

    /// `touching` is where the contacts are copied to before they are walked.
    static void Report(const Ref<Collider>& watcher, const std::vector<Ref<Collider>>& overlapping,
                       std::vector<Ref<Collider>>& touching) {
        Collider::Contacts& contacts = *watcher->_contacts;
        // Part erases from the contacts, so the walk needs a copy. Exits go out before any enter
        // or stay.
        touching.assign(contacts.touching.begin(), contacts.touching.end());
        for (const Ref<Collider>& other : touching)
            if (watcher && !Has(overlapping, other)) Part(*watcher, other);
        for (const Ref<Collider>& other : overlapping) {
            // Tested anew for every pair, as the previous listener may have switched either off.
            // Its exits have been sent by then, so an enter sent now would be left without one.
            if (!IsOn(watcher) || !IsOn(other)) continue;
            const bool isNew = !Has(contacts.touching, other);
            // Recorded before the event is sent: if the listener disables either collider, Part
            // finds the pair and the exit follows the enter.
            if (isNew) contacts.touching.push_back(other);
            RunGuarded([&] { (isNew ? contacts.entered : contacts.stayed).OnNext(other); }, "a trigger");
        }
    }

    static void Part(Collider& watcher, const Ref<Collider>& other) {
        // Erasing first makes the exit go out once, even if its listener disables one of the two
        // and so comes back here.
        if (std::erase(watcher._contacts->touching, other) > 0)
            RunGuarded([&] { watcher._contacts->left.OnNext(other); }, "a trigger");
    }
};

const FrameHook triggerHook(FramePhase::LateUpdate, &Triggers::Update);

REFLECT(Collider, _isTrigger);
REFLECT(BoxCollider, _center, _size);
REFLECT(SphereCollider, _center, _radius);

Collider::Collider() = default;
Collider::~Collider() = default;

const std::vector<Collider*>& Collider::All() {
    return *enabledColliders;
}

void Collider::OnEnable() {
    _placeInList = enabledColliders->size();
    enabledColliders->push_back(this);
}

// Removes in constant time by moving the last collider into the gap: with four in the list,
// disabling the one at 1 moves the one at 3 there. The list is in order again before any exit
// listener runs.
void Collider::OnDisable() {
    Collider* last = enabledColliders->back();
    (*enabledColliders)[_placeInList] = last;
    last->_placeInList = _placeInList;
    enabledColliders->pop_back();
    Triggers::PartFromAll(*this);
}

const Collider::Volume& Collider::GetVolume() const {
    const std::uint32_t version = GetTransform().Version();
    // After ShapeChanged the optional is empty, which differs from every version, so the solid is
    // placed anew even if the transform has not moved.
    if (std::exchange(_placedVersion, version) != version) {
        _volume = Place();
        _bounds = std::visit([](const auto& shape) { return shape.GetBounds(); }, _volume);
    }
    return _volume;
}

const Bounds& Collider::GetBounds() const {
    // Called for its side effect: it brings `_bounds` up to date.
    GetVolume();
    return _bounds;
}

std::optional<SurfaceHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    return std::visit([&](const auto& shape) { return shape.Raycast(ray, maxDistance); }, GetVolume());
}

std::vector<Triangle> Collider::WorldTriangles() const {
    const auto* box = std::get_if<BoxShape>(&GetVolume());
    // `_bounds` is current here because GetVolume was called on the line before.
    return TrianglesOf(box ? *box : BoxShape{_bounds.center, _bounds.extents});
}

BoxShape Collider::PlaceBox(const Bounds& local) const {
    const Transform& transform = GetTransform();
    return BoxShape::From(local, transform.Position(), transform.Rotation(), transform.LossyScale());
}

// Enlists the collider on the first request only, so it stands in `watchers` once, however many
// streams are asked for.
Collider::Contacts& Collider::Watch() {
    if (!_contacts) {
        _contacts = std::make_unique<Contacts>();
        watchers->emplace_back(this);
    }
    return *_contacts;
}

Observable<Ref<Collider>> Collider::OnTriggerEnter() {
    return Watch().entered;
}

Observable<Ref<Collider>> Collider::OnTriggerStay() {
    return Watch().stayed;
}

Observable<Ref<Collider>> Collider::OnTriggerExit() {
    return Watch().left;
}

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    ShapeChanged();
}

Collider::Volume BoxCollider::Place() const {
    return PlaceBox({_center, _size / 2.0F});
}

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

Collider::Volume SphereCollider::Place() const {
    const Vector3 scale = glm::abs(GetTransform().LossyScale());
    // A sphere stays round under uneven scale by taking the largest factor: radius 0.5 at scale
    // (1, 2, -3) gives 1.5.
    return SphereShape{GetTransform().TransformPoint(_center), _radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace paxhaven
