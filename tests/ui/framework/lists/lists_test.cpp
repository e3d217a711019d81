/*
 * Checks how recycled lists place, reuse and refresh their rows, by building small scenes from
 * YAML text, running frames and comparing rectangles, scroll offsets and counts. The list tests
 * share a fixture that opens a list and fills an adapter which records the items it binds. A test
 * then changes the items or the offset, runs frames and reads the result from the rows that exist.
 * The later tests cover adapted views, row pools, mock components and skeleton rows, each in a
 * scene of its own.
 */
#include "engine/art/sprite.h"
#include "engine/assets/assets.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_test.h"
#include "foundation/reactive/models/model_holder.h"
#include "ui/framework/lists/adapted_view.h"
#include "ui/framework/lists/adapters/view_type_adapters.h"
#include "ui/framework/lists/holders/view_holders.h"
#include "ui/framework/lists/list_item.h"
#include "ui/framework/lists/mocks/base_adapter.h"
#include "ui/framework/lists/mocks/mock_components.h"
#include "ui/framework/lists/pools/shared_pools.h"
#include "ui/framework/lists/recycler_view.h"
#include "ui/framework/lists/scrolling/recycler_view_scroll_rect.h"
#include "ui/framework/lists/scrolling/scroll_reaching_extremity.h"
#include "ui/framework/navigation/skeleton.h"

namespace paxhaven {

// Id alone is the identity: the same Id with another Version is the same row with new content,
// which is how a change is told from a move. Kind is the view type and picks the row's template.
struct SampleItem final : ViewModel, IStableId, IViewType {
    VIEW_MODEL(SampleItem);

    SampleItem(int id, int version = 0, std::uint32_t kind = 0) : Id(id), Version(version), Kind(kind) {}
    std::string StableId() const override { return std::to_string(Id); }
    std::uint32_t GetViewType() const override { return Kind; }

    int Id, Version;
    std::uint32_t Kind;
};

class SampleItemAdapter final : public MultipleViewTypeAdapter {
    REFLECTED(SampleItemAdapter, MultipleViewTypeAdapter);

public:
    // Ids in the order of binding. Apply clears it first, so afterwards it holds just what that
    // change bound.
    std::vector<int> bound;

private:
    bool HasStableIds() const override { return true; }
    // Kind 0 gets the plain template, kind 1 the one that sizes itself. Another kind, such as the
    // 7 used further down, has no template and gets no row.
    TemplateMap GetViewHolderByType() const override { return {{0, _plain}, {1, _fitted}}; }
    void OnBindViewHolder(ViewHolder& holder, int position) override {
        bound.push_back(GetItemAt(position).Get<SampleItem>()->Id);
        MultipleViewTypeAdapter::OnBindViewHolder(holder, position);
    }

