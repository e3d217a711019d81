#include "progression/tutorial/dialog_panel.h"

#include "engine/core/time.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/animation/transform_tweens.h"
#include "engine/animation/ui_tweens.h"
#include "engine/art/sprite.h"
#include "engine/locale/translations.h"
#include "engine/reflect/reflect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/ui_layout.h"
#include "engine/ui/rect_transform.h"
#include "progression/tutorial/character_info.h"
#include "progression/tutorial/funnel_dialog.h"
#include "progression/tutorial/funnel_manager.h"

namespace paxhaven {

REFLECT(FTUEDialogPanelAnimation, ftueCanvas, characterImage, backgroundFadeImage, arrowImage, ftueCharacterJobIcon,
        ftueMainBackgroundImage, ftueCharacterBackgroundImage, ftueMainText, ftueCharacterNameText,
        ftueCharacterJobText, OPTIONAL(ftueMainContent), OPTIONAL(ftueCharacterContent), _transparentColor,
        _resetScaleVector, _ftueCharacterNameTextColor, _ftueCharacterJobTextColor, _hideArrowColor,
        _animationDuration);
REFLECT(FTUEDialogPanel, _dialog, _image, _fadeImage, _name, _jobTitle, _jobIcon, _animation, _tapToPassButton, _frame);

// The animation.

void FTUEDialogPanelAnimation::OnCreate() {
    _anchoredInPos = {0, 150};
    _anchoredOutPos = {static_cast<float>(-2 * (Screen::Width() / 2)), 150};
}

void FTUEDialogPanelAnimation::ResetFtuePanelAnimation() {
    for (Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
    ftueMainBackgroundImage->GetSceneObject().SetActive(true);
    ftueCharacterBackgroundImage->GetSceneObject().SetActive(true);
    characterImage->GetRectTransform().SetAnchoredPosition(_anchoredOutPos);
    _arrowTween.Kill();
    for (const Ref<Graphic>& graphic : std::initializer_list<Ref<Graphic>>{
             backgroundFadeImage, arrowImage, ftueMainText, ftueCharacterNameText, ftueCharacterJobText})
        graphic->SetColor(_transparentColor);
    ftueMainBackgroundImage->GetTransform().SetLocalScale(_resetScaleVector);
    ftueCharacterBackgroundImage->GetTransform().SetLocalScale(_resetScaleVector);
    KeepContentsUnscaled();
}

void FTUEDialogPanelAnimation::OpenAnimation() {
    ftueCanvas->SetEnabled(true);
    _openingSince = Time::RealtimeSinceStartup();
    // Her name and her line show from the first frame, inside the card as it grows, where they came only once it had:
    // on a loaded machine that frame, an empty dark card, stood for a second and read as broken.
    ftueCharacterNameText->SetColor(_ftueCharacterNameTextColor);
    ftueCharacterJobText->SetColor(_ftueCharacterJobTextColor);
    ftueMainText->SetColor(Color::White());
    _tweens.push_back(TweenAlpha(backgroundFadeImage, 1, 0.6f));
    _tweens.push_back(TweenScale(ftueMainBackgroundImage->GetSceneObject(), Vector3(1), 0.6f).OnComplete([this] {
        _openAnimationCompleted.SetValue(true);
    }));
    _tweens.push_back(TweenScale(ftueCharacterBackgroundImage->GetSceneObject(), Vector3(1), 0.6f));
    _tweens.push_back(
        TweenAnchoredPosition(Ref<RectTransform>(&characterImage->GetRectTransform()), _anchoredInPos, 0.6f)
            .SetEase(Ease::OutQuint));
}

void FTUEDialogPanelAnimation::Update() {
    // The opening lasts its time on the player's clock. The frame clock counts a long frame short, so that on a loaded
    // machine, where each frame after a window closes takes most of a second, it drew an empty panel for seconds.
    if (_openingSince < 0 || Time::RealtimeSinceStartup() - _openingSince < _animationDuration) return;
    _openingSince = -1;
    for (const Tween& tween : std::vector<Tween>(_tweens)) tween.Complete();
}

void FTUEDialogPanelAnimation::LateUpdate() {
    // After the frame's tweens have scaled the backgrounds.
    KeepContentsUnscaled();
    ShowWholeWordsOnly();
}

namespace {

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\t';
}

/// How many of the text's characters come before the first word that reaches past the right edge of the background
/// that masks it.
int CharactersBeforeCutWord(const Text& text, const RectTransform& background) {
    const Rect bounds = background.GetRect();
    const Vector3 edge = background.TransformPoint(Vector3(bounds.Max().x, bounds.Center().y, 0));
    const float right = text.GetRectTransform().InverseTransformPoint(edge).x;
    const TextLayout& layout = text.Arranged();
    const std::span<const RichCharacter> characters = layout.Characters();
    const int count = static_cast<int>(characters.size());
    int cut = count;
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        if (glyph.character >= cut || IsBlank(characters[glyph.character].code)) continue;
        if (glyph.position.x + glyph.advance > right) cut = glyph.character;
    }
    if (cut == count) return count;
    while (cut > 0 && !IsBlank(characters[cut - 1].code)) --cut;
    return cut;
}

}  // namespace

