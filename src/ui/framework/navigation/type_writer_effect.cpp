/*
 * Sets the label's text and reveals it by raising the number of visible characters on a timer,
 * which a new start or a clear stops.
 */
#include "ui/framework/navigation/type_writer_effect.h"

#include "engine/reactive/timers.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {

REFLECT(TypeWriterEffect, _timeToWaitBetweenEachChar, TextFullyDisplayed);

void TypeWriterEffect::StartTextPlay(const std::string& text) {
    GetComponent<Text>()->SetText(text);
    StartAnimation();
}

void TypeWriterEffect::StartAnimation() {
    // An earlier timer left running would raise the same count and speed up the text.
    StopAnimation();
    const Ref<Text> label = GetComponent<Text>();
    if (_timeToWaitBetweenEachChar <= 0) return label->SetMaxVisibleCharacters(label->CharacterCount());
    label->SetMaxVisibleCharacters(0);
    _animation = Interval(TimeSpan::FromSeconds(_timeToWaitBetweenEachChar))
                     .TakeWhile([label] { return label->MaxVisibleCharacters() < label->CharacterCount(); })
                     .Subscribe([label] { label->SetMaxVisibleCharacters(label->MaxVisibleCharacters() + 1); },
                                [this] { TextFullyDisplayed.Invoke(); });
}

void TypeWriterEffect::Clear() {
    StopAnimation();
    GetComponent<Text>()->SetText("");
}

}  // namespace paxhaven
