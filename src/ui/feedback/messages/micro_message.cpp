/*
 * Turns the pending message of MicroMessageOpener into a toast made from a template. The
 * instantiator destroys the toast before, fills a new one and then empties the shared property. A
 * toast left to finish destroys its own object; one whose button is tapped is only hidden, and its
 * object stays until the next message replaces it.
 */
#include "engine/art/sprite.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/feedback/messages/generic_feedback_popup.h"
#include "ui/feedback/messages/micro_message_opener.h"

namespace paxhaven {

/// The toast of one message of the MicroMessageOpener.
class MicroMessage final : public FadingToast {
    REFLECTED(MicroMessage, FadingToast);

public:
    void OnMicroMessageOpen(const MicroMessageData& data) {
        _text->SetText(data.Title);
        _icon->SetSprite(data.Sprite);
        _icon->GetSceneObject().SetActive(static_cast<bool>(data.Sprite));
        _buttonText->SetText(data.ButtonText);
        _button->GetSceneObject().SetActive(static_cast<bool>(data.Action));
        // An empty action is subscribed as well; the button switched off above is what keeps it
        // from being called. Each toast takes one message, so subscriptions do not pile up.
        _button->OnClick()
            .Subscribe([this, action = data.Action] {
                Hide();
                action();
            })
            .AddTo(this);
        // While the simulation replays, Play ends at once and the object is destroyed within this
        // call, so nothing should follow it.
        Play(static_cast<bool>(data.Action), kRise, [this] { DestroyMicroMessage(); });
    }

    void DestroyMicroMessage() { Destroy(&GetSceneObject()); }

private:
    static constexpr float kRise = 200;

    Ref<Text> _text, _buttonText;
    Ref<Image> _icon;
    Ref<Button> _button;
};
REFLECT(MicroMessage, _text, _buttonText, _icon, _button);

/// Makes a toast under its object for the last message of each frame, in place of the one before.
class MicroMessageInstantiator final : public Behaviour {
    REFLECTED(MicroMessageInstantiator, Behaviour);

    void OnCreate() override {
        MicroMessageOpener::GenericFeedbackMicroMessage()
            .NotNull()
            .ThrottleToEndOfFrame()
            .Subscribe([this](const Ptr<MicroMessageData>& data) {
                // Skipped for the first message, and when the toast before has already destroyed
                // itself.
                if (_uiMicroMessage) _uiMicroMessage->DestroyMicroMessage();
                _uiMicroMessage = Instantiate(_microMessageTemplate, this);
                _uiMicroMessage->OnMicroMessageOpen(*data);
                // Marks the message as taken. NotNull filters this write out, so it does not start
                // another round.
                MicroMessageOpener::GenericFeedbackMicroMessage().SetValue(nullptr);
            })
            .AddTo(this);
    }

    Ref<MicroMessage> _microMessageTemplate, _uiMicroMessage;
};
REFLECT(MicroMessageInstantiator, _microMessageTemplate);

}  // namespace paxhaven
