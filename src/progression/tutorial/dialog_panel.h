#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/subscription.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/subject.h"
#include "engine/scene/behaviour.h"

namespace paxhaven {

class Canvas;
class FunnelBlock;
class Image;
class RectTransform;
class Text;
class UIDialog;
struct FTUEDialog;
struct FTUEDialogPage;

/// Slides the speaker in, and the panel open. Her name and her line are in it from its first frame: the card and the
/// nameplate grow from a quarter of their width and uncover them, as each holds what it shows at its own size, a word
/// at a time: one that the edge would cut waits until it fits whole.
class FTUEDialogPanelAnimation final : public Behaviour {
    REFLECTED(FTUEDialogPanelAnimation, Behaviour);

public:
    void ResetFtuePanelAnimation();
    void OpenAnimation();
    void CloseAnimation();
    void OpenFtuePanel() {
        ResetFtuePanelAnimation();
        OpenAnimation();
    }
    void CloseFtuePanel() { CloseAnimation(); }
    void ShowSkipArrow();
    void HideSkipArrow();
    const ReadOnlyReactiveProperty<bool>& OpenAnimationCompleted() const { return _openAnimationCompleted; }
    /// Of each text, as many words as its background has grown to hold whole, in reading order; all once it has grown.
    /// Each frame does it once the backgrounds have grown for it, and a text set later in the frame asks for it again.
    void ShowWholeWordsOnly() const;
    /// Where the character stands in the panel once she has slid in.
    Vector2 AnchoredInPosition() const { return _anchoredInPos; }

private:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    /// What the card and the nameplate hold keeps its size while they grow, and shows where they have grown to.
    void KeepContentsUnscaled() const;