void FTUEDialogPanelAnimation::ShowWholeWordsOnly() const {
    if (!ftueCanvas || !ftueCanvas->Enabled()) return;
    const auto show = [](const Ref<Image>& background, const Ref<Text>& text) {
        if (!background || !text) return;
        const bool growing = background->GetTransform().LocalScale().x < 1;
        // Where a name just set stands in its row.
        if (growing) UiLayout::RebuildNow(text->GetSceneObject());
        text->SetMaxVisibleCharacters(growing ? CharactersBeforeCutWord(*text, background->GetRectTransform())
                                              : std::numeric_limits<int>::max());
    };
    show(ftueMainBackgroundImage, ftueMainText);
    show(ftueCharacterBackgroundImage, ftueCharacterNameText);
    show(ftueCharacterBackgroundImage, ftueCharacterJobText);
}

void FTUEDialogPanelAnimation::KeepContentsUnscaled() const {
    const auto keep = [](const Ref<Image>& background, const Ref<RectTransform>& content) {
        if (!content) return;
        const Vector3 scale = background->GetTransform().LocalScale();
        if (scale.x == 0 || scale.y == 0) return;
        const Vector3 unscaled(1 / scale.x, 1 / scale.y, 1);
        if (content->LocalScale() != unscaled) content->SetLocalScale(unscaled);
    };
    keep(ftueMainBackgroundImage, ftueMainContent);
    keep(ftueCharacterBackgroundImage, ftueCharacterContent);
}

void FTUEDialogPanelAnimation::CloseAnimation() {
    _openingSince = -1;
    for (Tween& tween : _tweens) tween.Kill();
    _tweens.clear();
    _arrowTween.Kill();
    _openAnimationCompleted.SetValue(false);
    ftueCanvas->SetEnabled(false);
}