    Ref<ViewHolder> _plain, _fitted;
};
REFLECT(SampleItemAdapter, _plain, _fitted);

class SampleNumberAdapter final : public SingleViewTypeAdapter<int> {
    REFLECTED(SampleNumberAdapter, SingleViewTypeAdapter);
};
REFLECT(SampleNumberAdapter);

namespace {

/// A list of 400 by 500 in the bottom left corner. Its plain rows are 100 by 100, and 16 apart.
class ListsTest : public UiTest {
protected:
    // The layout text is pasted into the components map, so it must be one "Name: {...}" entry.
    // The two inactive children are the patterns for the rows and are referred to by id. A test
    // may call this again: list, adapter and items are then taken anew.
    void Open(int count, const std::string& layout = "LinearLayout: {}", const std::string& kit = "list") {
        Show("  - { use: ui/kit/" + kit + ", name: List, anchor: bottom-left, size: [400, 500], components: { " +
             layout + R"(,
      SampleItemAdapter: { _plain: $plain, _fitted: $fitted } }, children: [
      { id: plain, active: false, size: 100, components: { ModelHolder: {}, ReactiveViewHolder: {} } },
      { id: fitted, active: false, anchor: top, children: [{ height: 250 }],
        components: { LayoutColumn: {}, ModelHolder: {}, ReactiveViewHolder: { _hasFixedSize: false } } }] }
)");
        _list = Get<RecyclerView>("List");
        _adapter = Get<SampleItemAdapter>("List");
        _items.clear();
        for (int id = 0; id < count; ++id) _items.emplace_back(id);
        _adapter->ReplaceImmediate(_items);
        RunFrames(2);
    }
    void Apply() {
        _adapter->bound.clear();
        _adapter->Replace(_items);
        RunFrames();
    }
    // The position must have a row at this moment, since the holder is used without a check. With
    // the list in the bottom left corner, y counts up from its lower edge: the first plain row is
    // at 500 - 100 = 400 and each next one 116 lower.
    Rect PlaceOf(int position) const {
        return _list->GetViewHolderForAdapterPosition(position)->GetRectTransform().WorldRect();
    }
    float Offset() const { return _list->GetLayout().ScrollOffset(); }
    // First and last position in view, both included, counting rows that are partly cut off. An
    // empty list gives -1 and -1.
    std::pair<int, int> Visible() const { return _list->GetScroller().VisiblePositionBounds().Value(); }
    /// The numbers that an adapted view's rows show, in the order of its children.
    static std::vector<int> Shown(SampleNumberAdapter& adapter) {
        std::vector<int> numbers;
        for (const auto& holder : adapter.GetComponentsInChildren<ModelHolder>())
            numbers.push_back(*holder->Model().Get<int>());
        return numbers;
    }

    Ref<RecyclerView> _list;
    Ref<SampleItemAdapter> _adapter;
    std::vector<SampleItem> _items;
};

TEST_F(ListsTest, EachLayoutPutsTheFifthItemInItsPlace) {
    // Position 4 is the fifth item. With 20 of padding at the top, y is 500 - 20 - 100 - 4 * 116 =
    // -84, and 10 and 30 at the sides leave a width of 360. Expanding from the start counts from
    // the bottom: 4 * 116 = 464. Sideways, a spacing of -10 makes the step 90, so x is 360. The
    // grid fits three cells in a line, so position 4 is the second cell of the second line: x = 34
    // + 116 = 150, y = 500 - 100 - 116 = 284.
    const struct {
        const char* kit;
        const char* layout;
        Rect expected;
    } cases[] = {
        {"list", "LinearLayout: { _paddingOffset: [10, 20, 30, 0] }", {10, -84, 360, 100}},
        {"list", "LinearLayout: { _expandingDirection: Start }", {0, 464, 400, 100}},
        {"list",
         "LinearLayout: { _expandingAxisAlignment: Center, _spacing: 0, _childSizeControl: None, "
         "_childAlignmentOnFixedAxis: End }",
         {300, 0, 100, 100}},
        {"list_horizontal", "LinearLayout: { _spacing: -10 }", {360, 0, 100, 500}},
        {"list_grid", "GridLayout: { _paddingOffset: [34, 0] }", {150, 284, 100, 100}},
    };
    for (const auto& [kit, layout, expected] : cases) {
        // Thirty items overflow the box in all five cases, so centring has no effect in the third:
        // its fifth row ends at 500 - 5 * 100 = 0.
        Open(30, layout, kit);
        EXPECT_EQ(PlaceOf(4), expected) << layout;
    }
}

