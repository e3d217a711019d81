// The loading screen's way to the support. Only prefabs use these.

#include "app/startup/first_loading_text.h"
#include "engine/reflect/reflect.h"
#include "services/backend/backend_manager.h"
#include "ui/framework/navigation/base_button.h"
#include "ui/framework/navigation/screen_element.h"
#include "ui/shell/screen_layer.h"
#include "ui/widgets/mail_to_support.h"

namespace paxhaven {

/// Asks before the player's mail program is opened.
class MailToConfirmation final : public Behaviour {
    REFLECTED(MailToConfirmation, Behaviour);

public:
    enum class Result { Success, Failure };

    // Static, so a listener needs no instance of the popup and can subscribe before the question
    // is on screen.
    static Observable<Result> OnResult() { return *_onResult; }

private:
    void OnCreate() override {
        _confirmButton->OnClick().Subscribe([this] { Answer(Result::Success); }).AddTo(this);
        _cancelButton->OnClick().Subscribe([this] { Answer(Result::Failure); }).AddTo(this);
    }

    // The loading may end while the question is open.
    void OnDestroy() override { _element->CloseOnlyThisScreenAndNotOtherScreensFromStack(); }

    // Both buttons end here. The popup is told to close before the result goes out, so the
    // listener's work, such as opening the mail program, starts after that.
    void Answer(Result result) {
        _element->Close();
        _onResult->OnNext(result);
    }

    static inline Static<Subject<Result>> _onResult;

    Ref<ScreenElement> _element;
    Ref<Button> _confirmButton, _cancelButton;
};
REFLECT(MailToConfirmation, _element, _confirmButton, _cancelButton);

/// Writes to the support, saying where the loading has stopped.
class LoadingMailtoButton final : public BaseButton {
    REFLECTED(LoadingMailtoButton, BaseButton);

    void OnStart() override {
        // Without the wait, the button keeps whatever active state it was given.
        if (!_waitForBackendId) return;
        // An empty id hides the button and a later one shows it again, as the subscription lasts
        // for the object's life and not just while it is active.
        const auto show = [this](const std::string& id) { GetSceneObject().SetActive(!id.empty()); };
        BackendManager::PlayerBackendId().Subscribe(show).AddTo(this);
    }

    void OnClick() override {
        // Subscribed before the popup opens, so that no answer is missed. The stream does not end
        // with an answer: the subscription stays in _answer until the next click replaces it. A
        // Failure sends nothing.
        _answer = MailToConfirmation::OnResult().Subscribe([](MailToConfirmation::Result result) {
            if (result == MailToConfirmation::Result::Success) SendEmail();
        });
        _confirmationPopup->OpenInNewFlow(ScreenLayer::Popup);
    }

    static void SendEmail() {
        // The last text is reported as the step reached: with "A" and "B" the mail says "Loading
        // step: B". With no texts the step is left blank, since back() needs at least one item.
        const std::vector<std::string>& steps = FirstLoadingText::Instance()->LoadingTexts().Items();
        MailToSupport::ReportIssue("Loading Issue",
                                   fmt::format("Loading step: {}\n", steps.empty() ? "" : steps.back()));
    }

    Ref<ScreenElement> _confirmationPopup;
    bool _waitForBackendId = true;
    Subscription _answer;
};
REFLECT(LoadingMailtoButton, _confirmationPopup, _waitForBackendId);

}  // namespace paxhaven