    Ref<Canvas> ftueCanvas;
    Ref<Image> characterImage, backgroundFadeImage, arrowImage, ftueCharacterJobIcon, ftueMainBackgroundImage,
        ftueCharacterBackgroundImage;
    Ref<Text> ftueMainText, ftueCharacterNameText, ftueCharacterJobText;
    /// All that the card, and the nameplate, hold: each is masked by its background.
    Ref<RectTransform> ftueMainContent, ftueCharacterContent;
    Color _transparentColor{1, 1, 1, 0};
    /// The shade's colour as laid out, taken before its first opening.
    std::optional<Color> _shade;
    Vector3 _resetScaleVector{0.25f, 1, 1};
    Color _ftueCharacterNameTextColor{1, 0.8313f, 0, 1};
    Color _ftueCharacterJobTextColor{1, 1, 1, 1};
    Color _hideArrowColor{1, 0.86f, 0, 1};
    float _animationDuration = 0.6f;
    Vector2 _anchoredOutPos, _anchoredInPos;
    ReactiveProperty<bool> _openAnimationCompleted;
    /// The real time at which the opening began; negative when none runs.
    double _openingSince = -1;
    std::vector<Tween> _tweens;
    Tween _arrowTween;
};

/// The speaker of the tutorial, who says the pages of a dialog; a tap turns the page.
class FTUEDialogPanel final : public Behaviour {
    REFLECTED(FTUEDialogPanel, Behaviour);

public:
    /// Once, by the overlay.
    void Initialize();
    void Show(FunnelBlock& block, const FTUEDialog& dialog);
    /// Stops speaking at once. Her card stays up, unchanged, for the few frames in which the end of one lesson starts
    /// the next, whose line then takes its place in the same card; it goes once they have passed with no new line.
    void Hide();
    /// Stops speaking, and her card goes at once, with no frames kept for a next lesson: as the player skips one,
    /// after which none starts for a while.
    void Dismiss();
    const ReadOnlyReactiveProperty<bool>& Displayed() const { return _displayed; }
    /// Whether her card still stands after she stopped speaking, for the next lesson to take over.
    bool HandingOver() const { return _handOverFrames > 0; }
    /// The page that is said in full and waits for the tap that passes it, as its blinking arrow asks; none while the
    /// panel is hidden, a page is still being said, or the last one has been passed.
    const FTUEDialogPage* PageAwaitingTap() const {
        return _displayed.Value() && _awaitingTap ? _currentPage.get() : nullptr;
    }
    /// At the bottom of the screen, or at its top while the hole, in screen pixels, lies in the lower half; where that
    /// covers the hole, an item she speaks of (the row of a highlighted control) or a window's header, with its title,
    /// tabs and close button, elsewhere: above the header of a window that leaves room above it, or between the header
    /// and the item, made smaller where the room is lower than she is. She keeps clear of the landmarks too, as the
    /// window's buttons and its lists' section headings, wherever she fits so at no less than her smallest size, and
    /// first of all clear of what else the window shows, its texts and pictures, with her figure or, where only her
    /// card and nameplate fit so, without it; before that, clear of the `rows` of the window's lists as well, as
    /// beside a window that leaves room at the screen's edge, rather than in the empty part of a row that the player
    /// reads all the same. Where she fits clear of the buttons nowhere, as over rows that fill the screen, she stays at
    /// her edge of the screen and covers as few of them, and then of the texts and pictures, as she can. Where she
    /// fits clear of the rows nowhere else, her card stands alone over the empty middle of the first of the `heads`,
    /// the frontmost window's, clear of the `barMarks`, what that bar shows, as its title, tabs and close button, and
    /// the balances over it, and of all the rest: hanging from the bar's top edge, and over those of the landmarks
    /// that are `headings` between the bar and the list's first row where the bar is lower than her card, rather than
    /// risen past the window's top; only where she does not fit so does she rise past it, beside the balances.
    void KeepClearOf(const std::optional<Rect>& hole, const std::vector<Rect>& items = {},
                     const std::vector<Rect>& heads = {}, const std::vector<Rect>& landmarks = {},
                     const std::vector<Rect>& content = {}, const std::vector<Rect>& rows = {},
                     const std::vector<Rect>& barMarks = {}, const std::vector<Rect>& headings = {});
    /// Where the speaker, her card and her nameplate stand on the screen, in screen pixels, while the panel shows, the
    /// frames in which it waits for a next lesson's line included.
    std::vector<Rect> ShownParts() const;
    /// Whether the line she says names `word` in bold, as the button of the HUD that it sends the player to.
    bool Names(std::string_view word) const;
    /// At each page passed, the last one included.
    Subject<> OnNextPage;

private:
    void Update() override;
    void ShowPage(int index);
    /// Stops speaking; with `handOver`, her card stays the few frames in which a next lesson may take it over.
    void Close(bool handOver);
    void ShowCharacter(const FTUEDialogPage& page);
    void TapToPass();
    /// The frame's bottom edge, in the interface's units above the screen's, and its scale; how far its left edge
    /// stands from the screen's, whether her card is the narrow one, as at the screen's right edge, whether her
    /// figure stays out of sight, her card and nameplate saying the page alone, and whether her card is the slim one,
    /// as wide as her nameplate, as beside the balances over a header's bar.
    struct Stand {
        float y = 0, scale = 1, x = 0;
        bool narrow = false, alone = false, slim = false;
        bool operator==(const Stand&) const = default;
    };
    /// What a stand was found for: what she keeps clear of, the first `kept` of them always, the first `marked` where
    /// she fits so and the first `withContent` before that, and all of them, with the lists' rows, first of all, in
    /// screen pixels with her margin; the same with what the frontmost header's bar shows in place of the bar, where
    /// her card alone is tried over it, and without the headings under the bar, where she hangs from its top edge; her
    /// parts in the frame; the screen, in pixels and in the interface's units; and where she stands when nothing is in
    /// her way.
    struct Clearance {
        std::vector<Rect> keep, overBar, hung, parts;
        std::size_t kept = 0, marked = 0, withContent = 0;
        Rect screen;
        Vector2 size;
        Stand usual;
        bool operator==(const Clearance&) const = default;
    };
    /// The frame as wide as the screen, whose size is given in the interface's units, with the speaker at its left.
    void StandAt(Stand stand, Vector2 screen);
    /// How high the frame is away from the screen's bottom edge: high enough to hold the speaker whole.
    float StandingHeight() const;

    Ref<UIDialog> _dialog;
    Ref<Image> _image, _fadeImage;
    Ref<Text> _name, _jobTitle;
    Ref<Image> _jobIcon;
    Ref<FTUEDialogPanelAnimation> _animation;
    Ref<SceneObject> _tapToPassButton;
    /// Holds all of the panel but its full-screen fade.
    Ref<RectTransform> _frame;
    std::optional<float> _frameHeight;  // as the prefab has it, with the panel at the bottom
    std::optional<float> _cardWidth;    // as the prefab has it
    /// The last stand found, and for what: the search is made again only when something has moved.
    std::optional<Clearance> _clearance;
    Stand _clearedStand;
    std::vector<Ptr<FTUEDialogPage>> _pages;
    Ptr<FTUEDialogPage> _currentPage;
    int _currentPageIndex = 0;
    Subscription _pageReadDisposable, _progression, _opening, _blockCompletion;
    ReactiveProperty<bool> _displayed;
    bool _awaitingTap = false;
    /// The frames left before her card, up after she stopped speaking, goes; none while no hand-over is awaited.
    int _handOverFrames = 0;
};

}  // namespace paxhaven
