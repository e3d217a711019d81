#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

class SharedTextSize;

/// Texts that are read side by side, as the labels of a row of tabs or of buttons one over the other, set at one size:
/// where one of them must shrink to fit its room, all shrink alike. Its members are the texts below it that carry a
/// SharedTextSize. They are matched after each layout, when one of them has another text, size or room.
class TextSizeGroup final : public Behaviour {
    REFLECTED(TextSizeGroup, Behaviour);

public:
    /// Matches the members of every group.
    static void MatchAll();
    /// Texts that its members may come to show, as the names of the rows of a list that are out of its view, so that
    /// a row scrolled in keeps the size of those it joins: each is fitted in the narrowest member's room.
    void SetAlsoFitting(std::vector<std::string> texts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SharedTextSize;

    void Match();

    std::vector<Ref<SharedTextSize>> _members;
    std::vector<std::string> _alsoFitting;
    bool _changed = true;
};

/// Its text takes the size of the TextSizeGroup above it.
class SharedTextSize final : public Behaviour {
    REFLECTED(SharedTextSize, Behaviour);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class TextSizeGroup;

    /// Whether its text, size or room has changed since the last look.
    bool HasChanged();

    Ref<Text> _text;
    Ref<TextSizeGroup> _group;
    std::string _seenText;
    float _seenSize = 0;
    Rect _seenRoom;
};

}  // namespace paxhaven
