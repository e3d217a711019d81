/*
 * Keeps shared lists of the enabled controls, screens and landmarks, so that callers can go
 * through them without searching the scene. Each component enters its list when enabled and leaves
 * it when disabled. A control can also be raised, which gives its canvas a sorting order of its
 * own until it is lowered.
 */
#include "progression/tutorial/lesson_free.h"

#include <algorithm>
#include <vector>

#include "engine/core/statics.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"

namespace paxhaven {
namespace {

// The pointers own nothing; each OnDisable has to erase its entry, or the list would keep a
// dangling one.
struct LessonFree {
    std::vector<LessonFreeControl*> controls;
    std::vector<LessonFreeScreen*> screens;
    std::vector<LessonLandmark*> landmarks;
};
Static<LessonFree> lessonFree;

}  // namespace

REFLECT(LessonFreeControl, _canvas, OPTIONAL(_settings), OPTIONAL(_debugPanel));
REFLECT(LessonFreeScreen);
REFLECT(LessonLandmark, OPTIONAL(_named));

std::span<LessonFreeControl* const> LessonFreeControl::All() {
    // A view of the live list: enabling or disabling a control while walking it can invalidate the
    // walk.
    return lessonFree->controls;
}

bool LessonFreeControl::SettingsRaised() {
    return std::ranges::any_of(lessonFree->controls,
                               [](const LessonFreeControl* control) { return control->_settings && control->_raised; });
}

bool LessonFreeControl::DebugPanelRaised() {
    return std::ranges::any_of(lessonFree->controls, [](const LessonFreeControl* control) {
        return control->_debugPanel && control->_raised;
    });
}

void LessonFreeControl::Raise(bool raise, int order) {
    // Raising again at the same order stops here, while a raise from order 5 to 7 goes through.
    // Lowering ignores the order.
    if (raise == _raised && (!raise || _canvas->SortingOrder() == order)) return;
    _raised = raise;
    _canvas->SetOverrideSorting(raise);
    if (raise) _canvas->SetSortingOrder(order);
}

void LessonFreeControl::OnEnable() {
    lessonFree->controls.push_back(this);
}

void LessonFreeControl::OnDisable() {
    std::erase(lessonFree->controls, this);
    // Lowered as well, so that the control does not come back raised when it is enabled again.
    Raise(false, 0);
}

bool LessonFreeScreen::AnyShows() {
    return std::ranges::any_of(lessonFree->screens,
                               [](const LessonFreeScreen* screen) { return Canvas::Shows(&screen->GetSceneObject()); });
}

void LessonFreeScreen::OnEnable() {
    lessonFree->screens.push_back(this);
}

void LessonFreeScreen::OnDisable() {
    std::erase(lessonFree->screens, this);
}

std::span<LessonLandmark* const> LessonLandmark::All() {
    return lessonFree->landmarks;
}

std::string LessonLandmark::Word() const {
    // The first text found speaks for the landmark; without one the word is empty.
    const Ref<Text> word = GetComponentInChildren<Text>();
    return word ? word->GetText() : std::string();
}

void LessonLandmark::OnEnable() {
    lessonFree->landmarks.push_back(this);
}

void LessonLandmark::OnDisable() {
    std::erase(lessonFree->landmarks, this);
}

}  // namespace paxhaven