void FTUEDialogPanelAnimation::ShowSkipArrow() {
    arrowImage->SetColor(_hideArrowColor);
    _arrowTween = TweenAlpha(arrowImage, 0.3f, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void FTUEDialogPanelAnimation::HideSkipArrow() {
    _arrowTween.Kill();
    arrowImage->SetColor(_transparentColor);
}

// The panel.

void FTUEDialogPanel::Initialize() {
    _tapToPassButton->GetComponent<Button>()->OnClick().Subscribe([this] { TapToPass(); }).AddTo(this);
    _animation->CloseFtuePanel();
}

void FTUEDialogPanel::KeepClearOf(const std::optional<Rect>& hole) {
    const bool atTop = hole && hole->Center().y < static_cast<float>(Screen::Height()) / 2;
    const float edge = atTop ? 1.0f : 0.0f;
    // The speaker stands taller than the frame; at the top edge the frame grows down so that her head stays in view
    // and the shade still reaches the edge.
    if (!_frameHeight) _frameHeight = _frame->SizeDelta().y;
    const RectTransform& speaker = _image->GetRectTransform();
    const float height =
        atTop ? std::max(*_frameHeight, speaker.AnchoredPosition().y + speaker.SizeDelta().y) : *_frameHeight;
    if (_frame->AnchorMin().y == edge && _frame->Pivot().y == edge && _frame->SizeDelta().y == height) return;
    _frame->SetAnchorMin({0, edge});
    _frame->SetAnchorMax({1, edge});
    _frame->SetPivot({0.5f, edge});
    _frame->SetAnchoredPosition({0, 0});
    _frame->SetSizeDelta({_frame->SizeDelta().x, height});
    // The shade fades away from the edge that the panel stands on.
    _fadeImage->SetGradientAngle(atTop ? 270.0f : 90.0f);
}

void FTUEDialogPanel::TapToPass() {
    if (_currentPage && _displayed.Value()) _currentPage->TapEvent();
}

void FTUEDialogPanel::ShowCharacter(const FTUEDialogPage& page) {
    const Ref<CharacterInfo>& character = page.Character;
    _image->SetEnabled(character && !page.HideAvatar);
    _fadeImage->SetEnabled(_image->Enabled());
    if (!character) return;
    _image->SetSprite(character->Avatar);
    _name->SetText(Translations::Translate(character->NameTerm));
    _jobTitle->SetText(Translations::Translate(character->JobTitleTerm));
    _jobIcon->SetSprite(character->JobIcon);
}

void FTUEDialogPanel::Show(FunnelBlock& block, const FTUEDialog& dialog) {
    _pages = dialog.Pages;
    if (_pages.empty()) return;
    if (_displayed.Value()) {
        _blockCompletion = block.BlockIsCompleted.Where([](bool done) { return done; }).Take(1).Subscribe([this] {
            _pageReadDisposable.Dispose();
        });
        return ShowPage(0);
    }
    const FTUEDialogPage& first = *_pages.front();
    ShowCharacter(first);
    if (!first.Character) {
        _name->SetText("*Missing character!*");
        _jobTitle->SetText("");
    }
    _displayed.SetValue(true);
    _animation->OpenFtuePanel();
    // Her first line stands in the card as it opens; it is said, and waits to be read, once it has.
    _dialog->ShowAhead(first);
    // The frame's own pass may have gone by: its picture would show her line cut at the edge of the narrow card.
    _animation->ShowWholeWordsOnly();
    _opening = _animation->OpenAnimationCompleted().Where([](bool done) { return done; }).Take(1).Subscribe([this] {
        ShowPage(0);
    });
}

void FTUEDialogPanel::ShowPage(int index) {
    _currentPageIndex = index;
    _currentPage = _pages[static_cast<std::size_t>(index)];
    const Ptr<FTUEDialogPage> page = _currentPage;
    _image->SetEnabled(!page->HideAvatar);
    _fadeImage->SetEnabled(_image->Enabled());
    if (page->Character)
        ShowCharacter(*page);
    else
        _image->SetSprite(nullptr);
    _animation->HideSkipArrow();
    page->Read.SetValue(false);
    _dialog->StartDialogPlay(page);
    const auto read = page->Read.Where([](bool done) { return done; }).Take(1);
    _awaitingTap = false;
    _progression =
        read.SelectMany([page](bool) { return page->GetCompletionObservable().Take(1); }).Subscribe([this, index] {
            // Passed: the arrow that asked for the tap goes, the last page's too, which stays up with nothing to pass.
            _awaitingTap = false;
            _animation->HideSkipArrow();
            OnNextPage.Trigger();
            if (index + 1 < static_cast<int>(_pages.size())) ShowPage(index + 1);
        });
    _pageReadDisposable = read.Subscribe([this] {
        _awaitingTap = true;
        _animation->ShowSkipArrow();
    });
}

void FTUEDialogPanel::Hide() {
    _displayed.SetValue(false);
    _awaitingTap = false;
    _progression.Dispose();
    _pageReadDisposable.Dispose();
    _opening.Dispose();
    _blockCompletion.Dispose();
    _animation->CloseFtuePanel();
    if (!_animation->OpenAnimationCompleted().Value()) _dialog->Reset();
}

}  // namespace paxhaven
