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
#include "ui/framework/navigation/relayn.h"

namespace paxhaven {
namespace {

/// The room that the speaker keeps around what she keeps clear of, in the interface's units; how far apart the places
/// she is tried at lie, and how small she may be made, in steps, to fit one.
constexpr float kClearMargin = 16, kStandStep = 4, kScaleStep = 0.05F, kSmallestStand = 0.6F;
/// The width of her narrow card, in the interface's units: its line wraps to more rows, and she fits beside the short
/// rows of a window that leaves no room as wide as her usual card, as the licences' at 1920x1080.
constexpr float kNarrowCard = 600;
/// The width of her slim card, as wide as her nameplate: its line wraps to more rows again, and she fits alone over a
/// header's bar between its title and the balances over it, or between them and the tutorial's Skip chip.
constexpr float kSlimCard = 520;
/// How long her card waits, in frames, for the next lesson's line after she stops speaking: the frames that the end of
/// a lesson takes to start the next, its block's and funnel's completions, the gate's and the notifications', throttled
/// to one in every few frames, with a frame to spare.
constexpr int kHandOverFrames = 3 * RelaynScheduler::FrameInterval + 4;

}  // namespace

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
    // The shade keeps the colour it was laid out with, and fades in from none of it: made a see-through white as the
    // texts are, it came in as a white haze that washed out the balances and buttons at the edge it stood over.
    if (!_shade) _shade = backgroundFadeImage->GetColor();
    backgroundFadeImage->SetColor(_shade->WithAlpha(0));
    for (const Ref<Graphic>& graphic :
         std::initializer_list<Ref<Graphic>>{arrowImage, ftueMainText, ftueCharacterNameText, ftueCharacterJobText})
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
    _tweens.push_back(TweenAlpha(backgroundFadeImage, _shade ? _shade->a : 1, 0.6f));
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
    _arrowTween = TweenAlpha(arrowImage, 0.25f, 1).SetLoops(Tween::kEndless, LoopType::Yoyo);
}

void FTUEDialogPanelAnimation::HideSkipArrow() {
    _arrowTween.Kill();
    arrowImage->SetColor(_transparentColor);
}

// The panel.

void FTUEDialogPanel::Initialize() {
    _tapToPassButton->GetComponent<Button>()->OnClick().Subscribe([this] { TapToPass(); }).AddTo(this);
    // The queue that starts the next lesson shows what else waits after a load or a new day too, as the day's
    // calendars, once the lesson is over: taken up in the next one's place, it ends her card's wait before it opens,
    // rather than open under a card that no line takes over.
    RelaynScheduler::Instance()
        .EntryTaken()
        .Where([](int priority) {
            return priority != FunnelManager::TriggeredStartPriority && priority != FunnelManager::CheckpointPriority;
        })
        .Subscribe([this](int) {
            if (_handOverFrames == 0) return;
            _handOverFrames = 0;
            _animation->CloseFtuePanel();
        })
        .AddTo(this);
    _animation->CloseFtuePanel();
}

