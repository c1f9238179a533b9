// A list or grid of any length, shown with a small pool of cells that are moved and refilled as it scrolls.
//
//     // In the layout:
//     _list = ScrollManager::Create(panel, "List", {.cellSize = {560, 88}},
//     ScrollManager::CellOf<PostCell>()).Fill(12);
//     // In the view:
//     _list->Initialize(8, 1);
//     _list->SetUpdateCallback<PostCell, Shared<Post>>({this, &PostView::FillCell});
//     _list->StartScroll();
//     for (const auto& post : posts) _list->AddObject(post, true);
#pragma once

#include <any>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

// One of a list's data objects: any value that can be compared, such as an id or a Shared model.
class ScrollItem {
public:
    template <class T>
        requires(!std::same_as<T, ScrollItem>)
    ScrollItem(T value)
        : _value(std::move(value)), _equals([](const std::any& a, const std::any& b) {
              return a.type() == b.type() && std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
          }) {}

    // Throws when it holds another type.
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(_value);
    }
    bool operator==(const ScrollItem& other) const { return _equals(_value, other._value); }

private:
    std::any _value;
    bool (*_equals)(const std::any&, const std::any&);
};

// It lives on the scroll view's content. A line is the MaxRows objects that stand side by side across the list.
class ScrollManager : public ViewComponent {
public:
    enum class Direction { Horizontal, Vertical };

    struct Options {
        Vec2 cellSize{0};
        Direction direction = Direction::Vertical;
        Insets padding;
        // Before and after every cell, on both axes.
        float spacingLeftTop = 0, spacingRightBottom = 8;
        int maxRows = 1;
    };

    // Makes the scroll view and the template cell; placing the result places the view. Without `cell`, pass a template
    // cell to Initialize.
    static Built<ScrollManager> Create(Node& parent, std::string name, const Options& options, Template cell = {});
    template <class Cell, class... Args>
    static Template CellOf(Args... args) {
        return [args...](Node& root) { root.Add<Cell>().Build(root, args...); };
    }

    // Builds the pool, which has to hold the allowance lines and all lines that can show at once.
    void Initialize(int listNum, int allowanceNum, Callback<Node&> initCallback = {}, Ref<Node> baseObject = nullptr);
    bool IsInitialize() const { return _isInitialize; }
    void SetMaxRows(int rows);
    void SetUpdateCallback(Callback<Node&, const ScrollItem&> callback) { _updateCallback = std::move(callback); }
    template <class Cell, class Data>
    void SetUpdateCallback(Callback<Cell&, const Data&> callback) {
        SetUpdateCallback(
            {this, [callback](Node& cell, const ScrollItem& item) { callback(cell.Get<Cell>(), item.As<Data>()); }});
    }
    // Until then no cell is recycled and no sound plays.
    void StartScroll() { _scrollFlag = _scrollPlaySEFlag = true; }

    void AddObject(ScrollItem obj, bool update);
    void InsertObject(int index, ScrollItem obj, bool update);
    void UpdateObject(int index, ScrollItem obj, bool update, bool add);
    // Removing refills no cell: follow it with CallUpdateCallbackAll.
    void RemoveObject(const ScrollItem& obj) { RemoveObjectAt(GetObjectIndex(obj)); }
    void RemoveObjectAt(int objectIndex);
    void ClearObject();
    void SetObjectSize(int objectIndex, float size);
    // -1 when there is none.
    int GetObjectIndex(const ScrollItem& obj) const;
    int GetObjectIndex(const ScrollItem& target,
                       const std::function<bool(const ScrollItem&, const ScrollItem&)>& check) const;

