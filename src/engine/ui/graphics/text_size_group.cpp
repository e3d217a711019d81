/*
 * Gives the texts of a group the largest size at which all of them fit. Members join and leave as
 * they are enabled and disabled, and each enabled group is visited once in the layout phase. A
 * group does its costly fitting only when it is flagged or when a member reports a change. The
 * result is handed to each text as a limit, which leaves its own font size alone and so does not
 * count as a change on the next visit.
 */
#include "engine/ui/graphics/text_size_group.h"

#include <algorithm>
#include <limits>

#include "engine/core/scheduler.h"
#include "engine/core/statics.h"
#include "engine/ui/rect_transform.h"

namespace paxhaven {
namespace {

Static<std::vector<TextSizeGroup*>> groups;

// After the layout of the canvases, which gives the texts their rooms, and before they are drawn.
const FrameHook matchHook(FramePhase::Layout, &TextSizeGroup::MatchAll, 1);

}  // namespace

REFLECT(TextSizeGroup);
REFLECT(SharedTextSize);

void TextSizeGroup::MatchAll() {
    // Matching must not enable or disable a group, which would alter the list during this walk.
    for (TextSizeGroup* group : *groups) group->Match();
}

void TextSizeGroup::SetAlsoFitting(std::vector<std::string> texts) {
    if (texts == _alsoFitting) return;
    _alsoFitting = std::move(texts);
    _changed = true;
}

void TextSizeGroup::OnEnable() {
    groups->push_back(this);
    _changed = true;
}

void TextSizeGroup::OnDisable() {
    // The list holds plain pointers, so a group must leave it before it goes away.
    std::erase(*groups, this);
}

void TextSizeGroup::Match() {
    bool changed = std::exchange(_changed, false);
    // HasChanged stands first so that it runs for every member: it also records what it saw, and a
    // skipped member would report an old change later.
    for (const Ref<SharedTextSize>& member : _members) changed = member->HasChanged() || changed;
    if (!changed || _members.empty()) return;
    float size = std::numeric_limits<float>::infinity();
    const Text* narrowest = nullptr;
    for (const Ref<SharedTextSize>& member : _members) {
        const Text& text = *member->_text;
        // Measured without the present limit, so the shared size can grow again as well as shrink.
        // Members that fit at 30, 24 and 28 all get 24.
        size = std::min(size, text.FittingSize());
        if (!narrowest || text.GetRectTransform().Size().x < narrowest->GetRectTransform().Size().x) narrowest = &text;
    }
    // There is at least one member here, so `narrowest` is set.
    for (const std::string& text : _alsoFitting) size = std::min(size, narrowest->FittingSizeOf(text));
    for (const Ref<SharedTextSize>& member : _members) member->_text->SetSizeLimit(size);
}

void SharedTextSize::OnEnable() {
    _text = GetSceneObject().GetComponent<Text>();
    _group = GetSceneObject().GetComponentInParent<TextSizeGroup>();
    // Only those with both a text and a group become members, which lets Match and HasChanged use
    // `_text` unchecked.
    if (!_text || !_group) return;
    _group->_members.emplace_back(this);
    _group->_changed = true;
}

void SharedTextSize::OnDisable() {
    // On its own again, the text goes back to the size that fits its own room.
    if (_text) _text->SetSizeLimit(std::nullopt);
    if (!_group) return;
    std::erase(_group->_members, Ref(this));
    // The others may grow if this was the one that held them down.
    _group->_changed = true;
}

bool SharedTextSize::HasChanged() {
    const Rect room = _text->GetRectTransform().GetRect();
    bool changed = std::exchange(_seenRoom, room) != room;
    // The exchange stands before `changed`, so the size is recorded even when the room has changed
    // already.
    changed = std::exchange(_seenSize, _text->FontSize()) != _text->FontSize() || changed;
    if (_seenText != _text->GetText()) {
        _seenText = _text->GetText();
        changed = true;
    }
    return changed;
}

}  // namespace paxhaven