void FTUEDialogPanel::KeepClearOf(const std::optional<Rect>& hole, const std::vector<Rect>& items,
                                  const std::vector<Rect>& heads, const std::vector<Rect>& landmarks,
                                  const std::vector<Rect>& content, const std::vector<Rect>& rows,
                                  const std::vector<Rect>& barMarks, const std::vector<Rect>& headings) {
    // Between two lessons her card stays where it stood, whatever closes behind it.
    if (_handOverFrames > 0) return;
    const SceneObject* layer = _frame->GetSceneObject().Parent();
    const RectTransform* parent = layer ? RectTransform::Of(layer) : nullptr;
    if (!parent) return;
    const Rect screen = parent->WorldRect();
    const Vector2 size = parent->Size();
    if (size.x <= 0 || size.y <= 0 || screen.height <= 0) return;  // not laid out yet
    const float unit = screen.height / size.y;
    if (!_frameHeight) _frameHeight = _frame->SizeDelta().y;
    const SceneObject* card = _tapToPassButton.Get();
    if (!_cardWidth && card) _cardWidth = RectTransform::Of(card)->SizeDelta().x;
    // What the frame holds, from its bottom-left corner: the speaker where her slide ends, her card and her nameplate;
    // the same with her narrow card; each without her figure; and her slim card and nameplate alone.
    std::vector<Rect> parts, narrowParts, aloneParts, narrowAloneParts, slimAloneParts;
    for (const SceneObject* child : _frame->GetSceneObject().Children()) {
        const RectTransform* part = RectTransform::Of(child);
        if (!part || child == &_fadeImage->GetSceneObject()) continue;
        const bool speaker = child == &_image->GetSceneObject();
        if (speaker && !_image->Enabled()) continue;
        const Vector2 at = speaker ? _animation->AnchoredInPosition() : part->AnchoredPosition();
        const bool isCard = child == card && _cardWidth;
        parts.push_back({at.x, at.y, isCard ? *_cardWidth : part->SizeDelta().x, part->SizeDelta().y});
        narrowParts.push_back(parts.back());
        if (isCard) narrowParts.back().width = std::min(*_cardWidth, kNarrowCard);
        if (speaker) continue;
        aloneParts.push_back(parts.back());
        narrowAloneParts.push_back(narrowParts.back());
        slimAloneParts.push_back(parts.back());
        if (isCard) slimAloneParts.back().width = std::min(*_cardWidth, kSlimCard);
    }
    if (parts.empty()) return;
    const auto partsOf = [&](const bool narrow, const bool alone, const bool slim = false) -> const std::vector<Rect>& {
        if (slim) return slimAloneParts;
        return alone ? (narrow ? narrowAloneParts : aloneParts) : (narrow ? narrowParts : parts);
    };
    const auto lowestOf = [](const std::vector<Rect>& rects) {
        float lowest = rects.front().y;
        for (const Rect& part : rects) lowest = std::min(lowest, part.y);
        return lowest;
    };
    // The speaker stands taller than the frame; at the top edge the frame grows down so that her head stays in view
    // and the shade still reaches the edge.
    const float tallest = StandingHeight();
    const bool lowHole = hole && hole->Center().y < static_cast<float>(Screen::Height()) / 2;
    const Stand usual{lowHole ? size.y - tallest : 0, 1};

    const float margin = kClearMargin * unit;
    const auto grown = [margin](const Rect& rect) {
        return Rect{rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
    };
    std::vector<Rect> keep;
    for (const std::vector<Rect>* rects : {&items, &heads})
        for (const Rect& rect : *rects) keep.push_back(grown(rect));
    if (hole) keep.push_back(grown(*hole));
    const std::size_t kept = keep.size();
    for (const Rect& rect : landmarks) keep.push_back(grown(rect));
    const std::size_t marked = keep.size();
    for (const Rect& rect : content) keep.push_back(grown(rect));
    const std::size_t withContent = keep.size();
    for (const Rect& rect : rows) keep.push_back(grown(rect));
    // The same, but for the frontmost header's bar, of which only what it shows is kept clear of, as its title and its
    // tabs: her card may stand in the empty middle of the bar, and beside the close button she points at there, whose
    // row is the bar.
    // Where she hangs from the bar's top edge, the headings between the bar and the list's first row, as the
    // missions' first section's, are left out too: her card may hang over the line of such a heading, whose letters
    // stand at its left, under the window's title.
    std::vector<Rect> overBar, hung;
    if (!barMarks.empty() && !heads.empty()) {
        const Rect& bar = heads.front();
        for (const Rect& rect : items)
            if (rect.x < bar.x || rect.y < bar.y || rect.Max().x > bar.Max().x || rect.Max().y > bar.Max().y)
                overBar.push_back(grown(rect));
        for (std::size_t i = 1; i < heads.size(); ++i) overBar.push_back(grown(heads[i]));
        if (hole) overBar.push_back(grown(*hole));
        for (const Rect& rect : barMarks) overBar.push_back(grown(rect));
        hung = overBar;
        overBar.insert(overBar.end(), keep.begin() + static_cast<std::ptrdiff_t>(kept), keep.end());
        std::optional<float> firstRowTop;
        for (const Rect& row : rows)
            if (row.Max().y <= bar.y + 1) firstRowTop = std::max(firstRowTop.value_or(row.Max().y), row.Max().y);
        const auto underBar = [&](const Rect& rect) {
            return firstRowTop && rect.y >= *firstRowTop - 1 && rect.Max().y <= bar.y + 1 &&
                   std::ranges::find(headings, rect) != headings.end();
        };
        for (const Rect& rect : landmarks)
            if (!underBar(rect)) hung.push_back(grown(rect));
        for (const Rect& rect : content) hung.push_back(grown(rect));
        for (const Rect& rect : rows) hung.push_back(grown(rect));
    }
    // The same frame as the last one, as while she speaks over a window that stands still: the same stand.
    Clearance clearance{keep, overBar, hung, parts, kept, marked, withContent, screen, size, usual};
    if (_clearance && *_clearance == clearance) return StandAt(_clearedStand, size);
    const auto onScreen = [&](const Stand stand, const Rect& part) {
        return Rect{screen.x + (stand.x + part.x * stand.scale) * unit,
                    screen.y + (stand.y + part.y * stand.scale) * unit, part.width * stand.scale * unit,
                    part.height * stand.scale * unit};
    };
    // Clear of the first `count` of what she keeps clear of, in `keep` or, while she is tried over the header's bar, in
    // `overBar`. A window's texts and pictures are many, and she is tried at many places: the test is written out
    // plainly, so that it stays quick unoptimised.
    const std::vector<Rect>* against = &keep;
    std::vector<Rect> placed;
    const auto fits = [&](const Stand stand, std::size_t count) {
        placed.clear();
        for (const Rect& part : partsOf(stand.narrow, stand.alone, stand.slim)) {
            const Rect at = onScreen(stand, part);
            if (at.x < screen.x - 1 || at.y < screen.y - 1 || at.Max().x > screen.Max().x + 1 ||
                at.Max().y > screen.Max().y + 1)
                return false;
            placed.push_back(at);
        }
        const Rect* const shown = placed.data();
        const std::size_t shownCount = placed.size();
        const Rect* const clear = against->data();
        for (std::size_t i = 0; i < count; ++i) {
            const float left = clear[i].x, right = left + clear[i].width;
            const float bottom = clear[i].y, top = bottom + clear[i].height;
            for (std::size_t j = 0; j < shownCount; ++j) {
                const Rect& at = shown[j];
                if (left < at.x + at.width && at.x < right && bottom < at.y + at.height && at.y < top) return false;
            }
        }
        return true;
    };
    // How many of what she keeps clear of, from `from` to `to`, she covers where `fits` last placed her, counted no
    // further than one past `limit`.
    const auto covered = [&](std::size_t from, std::size_t to, int limit) {
        int count = 0;
        for (std::size_t i = from; i < to && count <= limit; ++i) {
            const Rect& clear = keep[i];
            for (const Rect& at : placed)
                if (clear.x < at.x + at.width && at.x < clear.x + clear.width && clear.y < at.y + at.height &&
                    at.y < clear.y + clear.height) {
                    ++count;
                    break;
                }
        }
        return count;
    };
    // Above the header of a window that leaves room over it, as the Build menu's sheet at the screen's foot, where
    // over the airport she covers nothing of the window and stays from one of its steps to the next: from her usual
    // size down.
    const auto aboveHeads = [&](const bool alone) {
        std::vector<Stand> stands;
        float headsTop = 0;
        for (const Rect& head : heads) headsTop = std::max(headsTop, head.Max().y);
        const float lowest = lowestOf(partsOf(false, alone));
        for (float scale = 1; !heads.empty() && scale >= kSmallestStand - 0.001F; scale -= kScaleStep) {
            const Stand top{size.y - tallest * scale, scale, 0, false, alone};
            if (onScreen(top, {0, lowest, 1, 1}).y >= headsTop + margin) stands.push_back(top);
        }
        return stands;
    };
    // How far from where she would rather be she shows, in the interface's units, the stand's frame laid out with
    // those of her parts that show: from the middle of the hole, what she points at, wherever there is one, so that
    // once she has to leave her edge she stands by it in the same way whatever the screen's size; else from her edge.
    const auto away = [&](const Stand& stand) {
        if (!hole) return std::abs(stand.y - usual.y);
        std::optional<Rect> shown;
        for (const Rect& part : partsOf(stand.narrow, stand.alone, stand.slim)) {
            const Rect at = onScreen(stand, part);
            shown = shown ? Rect::FromMinMax(glm::min(shown->Min(), at.Min()), glm::max(shown->Max(), at.Max())) : at;
        }
        return glm::length(shown->Center() - hole->Center()) / unit;
    };
    // Where she is tried with her usual card or her narrow one, with her figure or without, in the order she would
    // rather stand: above a header that leaves room; where she would have stood; else as large as she fits, nearest to
    // what she points at, as between a window's header and the row she speaks of, and with her narrow card at the
    // screen's left or right edge, as beside the short rows of a window that leaves no room for her usual card.
    const auto standsOf = [&](const bool narrow, const bool alone) {
        std::vector<Stand> stands = narrow ? std::vector<Stand>{} : aboveHeads(alone);
        const std::vector<Rect>& shown = partsOf(narrow, alone);
        const float lowest = lowestOf(shown);
        float widest = 0;
        for (const Rect& part : shown) widest = std::max(widest, part.Max().x);
        if (!narrow) stands.push_back({usual.y, usual.scale, usual.x, false, alone});
        std::vector<std::pair<float, Stand>> ranked;
        for (float scale = 1; scale >= kSmallestStand - 0.001F; scale -= kScaleStep) {
            ranked.clear();
            for (const float x : narrow ? std::vector{0.0F, size.x - widest * scale} : std::vector{0.0F})
                for (float y = -lowest * scale; y + tallest * scale <= size.y + 0.001F; y += kStandStep) {
                    const Stand stand{y, scale, x, narrow, alone};
                    ranked.emplace_back(away(stand), stand);
                }
            std::ranges::stable_sort(ranked, {}, &std::pair<float, Stand>::first);
            for (const auto& [distance, stand] : ranked) stands.push_back(stand);
        }
        return stands;
    };
    const bool narrows = _cardWidth && *_cardWidth > kNarrowCard;
    const bool leaves = !aloneParts.empty() && aloneParts.size() < parts.size();
    // With her figure, her usual card and then her narrow one; then the same without her figure.
    std::vector<std::pair<bool, std::vector<Stand>>> tried;
    for (const bool alone : {false, true})
        for (const bool narrow : {false, true})
            if ((!narrow || narrows) && (!alone || leaves)) tried.emplace_back(alone, standsOf(narrow, alone));
    const auto search = [&](std::size_t count, const bool alone) -> std::optional<Stand> {
        for (const auto& [without, stands] : tried)
            if (without == alone)
                for (const Stand& stand : stands)
                    if (fits(stand, count)) return stand;
        return std::nullopt;
    };
    // With her narrow card anywhere across the screen, as in the empty middle of a window's rows, between their texts
    // and their rewards: as large as she fits, nearest to where she would have stood, in the middle of the first room
    // from the screen's left edge that holds her there. Her frame holds her whole, figure or not, on the screen; with
    // a `top`, in the interface's units, only what she shows, which may then stand no higher than it, as her card
    // alone over a header's bar; with `flush`, what she shows stands right under it, hanging from it; with `slim`, her
    // slim card alone.
    const auto across = [&](std::size_t count, const bool alone, const std::optional<float> top = std::nullopt,
                            const bool flush = false, const bool slim = false) -> std::optional<Stand> {
        if (!narrows || (alone && !leaves) || (slim && (!alone || *_cardWidth <= kSlimCard))) return std::nullopt;
        const std::vector<Rect>& shown = partsOf(true, alone, slim);
        const float lowest = lowestOf(shown);
        float left = shown.front().x, right = 0, highest = 0;
        for (const Rect& part : shown) {
            left = std::min(left, part.x);
            right = std::max(right, part.Max().x);
            highest = std::max(highest, part.Max().y);
        }
        const float tall = top ? highest : tallest;
        const float ceiling = top.value_or(size.y);
        std::vector<std::pair<float, float>> barred;
        for (float scale = 1; scale >= kSmallestStand - 0.001F; scale -= kScaleStep) {
            std::optional<Stand> stand;
            const float hanging = ceiling - tall * scale;
            for (float y = flush ? hanging : -lowest * scale; y + tall * scale <= ceiling + 0.001F;
                 y += flush ? tall * scale : kStandStep) {
                if (y < -lowest * scale) continue;
                if (stand && std::abs(y - usual.y) >= std::abs(stand->y - usual.y)) continue;
                // Where her frame's left edge may not stand, in the interface's units, for each of what she keeps
                // clear of beside one of her parts.
                barred.clear();
                for (const Rect& part : shown) {
                    const Rect at = onScreen({y, scale, 0, true, alone, slim}, part);
                    for (std::size_t i = 0; i < count; ++i) {
                        const Rect& clear = (*against)[i];
                        if (!(clear.y < at.y + at.height && at.y < clear.y + clear.height)) continue;
                        barred.emplace_back((clear.x - at.Max().x) / unit, (clear.Max().x - at.x) / unit);
                    }
                }
                std::ranges::sort(barred);
                float from = -left * scale;
                const float to = size.x - right * scale;
                std::optional<float> x;
                for (const auto& [low, high] : barred) {
                    if (low >= to) break;
                    if (low > from) {
                        x = (from + low) / 2;
                        break;
                    }
                    from = std::max(from, high);
                }
                if (!x && from <= to) x = (from + to) / 2;
                if (x && fits({y, scale, *x, true, alone, slim}, count)) stand = Stand{y, scale, *x, true, alone, slim};
            }
            if (stand) return stand;
        }
        return std::nullopt;
    };
    // Clear of all that the window shows: with her figure, then, where only her card and nameplate fit so, as below a
    // window that leaves a strip too low for her, without it; at the screen's edges, and else across it. First clear
    // of its lists' rows too, whole, as beside a window that leaves room at the screen's edge: the empty end of a row
    // is still the row, which the player reads.
    std::optional<Stand> stand;
    const auto clearOfAll = [&](const std::size_t count) {
        for (const bool alone : {false, true})
            if (!stand) stand = search(count, alone);
        for (const bool alone : {false, true})
            if (!stand) stand = across(count, alone);
    };
    if (keep.size() > marked) clearOfAll(keep.size());
    // Else, as over a window that fills the screen, her card alone in the empty middle of its header's bar, clear of
    // its title, its tabs and its buttons, and of the balances above it, where she leaves all the window's rows and its
    // footer's figures in sight: rather than in the empty part of a row, which the player reads all the same. She
    // hangs from the bar's top edge, over the window, and down over the headings above its first row where the bar is
    // lower than her card; only where she does not fit so does she rise past the window's top, beside the balances.
    // Where her narrow card fits neither way, as where the balances and the Skip chip's place leave only the bar's
    // ends, her slim card is tried so: rather than over the window's foot, whose figures the player reads.
    if (!stand && !overBar.empty()) {
        const float barTop = (heads.front().Max().y - screen.y) / unit;
        for (const bool slim : {false, true}) {
            against = &hung;
            if (!stand) stand = across(hung.size(), true, barTop, true, slim);
            against = &overBar;
            if (!stand) stand = across(overBar.size(), true, size.y, false, slim);
        }
        against = &keep;
    }
    if (!stand && keep.size() > withContent && withContent > marked) clearOfAll(withContent);
    // Else clear of the window's buttons and its lists' headings, with her figure.
    if (!stand && marked > kept) stand = search(marked, false);
    // Else, as over a window whose rows fill the screen, above the header of a window that leaves room over it or at
    // the edge of the screen where she would have stood, clear of the hole, the rows and the headers: as large as she
    // may be while she covers as few of the window's buttons and headings as she can there, then as few of its texts
    // and pictures, with her narrow card, or her card and nameplate alone, where that covers fewer; so over the
    // window's foot rather than over its rows. Where she covers as many there however she stands, she stands where
    // she would have stood.
    if (!stand) {
        std::vector<Stand> edge = aboveHeads(false);
        edge.push_back(usual);
        for (const bool alone : {false, true}) {
            for (const bool narrow : {false, true}) {
                if ((narrow && !narrows) || (alone && !leaves)) continue;
                const std::vector<Rect>& shown = partsOf(narrow, alone);
                const float lowest = lowestOf(shown);
                float widest = 0;
                for (const Rect& part : shown) widest = std::max(widest, part.Max().x);
                for (float scale = 1; scale >= kSmallestStand - 0.001F; scale -= kScaleStep) {
                    const float y = lowHole ? size.y - tallest * scale : -lowest * scale;
                    for (const float x : narrow ? std::vector{0.0F, size.x - widest * scale} : std::vector{0.0F})
                        edge.push_back({y, scale, x, narrow, alone});
                }
            }
        }
        constexpr int kNoLimit = std::numeric_limits<int>::max();
        int leastMarks = kNoLimit, leastContent = kNoLimit;
        for (const Stand& at : edge) {
            if (!fits(at, kept)) continue;
            const int marks = covered(kept, marked, leastMarks);
            if (marks > leastMarks) continue;
            const int shows = covered(marked, withContent, marks < leastMarks ? kNoLimit : leastContent);
            if (marks == leastMarks && shows >= leastContent) continue;
            leastMarks = marks;
            leastContent = shows;
            stand = at;
        }
    }
    // Else clear of the hole, the rows and the headers alone, anywhere. Where she fits nowhere, she stands where she
    // would have stood.
    if (!stand) stand = search(kept, false);
    _clearance = std::move(clearance);
    _clearedStand = stand.value_or(usual);
    StandAt(_clearedStand, size);
}

bool FTUEDialogPanel::Names(const std::string_view word) const {
    if (!_currentPage || word.empty()) return false;
    const std::optional<std::string> line = Translations::Find(_currentPage->Text);
    return line && line->find(std::string("<b>").append(word).append("</b>")) != std::string::npos;
}

std::vector<Rect> FTUEDialogPanel::ShownParts() const {
    std::vector<Rect> parts;
    // Her card, and she, stay up for the frames that hand over to a next lesson, as after a skipped one.
    if (!(_displayed.Value() || HandingOver()) || !Canvas::Shows(&_frame->GetSceneObject())) return parts;
    for (const SceneObject* child : _frame->GetSceneObject().Children()) {
        const RectTransform* part = RectTransform::Of(child);
        if (!part || child == &_fadeImage->GetSceneObject() || !child->ActiveInHierarchy()) continue;
        if (child == &_image->GetSceneObject() && !_image->Enabled()) continue;
        if (const Rect area = part->WorldRect(); area.width > 0 && area.height > 0) parts.push_back(area);
    }
    return parts;
}

float FTUEDialogPanel::StandingHeight() const {
    const RectTransform& speaker = _image->GetRectTransform();
    return std::max(*_frameHeight, _animation->AnchoredInPosition().y + speaker.SizeDelta().y);
}

void FTUEDialogPanel::StandAt(const Stand stand, const Vector2 screen) {
    // On the screen's bottom edge the frame is as high as laid out; anywhere else it holds the speaker whole.
    const bool atBottom = stand.y <= 0;
    const float height = atBottom ? *_frameHeight : StandingHeight();
    const Vector2 sizeDelta{(screen.x - stand.x) / stand.scale, height};
    // Out of sight without taking her place in the frame, which the pages and the slide keep setting.
    const Vector3 figure(stand.alone ? 0.0F : 1.0F, stand.alone ? 0.0F : 1.0F, 1);
    if (Transform& speaker = _image->GetTransform(); speaker.LocalScale() != figure) speaker.SetLocalScale(figure);
    const Vector3 scale(stand.scale, stand.scale, 1);
    const Vector2 corner{0, 0}, at{stand.x, stand.y};
    if (RectTransform* card = _cardWidth ? RectTransform::Of(_tapToPassButton.Get()) : nullptr) {
        const float width = stand.slim     ? std::min(*_cardWidth, kSlimCard)
                            : stand.narrow ? std::min(*_cardWidth, kNarrowCard)
                                           : *_cardWidth;
        const Vector2 cardSize{width, card->SizeDelta().y};
        if (card->SizeDelta() != cardSize) card->SetSizeDelta(cardSize);
    }
    if (_frame->AnchorMin() == corner && _frame->AnchorMax() == corner && _frame->Pivot() == corner &&
        _frame->AnchoredPosition() == at && _frame->SizeDelta() == sizeDelta && _frame->LocalScale() == scale)
        return;
    _frame->SetAnchorMin(corner);
    _frame->SetAnchorMax(corner);
    _frame->SetPivot(corner);
    _frame->SetAnchoredPosition(at);
    _frame->SetSizeDelta(sizeDelta);
    _frame->SetLocalScale(scale);
    // The shade fades away from the edge of the screen that the panel stands nearer. Away from both, over a window's
    // rows, it would draw a band with a hard edge across them: there is none.
    const bool low = stand.y + height * stand.scale / 2 < screen.y / 2;
    _fadeImage->SetGradientAngle(low ? 90.0f : 270.0f);
    const bool atTop = stand.y + height * stand.scale >= screen.y - 1;
    // Beside a window's rows, away from the screen's left edge, it would shade only a part of the edge.
    _fadeImage->GetTransform().SetLocalScale(Vector3(1, (atBottom || atTop) && stand.x <= 0 ? 1 : 0, 1));
}

void FTUEDialogPanel::TapToPass() {
    if (!_currentPage || !_displayed.Value()) return;
    // A page that a tap may cut short is read by that tap, which then passes it.
    if (_currentPage->Skippable) _currentPage->Read.SetValue(true);
    _currentPage->TapEvent();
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
    // Handed over from the lesson that has just ended: the new line takes the old one's place in the card, which stays.
    if (_handOverFrames > 0) {
        _handOverFrames = 0;
        _displayed.SetValue(true);
        return ShowPage(0);
    }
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
    Close(true);
}

void FTUEDialogPanel::Dismiss() {
    Close(false);
}

void FTUEDialogPanel::Close(bool handOver) {
    const bool wasDisplayed = _displayed.Value();
    _displayed.SetValue(false);
    _awaitingTap = false;
    _progression.Dispose();
    _pageReadDisposable.Dispose();
    _opening.Dispose();
    _blockCompletion.Dispose();
    _animation->HideSkipArrow();
    // A card still opening goes at once; one that stands whole waits a moment for the next lesson's line.
    if (handOver && _handOverFrames > 0) return;
    if (handOver && _animation->OpenAnimationCompleted().Value() && wasDisplayed) {
        _handOverFrames = kHandOverFrames;
        return;
    }
    _handOverFrames = 0;
    _animation->CloseFtuePanel();
    if (!_animation->OpenAnimationCompleted().Value()) _dialog->Reset();
}

void FTUEDialogPanel::Update() {
    if (_handOverFrames > 0 && --_handOverFrames == 0) _animation->CloseFtuePanel();
}

}  // namespace paxhaven