TEST_F(ListsTest, AShortListCentredSitsInTheMiddleOfItsBox) {
    // Two columns with 20 between them take 220 of 400, leaving 90 on either side, and the second
    // is at 90 + 120 = 210. Three rows take 332 of 500, so the last lies at 84 and the first at 84
    // + 232 = 316.
    const struct {
        const char* kit;
        const char* layout;
        int count;
        Rect first, last;
    } cases[] = {
        {"list_horizontal",
         "LinearLayout: { _expandingAxisAlignment: Center, _spacing: 20 }",
         2,
         {90, 0, 100, 500},
         {210, 0, 100, 500}},
        {"list", "LinearLayout: { _expandingAxisAlignment: Center }", 3, {0, 316, 400, 100}, {0, 84, 400, 100}},
    };
    for (const auto& [kit, layout, count, first, last] : cases) {
        Open(count, layout, kit);
        EXPECT_EQ(PlaceOf(0), first) << layout;
        EXPECT_EQ(PlaceOf(count - 1), last) << layout;
    }
    // A grid's last line that is not full: under the middle of the others, or at their start.
    const auto x = [&](int position) { return PlaceOf(position).x; };
    Open(4, "GridLayout: { _centerShortLine: true }", "list_grid");
    EXPECT_EQ(x(3), x(1));
    // Two items are left for the second line. The columns start at 0, 120 and 240, so the pair
    // sits half a step in, at 60 and 180.
    Open(5, "GridLayout: { _centerShortLine: true, _spacing: [20, 16] }", "list_grid");
    EXPECT_EQ(x(0), 0);
    EXPECT_FLOAT_EQ(x(3), (x(0) + x(1)) / 2);
    EXPECT_FLOAT_EQ(x(4), (x(1) + x(2)) / 2);
    Open(5, "GridLayout: {}", "list_grid");
    EXPECT_EQ(x(3), x(0));
}

TEST_F(ListsTest, ASidewaysListTurnsItsBarAlongItself) {
    Show(R"(  - use: ui/kit/list_horizontal
    name: List
    size: [400, 200]
    components:
      RecyclerViewScrollRect: { _horizontalScrollbar: $bar }
      SampleNumberAdapter: { _itemViewHolder: $row }
    children:
      - { use: ui/kit/scrollbar, id: bar }
      - { id: row, active: false, size: 100, components: { ModelHolder: {}, ReactiveViewHolder: {} } }
)");
    EXPECT_EQ(Get<RecyclerViewScrollRect>("List")->HorizontalScrollbar()->Direction(), TrackDirection::LeftToRight);
}

