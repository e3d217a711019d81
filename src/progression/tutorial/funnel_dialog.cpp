/*
 * Decides when a dialog page may be turned, and plays its text through the fade effect beside
 * UIDialog. StartDialogPlay sets Read once the text is fully shown; the wait of
 * GetCompletionObservable runs from its subscription.
 */
#include "progression/tutorial/funnel_dialog.h"

#include "engine/core/log.h"
#include "engine/locale/translations.h"
#include "engine/reactive/timers.h"
#include "engine/reflect/reflect.h"
#include "progression/tutorial/character_info.h"
#include "ui/widgets/text_utilities.h"

namespace paxhaven {

REFLECT(FTUEDialogPage, Text, OPTIONAL(Character), HideAvatar, NeedsTapToPass, Skippable, WaitDurationAfterDisplay);
REFLECT(FTUEDialog, Pages);
REFLECT(FunnelDialogInfo, Dialog);
REFLECT(UIDialog);

// A needed tap outweighs the other two settings. Otherwise the wait decides, and Amb lets a tap
// win if it comes first: with a wait of 3 seconds, a tap after 1 turns a skippable page after 1.
Observable<Unit> FTUEDialogPage::GetCompletionObservable() const {
    if (NeedsTapToPass) return Tapped;
    const Observable<Unit> waited = Timer(TimeSpan::FromSeconds(WaitDurationAfterDisplay));
    return Skippable ? waited.Amb(Tapped) : waited;
}

namespace {

std::string TextOf(const FTUEDialogPage& page) {
    const std::optional<std::string> text = Translations::Find(page.Text);
    if (!text) Log::Error("Dialog text could not be found!! Displaying raw key");
    return text.value_or(page.Text);
}

}  // namespace

void UIDialog::StartDialogPlay(const Ptr<FTUEDialogPage>& page) {
    const auto effect = GetComponent<TextFadeDisplayEffect>();
    if (!effect) return Log::Error("No TypeWriterEffect detected: can't play text!");
    // Subscribed before the text plays, so that an effect that finishes at once still marks the
    // page as read.
    effect->TextFullyDisplayed().Take(1).Subscribe([page] { page->Read.SetValue(true); }).AddTo(this);
    effect->PlayTextEffect(TextOf(*page));
}

void UIDialog::ShowAhead(const FTUEDialogPage& page) {
    if (const auto effect = GetComponent<TextFadeDisplayEffect>()) effect->ShowAtOnce(TextOf(page));
}

void UIDialog::Reset() {
    if (const auto effect = GetComponent<TextFadeDisplayEffect>()) effect->Reset();
}

}  // namespace paxhaven