    // Refills the cell that shows this index, or this object, if any does.
    void CallUpdateCallback(int objectIndex);
    void CallUpdateCallbackOf(const ScrollItem& obj) { CallUpdateCallback(GetObjectIndex(obj)); }
    void CallUpdateCallbackAll();
    void CallUpdateCallbackAllReverse();
    // One cell per frame.
    // One pooled cell a frame, the first at once; `onHeldFrame` hears of each frame it waits between two.
    Routine CallUpdateCallbackAllCoroutine(Callback<> onHeldFrame = {});
    Ref<Node> GetObjectFromObjectIndex(int objectIndex) const;
    template <class T>
    Ref<T> GetObjectFromObjectIndex(int objectIndex, Ref<T> notFound = nullptr) const {
        const Ref<Node> cell = GetObjectFromObjectIndex(objectIndex);
        return cell ? Ref<T>(cell->Find<T>()) : notFound;
    }

    float GetLength() const;
    // The content's positions at the start and at the end of the list.
    float GetMin() const;
    float GetMax() const;
    float GetScrollRate() const { return InverseLerp(GetMin(), GetMax(), GetNowScrollPos()); }
    void SetScrollPos(float rate);
    void SetScrollPosFromIndex(int objectIndex);
    void SetScrollPosFromObject(const ScrollItem& targetObject) { SetScrollPosFromIndex(GetObjectIndex(targetObject)); }
    int GetNextScrollIndex() const;
    float GetNowScrollPos() const { return GetNode().AnchoredPosition()[AxisIndex()]; }

    float Left() const { return _options.padding.left; }
    float Right() const { return _options.padding.right; }
    float Top() const { return _options.padding.top; }
    float Bottom() const { return _options.padding.bottom; }
    float SpacingLeftTop() const { return _options.spacingLeftTop; }
    float SpacingRightBottom() const { return _options.spacingRightBottom; }
    int ObjectNum() const { return static_cast<int>(_objectList.size()); }
    int MaxRows() const { return _options.maxRows; }
    float BaseSize() const { return BaseSizeVector()[AxisIndex()]; }
    Vec2 BaseSizeVector() const { return _baseObject->Size(); }
    Vec2 InitPos() const { return _baseObject->AnchoredPosition(); }
    float ScrollSize() const;
    ScrollView& ScrollRectObject() const { return *_scrollRect; }

    void SetScrollPlaySEFlag(bool isAllowed) { _scrollPlaySEFlag = isAllowed; }
    void SetScrollPlaySE(int se);

private:
    struct PoolCell {
        Ref<Node> node;
        int objectIndex = -1;
    };
    // Running totals of extent plus spacing, each starting with 0, so that a frame's cost does not grow with the list.
    struct Totals {
        std::vector<float> byObject{0}, byFirstOfLine{0}, byLargestOfLine{0};
    };

    void OnUpdate() override;
    void Rotate(int target);
    void PlaceCells();
    void ShowCell(int position, int objectIndex);
    void ScrollChangedCallback();

    int AxisIndex() const { return _options.direction == Direction::Vertical ? 1 : 0; }
    int ListNum() const { return static_cast<int>(_listObject.size()); }
    float Spacing() const { return _options.spacingLeftTop + _options.spacingRightBottom; }
    float Range() const { return std::max(0.0f, GetLength() - ScrollSize()); }
    Vec2 GetPos(int index) const;
    void SetNowScrollPos(float position);
    // Brings the totals and the content's length up to date with extents that changed from this index on.
    void UpdateRectTransformSize(int firstChanged);

    Options _options;
    Ref<Node> _baseObject;
    Ref<ScrollView> _scrollRect;
    // Position p shows the index _nowIndex + p.
    std::deque<PoolCell> _listObject;
    std::vector<ScrollItem> _objectList;
    std::vector<float> _objectSizeList;
    Totals _totals;
    Callback<Node&, const ScrollItem&> _updateCallback;
    int _nowIndex = 0, _allowanceNum = 1, _scrollPlaySE = -1;
    float _scrollPlaySEPos = 0;
    bool _isInitialize = false, _scrollFlag = false, _scrollPlaySEFlag = false;
};

}  // namespace Orvane::View