TEST_F(ListsTest, ALongListKeepsFewRowsAndNeverLeavesAGap) {
    Open(10'000);
    // 10,000 rows of 100 and 9,999 gaps of 16.
    EXPECT_EQ(_list->GetLayout().ExpandingSize().Value(), 1'159'984);
    // Each step scrolls by one whole row, so row number step is at the top edge. Four rows and
    // their gaps take 464 of the 500, and a fifth shows in the last 36.
    for (int step = 1; step <= 20; ++step) {
        _list->GetLayout().SetScrollOffset(116.0F * static_cast<float>(step));
        RunFrames();
        ASSERT_EQ(Visible(), std::pair(step, step + 4));
    }
    // A position past the end is taken as the last item, whose row then rests on the lower edge.
    _list->ScrollToPosition(99'999);
    RunFrames();
    EXPECT_EQ(PlaceOf(9'999).y, 0);
    EXPECT_LE(Get("List/viewport/content")->GetSceneObject().ChildCount(), 7);
}

TEST_F(ListsTest, ARowThatOnlyTouchesTheEdgeOfTheKeptZoneIsRecycled) {
    Open(100);
    // Rows are 100 high, 116 apart; a quarter of the 500 high view is kept, half of it above: 62.5.
    _list->GetLayout().SetScrollOffset(162.5F);
    RunFrames();
    // Row 0 ends at 100, exactly where the kept zone begins: 162.5 - 62.5. Touching does not count
    // as inside. Row 1 runs from 116 to 216 and is in view.
    EXPECT_FALSE(_list->GetViewHolderForAdapterPosition(0));
    EXPECT_TRUE(_list->GetViewHolderForAdapterPosition(1));
}

TEST_F(ListsTest, AReplacementBindsOnlyWhatChangedAndHoldsTheViewStill) {
    Open(100);
    _list->ScrollToPosition(50);
    RunFrames();
    const Ref<ViewHolder> row = _list->GetViewHolderForAdapterPosition(51);

    // Item 51 ends up at index 48: the rotation sends item 10 to the end (50), the three erased in
    // front make it 47, and the new item 500 pushes it back to 48.
    _items[51].Version = 1;
    std::rotate(_items.begin() + 10, _items.begin() + 11, _items.end());
    _items.erase(_items.begin(), _items.begin() + 3);
    _items.insert(_items.begin(), SampleItem(500));
    Apply();
    // Items 500 and 10 are now far outside the view, and the neighbours merely changed position,
    // so the new Version causes the one bind.
    EXPECT_EQ(_adapter->bound, std::vector{51});
    EXPECT_EQ(row->AdapterPosition(), 48);
    EXPECT_EQ(row->StableId(), "51");
    EXPECT_EQ(row->GetComponent<ModelHolder>()->Model().Get<SampleItem>()->Version, 1);
    // Row 50 was at the top, at 400, which put row 51 at 284. It has not moved on the screen.
    EXPECT_EQ(PlaceOf(48).y, 284);

    _items.clear();
    Apply();
    EXPECT_EQ(Visible(), std::pair(-1, -1));
}

TEST_F(ListsTest, AnAdapterGivesNoSkeletonItemsWhateverTheCountAndKeepsItsOwn) {
    Open(3);
    for (const int count : {0, 10}) {
        EXPECT_TRUE(_adapter->CreateSkeleton(count).empty()) << count;
        EXPECT_EQ(_adapter->Count(), 3) << count;
    }
}

TEST_F(ListsTest, ARowThatSizesItselfPushesTheOthersInTheSameFrame) {
    Open(0);
    // Item 0 has kind 1, whose template fits itself to a child 250 high. The row lies at 500 - 250
    // = 250 and the next at 250 - 16 - 100 = 134. If its height came a frame late, row 1 would not
    // be there yet.
    _items = {{0, 0, 1}, {1}, {2}, {3}, {4}};
    Apply();
    EXPECT_EQ(PlaceOf(0), (Rect{0, 250, 400, 250}));
    EXPECT_EQ(PlaceOf(1).y, 134);
}

TEST_F(ListsTest, RowsFollowANewViewTypeAndANewSizeOfTheList) {
    Open(20);
    _adapter->Set(0, SampleItem(0, 0, 1));
    RunFrames();
    EXPECT_EQ(PlaceOf(1).y, 134);

    _adapter->Set(0, SampleItem(0));
    Get("List")->SetSize({600, 1000});
    RunFrames(10);
    // With the first row plain again in a box 1000 high, row 8 is at 1000 - 100 - 8 * 116 = -28.
    EXPECT_EQ(PlaceOf(8), (Rect{0, -28, 600, 100}));
}

TEST_F(ListsTest, ARangeRemovedAroundTheViewLeavesItAtTheCut) {
    Open(100, "LinearLayout: { _paddingOffset: [0, 40] }");
    _list->GetScroller().JumpToCenteredPosition(52);
    RunFrames();
    EXPECT_EQ(PlaceOf(52).y, 200);

    _list->ScrollToPosition(50);
    RunFrames();
    // Detached, the adapter makes its twenty removals unannounced, and the list then hears of them
    // as one range. Each removal moves the next item to index 49, so the same index takes out 49
    // to 68.
    _adapter->AttachToDataObservable(nullptr);
    for (int i = 0; i < 20; ++i) _adapter->RemoveAt(49);
    _adapter->AttachToDataObservable(_list);
    _adapter->NotifyItemRangeRemoved(49, 20);
    RunFrames();
    // Row 50, at the top of the view, is among those removed. The view settles on row 48, the last
    // before the cut: 48 * 116 = 5568, with the padding of 40 not counted in.
    EXPECT_EQ(Offset(), 48 * 116);
}

TEST_F(ListsTest, ItemsThatChangedUnannouncedAreShownAtTheNextUpdate) {
    Open(20);
    _adapter->AttachToDataObservable(nullptr);
    _adapter->ReplaceImmediate({SampleItem(7), SampleItem(8)});
    // The list has not been told of the change. This makes it look again, and it must cope with 2
    // items where it had 20.
    _list->SetViewsDirty();
    RunFrames();
    EXPECT_EQ(Visible(), std::pair(0, 1));
    EXPECT_EQ(_list->GetLastVisibleViewHolder()->StableId(), "8");
}

TEST_F(ListsTest, AnItemWithoutATemplateIsLoggedAndTheRestIsShown) {
    Open(2);
    // Id 9, version 0 and kind 7, which the template map lacks. Position 0 gets no row, so the
    // visible range starts at 1.
    _items.emplace(_items.begin(), 9, 0, 7);
    Apply();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(Visible(), std::pair(1, 2));
}

TEST_F(ListsTest, AnAnimationReachesItsTargetUnlessAJumpEndsIt) {
    Open(100);
    Scroller& scroller = _list->GetScroller();
    int arrivals = 0;
    const auto animate = [&](int position) {
        return scroller.AnimateToCenteredPosition(position, 0, 1).Subscribe([] {}, Action([&] { ++arrivals; }));
    };

    // Row 10 begins at 1160 and is centred with 200 above it: 960. Thirty frames of 1/60 s are
    // half of the one second, so about 480; 33 more go past its end.
    Subscription animation = animate(10);
    RunFrames(30);
    EXPECT_EQ(scroller.State().Value(), ScrollState::Programmatic);
    EXPECT_NEAR(Offset(), 480, 30);
    RunFrames(33);
    EXPECT_EQ(Offset(), 960);
    EXPECT_EQ(scroller.State().Value(), ScrollState::Idle);

    animation = animate(80);
    RunFrames(5);
    // The jump goes to 2 * 116 + 8 = 240. The 70 frames after it outlast the animation, so one
    // that had survived would have moved the offset. An animation cut short does not count as an
    // arrival.
    scroller.JumpToPosition(2, 8);
    RunFrames(70);
    EXPECT_EQ(Offset(), 240);
    EXPECT_EQ(arrivals, 1);

    // The scene goes away in mid-animation, and the next frames must run without the list.
    animation = animate(80);
    DestroyImmediate(_root);
    RunFrames(2);
}

TEST_F(ListsTest, AnAnimationTellsTheTimeAlongItsCurveUpToTheCurvesEnd) {
    Open(100);
    std::vector<float> times;
    // The list's curve lasts 0.4 s; stretched to 1 s, each frame of 1/60 s moves it on by 0.4/60.
    const Subscription animation =
        _list->GetScroller().AnimateToPosition(10, 0, 1).Subscribe([&](float time) { times.push_back(time); });
    RunFrames(70);
    ASSERT_GE(times.size(), 2U);
    EXPECT_FLOAT_EQ(times.back(), 0.4F);
    EXPECT_NEAR(times.front(), 0.4F / 60, 0.002F);
    EXPECT_TRUE(std::ranges::is_sorted(times));
    EXPECT_EQ(Offset(), 1160);
}

TEST_F(ListsTest, ListenersHearOfUpdatesVisibilityAndTheEnd) {
    Open(20);
    int fullyVisible = 0, ends = 0, later = 0;
    const Subscription visibility = _list->ViewHolderVisibilityChange().Subscribe(
        [&](const Ref<ViewHolder>&, bool on) { fullyVisible += on ? 1 : -1; });
    _list->Pagination().ScrollReachingEnd.SetCallback([&] { ++ends; });
    // Subscribing reports the rows already in view at once. Four rows take 448 of the 500, and the
    // fifth is cut off.
    EXPECT_EQ(fullyVisible, 4);

    // At 1450 the view covers 1450 to 1950. Rows 12 (1392 to 1492) and 16 (1856 to 1956) are cut,
    // which leaves 13, 14 and 15 fully visible. A call added from inside a call waits for the next
    // update, so later is still 0 in this frame.
    _list->AddPostUpdateViewsCall([&] {
        _list->GetLayout().SetScrollOffset(1450);
        _list->AddPostUpdateViewsCall([&] { ++later; });
    });
    _list->SetViewsDirty();
    RunFrames();
    EXPECT_EQ(Visible(), std::pair(12, 16));
    EXPECT_EQ(std::tuple(fullyVisible, ends, later), std::tuple(3, 1, 0));

    _adapter->Clear();
    _list->Pagination().Mute();
    RunFrames();
    EXPECT_EQ(std::tuple(fullyVisible, ends, later), std::tuple(0, 1, 1));
}

TEST_F(ListsTest, APostUpdateCallThatFailsIsLoggedAndTheCallsAfterItStillRun) {
    Open(20);
    int ran = 0, ends = 0;
    // The failing call comes first: the one after it must still run, and the offset that one sets
    // must still be checked for the end in the same frame.
    _list->AddPostUpdateViewsCall([] { throw std::runtime_error("the item is gone"); });
    _list->AddPostUpdateViewsCall([&] {
        ++ran;
        _list->GetLayout().SetScrollOffset(1450);
    });
    _list->Pagination().ScrollReachingEnd.SetCallback([&] { ++ends; });
    _list->SetViewsDirty();
    RunFrames();
    EXPECT_EQ(std::tuple(ran, ends), std::tuple(1, 1));
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(ListsTest, AnEndEventFiresThroughTheChecksOnlyWhileArmedAndNotBusy) {
    Open(20);
    // The content is 20 * 116 - 16 = 2304 high, so the furthest offset is 1804. Being 354 short of
    // it already counts as close.
    _list->GetLayout().SetScrollOffset(1450);
    int ends = 0;
    ScrollReachingExtremityEvent& end = _list->Pagination().ScrollReachingEnd;
    end.SetCallback([&] { ++ends; });
    ASSERT_EQ(ends, 1) << "close to the end already";

    // The cases run in turn on one event, and ends is the running total, so their order matters.
    // Unplugged, the event stays silent; both other calls let it fire once more, but not while it
    // is busy.
    const struct {
        void (ScrollReachingExtremityEvent::*arming)();
        bool busy;
        int ends;
    } cases[] = {
        {&ScrollReachingExtremityEvent::UnplugOnDrag, false, 1},
        {&ScrollReachingExtremityEvent::CheckForPlug, false, 2},
        {&ScrollReachingExtremityEvent::PlugOnDrag, true, 2},
        {&ScrollReachingExtremityEvent::PlugOnDrag, false, 3},
    };
    for (const auto& [arming, busy, expected] : cases) {
        (end.*arming)();
        end.SetBusy(busy);
        _list->SetViewsDirty();
        RunFrames();
        EXPECT_EQ(ends, expected);
    }
}

TEST_F(ListsTest, AnAdaptedViewFollowsItsItemsAtOnceAndKeepsThreeSpareRows) {
    Show(R"(  - name: List
    components: { AdaptedView: { _layoutTransform: $self }, SampleNumberAdapter: { _itemViewHolder: $row } }
  - { id: row, active: false, components: { ModelHolder: {}, ReactiveViewHolder: {} } }
)");
    const auto adapter = Get<SampleNumberAdapter>("List");
    const auto shown = [&] { return Shown(*adapter); };
    RunFrames();
    // No frame runs before the check: the rows are moved, added and removed by the time
    // ReplaceImmediate returns.
    adapter->ReplaceImmediate({1, 2, 3, 4, 5});
    adapter->ReplaceImmediate({2, 3, 9, 5, 1});
    EXPECT_EQ(shown(), (std::vector{2, 3, 9, 5, 1}));

    MultipleViewTypeViewHolderPool& pool = Get<AdaptedView>("List")->Pool();
    adapter->Clear();
    RunFrames();
    EXPECT_EQ(adapter->GetSceneObject().ChildCount(), 3);
    // The pool starts again without spare rows, gains one a frame and stops at three, although
    // nine are asked for.
    pool.ClearPool(3);
    const Subscription preload = pool.PreloadAllAsync(9, 1).Subscribe();
    for (const int spare : {1, 2, 3, 3}) {
        RunFrames();
        EXPECT_EQ(pool.CountSpare(0), spare);
    }
}

TEST_F(ListsTest, AnAdaptedViewShowsWhatItsAdapterHoldsFromItsStartAndKeepsThoseRows) {
    Show(R"(  - name: List
    active: false
    components: { AdaptedView: { _layoutTransform: $self }, SampleNumberAdapter: { _itemViewHolder: $row } }
  - { id: row, active: false, components: { ModelHolder: {}, ReactiveViewHolder: {} } }
)");
    const auto adapter = Get<SampleNumberAdapter>("List");
    const auto shown = [&] { return Shown(*adapter); };
    // Filled as a window opens, drawn in its first frame: the adapter tells of its items only a frame later.
    adapter->ReplaceImmediate({4, 5, 6});
    adapter->GetSceneObject().SetActive(true);
    RunFrames();
    EXPECT_EQ(shown(), (std::vector{4, 5, 6}));
    // The adapter's own notice comes during the next frames and must leave correct rows alone.
    // Comparing the holders, not their numbers, shows that none was replaced.
    const std::vector<Ref<ModelHolder>> rows = adapter->GetComponentsInChildren<ModelHolder>();
    RunFrames(2);
    EXPECT_EQ(adapter->GetComponentsInChildren<ModelHolder>(), rows);
    adapter->ReplaceImmediate({4, 7});
    EXPECT_EQ(shown(), (std::vector{4, 7}));
}

TEST_F(ListsTest, APoolManagerIsMadeAsItsHolderStartsAndTheLaterOfTwoSharedPoolsWins) {
    Show(R"(  - id: pools
    name: Pools
    components:
      SampleNumberAdapter: { _itemViewHolder: $row }
      AdaptedViewPoolManagerHolder: { _adapter: $self, _sharedPools: [$first, $second] }
  - { id: row, active: false, components: { ModelHolder: {}, ReactiveViewHolder: {} } }
  - { id: first, name: First, components: { SharedViewHolderPool: { _adapter: $pools, _viewType: 4 } } }
  - { id: second, name: Second, components: { SharedViewHolderPool: { _adapter: $pools, _viewType: 4 } } }
)");
    RunFrames();
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(Contains(errors.front(), "Two or more ViewTypes (4) are the same when creating the pools."))
        << errors.front();

    const Ptr<AdaptedViewPoolManager> manager = Get<AdaptedViewPoolManagerHolder>("Pools")->PoolManager();
    const Ref<ViewHolder> row = manager->Rent(4);
    manager->Return(row);
    // A returned row is parked, inactive, under its pool, which shows that the second pool serves
    // view type 4.
    EXPECT_EQ(row->GetTransform().Parent(), &Get<SharedViewHolderPool>("Second")->GetTransform());
    EXPECT_FALSE(row->GetSceneObject().ActiveSelf());
    EXPECT_THROW(manager->Rent(7), std::out_of_range) << "a view type without a pool";
}

TEST_F(ListsTest, AnItemsIndexShowsOnlyInARowOfAList) {
    Show(
        R"(  - { name: Row, components: { ModelHolder: {} }, children: [{ name: InRow, components: { Text: {}, MockTextPosition: {} } }] }
  - { name: Alone, components: { Text: {}, MockTextPosition: {} } }
)");
    Get<ModelHolder>("Row")->SetModel(Make<MockModel>(7));
    RunFrames();
    EXPECT_EQ(Get<Text>("Row/InRow")->GetText(), "7");
    EXPECT_EQ(Get<Text>("Alone")->GetText(), "");
}

TEST_F(ListsTest, AMockTextWithASelectorItDoesNotKnowShowsNothing) {
    Show(R"(  - name: Row
    components: { ModelHolder: {} }
    children:
      - { name: Known, components: { Text: {}, MockText: { _values: [a, b], _prefix: "<", _suffix: ">" } } }
      - { name: Unknown, components: { Text: {}, MockText: { _selector: 5, _values: [a, b], _prefix: "<", _suffix: ">" } } }
)");
    // Seed 3 over two values gives index 3 % 2 = 1, so b. With the unknown selector even the
    // prefix and suffix are left out.
    Get<ModelHolder>("Row")->SetModel(Make<MockModel>(3));
    RunFrames();
    EXPECT_EQ(Get<Text>("Row/Known")->GetText(), "<b>");
    EXPECT_EQ(Get<Text>("Row/Unknown")->GetText(), "");
}

// A placeholder row names what its picture shows: both follow the item's seed, so the list reads as real content.
TEST_F(ListsTest, AMockRowsPictureAndTextFollowTheSameSeed) {
    Show(R"(  - name: Row
    components: { ModelHolder: {} }
    children:
      - { name: Picture, components: { Image: {}, MockImage: { _sprites: [SP_Icon_Add, SP_Icon_Dollar, SP_Icon_Hygiene] } } }
      - { name: Name, components: { Text: {}, MockText: { _values: [Add, Dollar, Hygiene] } } }
)");
    // Over three choices the seeds give index 1, 2 and 0: Dollar, Hygiene, Add. The expected
    // sprite is derived from the text shown, so the two are checked against each other.
    for (const int seed : {4, 5, 6}) {
        Get<ModelHolder>("Row")->SetModel(Make<MockModel>(seed));
        RunFrames();
        const std::string name = Get<Text>("Row/Name")->GetText();
        EXPECT_EQ(Get<Image>("Row/Picture")->GetSprite(), Assets::Load<Sprite>("SP_Icon_" + name)) << seed;
    }
    EXPECT_EQ(Get<Text>("Row/Name")->GetText(), "Add") << "a seed past the choices goes round them";
}

struct LoadingItem final : ViewModel, ILoadable {
    VIEW_MODEL(LoadingItem);

    bool IsLoading() const override { return Loading; }

    bool Loading = true;
};

class SkeletonRow final : public SkeletonableViewHolder {
    REFLECTED(SkeletonRow, SkeletonableViewHolder);

    // The base class calls this when the skeleton is not wanted, so a model in the ModelHolder
    // proves that the real content was bound.
    void BindDataWhenNotDisplayingSkeleton(const AnyModel& item) override {
        GetComponent<ModelHolder>()->SetModel(item);
    }
};
REFLECT(SkeletonRow);

TEST_F(ListsTest, ARowShowsGreyShapesUntilItsItemHasLoaded) {
    Show(R"(  - name: Row
    size: [400, 100]
    components: { ModelHolder: {}, SkeletonRow: {}, SkeletonRootView: {} }
    children:
      - { name: Title, size: [200, 40], components: { SkeletonElementView: { _config: { type: SkeletonElementConfig, _color: line } } } }
)");
    const Ref<SkeletonRow> row = Get<SkeletonRow>("Row");
    const auto skeleton = [this] { return static_cast<bool>(_root->Find("Row/[Skeleton] Layer 0")); };
    LoadingItem item;
    row->Bind(item);
    // The shapes are there as soon as Bind returns, without a frame in between.
    EXPECT_TRUE(skeleton());
    EXPECT_FALSE(Get<ModelHolder>("Row")->Model()) << "what is still loading is not shown";
    EXPECT_TRUE(row->IsDataValid());

    item.Loading = false;
    row->Bind(item);
    RunFrames();
    EXPECT_FALSE(skeleton());
    EXPECT_TRUE(Get<ModelHolder>("Row")->Model().Get<LoadingItem>());

    row->Bind(SampleItem(7));
    EXPECT_EQ(Get<ModelHolder>("Row")->Model().Get<SampleItem>()->Id, 7) << "an item that never loads binds at once";
    EXPECT_FALSE(skeleton());
}

}  // namespace
}  // namespace paxhaven
