/*
 * Shows a long list through a fixed pool of cells. The data, the extents and their running totals
 * change together, and the totals give both the content's length and each cell's place. Once
 * StartScroll has been called, each frame turns the scroll position into a first index, rotates
 * the pool to it, refilling the cells that change object, and places them all. Placing and
 * refilling are separate: PlaceCells moves and hides cells, while their content changes only
 * through the update callback. The template cell must exist before objects are added, since its
 * size is their default extent.
 */
#include "ui/widgets/scroll_manager.h"

#include "core/audio/sounds.h"
#include "kit/kit.h"

namespace Orvane::View {

Built<ScrollManager> ScrollManager::Create(Node& parent, std::string name, const Options& options, Template cell) {
    const auto view =
        kit::ScrollArea(parent, std::move(name), options.direction == Direction::Vertical ? Vertical : Horizontal);
    auto& list = view->Content().Add<ScrollManager>();
    list._options = options;
    list._scrollRect = view;
    if (cell) {
        // The size is set before the cell's own builder runs, so the builder can lay itself out
        // within it.
        const auto sized = [cell = std::move(cell), size = options.cellSize](Node& root) {
            Place(root).Box(0, 0, size.x, size.y);
            cell(root);
        };
        list._baseObject = view->Content().Instantiate("Cell", sized).Hidden();
    }
    return {list, view.GetNode()};
}

void ScrollManager::Initialize(int listNum, int allowanceNum, Callback<Node&> initCallback, Ref<Node> baseObject) {
    // A template made by Create wins over the one passed here; one of the two has to exist.
    if (!_baseObject) _baseObject = std::move(baseObject);
    _allowanceNum = allowanceNum;
    _baseObject->SetActive(false);
    for (int i = 0; i < listNum; ++i) {
        Node& cell = Clone(*_baseObject, GetNode());
        cell.SetName(fmt::format("_{}", i));
        initCallback(cell);
        _listObject.push_back({cell});
    }
    // Replaces a sound chosen before this call, so choose another one afterwards.
    SetScrollPlaySE(DefineSE::SCROLL);
    _isInitialize = true;
}

void ScrollManager::SetMaxRows(int rows) {
    // At least 1, because line numbers come from dividing by it. All lines change, hence the
    // totals from index 0.
    _options.maxRows = std::max(rows, 1);
    UpdateRectTransformSize(0);
}

void ScrollManager::AddObject(ScrollItem obj, bool update) {
    const int index = ObjectNum();
    _objectList.push_back(std::move(obj));
    _objectSizeList.push_back(BaseSize());
    // The totals come first, since ShowCell reads the new object's position from them.
    UpdateRectTransformSize(index);
    // Outside the pool's window there is no cell to fill; Rotate fills one when the object scrolls
    // in.
    if (index < _nowIndex || index >= _nowIndex + ListNum()) return;
    ShowCell(index - _nowIndex, index);
    if (update) CallUpdateCallback(index);
}

void ScrollManager::InsertObject(int index, ScrollItem obj, bool update) {
    if (index < 0 || index > ObjectNum()) throw std::out_of_range("ScrollManager::InsertObject");
    _objectList.insert(_objectList.begin() + index, std::move(obj));
    _objectSizeList.insert(_objectSizeList.begin() + index, BaseSize());
    UpdateRectTransformSize(index);
    PlaceCells();
    // With more objects than cells, the cells are moved but not refilled, which is left to the
    // caller.
    if (update && ObjectNum() <= ListNum()) CallUpdateCallbackAll();
}

void ScrollManager::UpdateObject(int index, ScrollItem obj, bool update, bool add) {
    if (index < 0 || index >= ObjectNum()) {
        // The object goes to the end, whatever the index was.
        if (add) AddObject(std::move(obj), update);
        return;
    }
    _objectList.at(index) = std::move(obj);
    // Goes back to the template's extent, so a size given through SetObjectSize has to be given
    // again.
    SetObjectSize(index, BaseSize());
    if (update) CallUpdateCallback(index);
}

void ScrollManager::RemoveObjectAt(int objectIndex) {
    // Also takes the -1 that RemoveObject passes on for an object that is not in the list.
    if (objectIndex < 0 || objectIndex >= ObjectNum()) return;
    _objectList.erase(_objectList.begin() + objectIndex);
    _objectSizeList.erase(_objectSizeList.begin() + objectIndex);
    UpdateRectTransformSize(objectIndex);
}

void ScrollManager::ClearObject() {
    _objectList.clear();
    _objectSizeList.clear();
    _nowIndex = 0;
    UpdateRectTransformSize(0);
    // With no objects left this hides all cells, even before StartScroll.
    PlaceCells();
}

void ScrollManager::SetObjectSize(int objectIndex, float size) {
    if (std::exchange(_objectSizeList.at(objectIndex), size) != size) UpdateRectTransformSize(objectIndex);
}

int ScrollManager::GetObjectIndex(const ScrollItem& obj) const {
    return GetObjectIndex(obj, std::equal_to<ScrollItem>());
}

int ScrollManager::GetObjectIndex(const ScrollItem& target,
                                  const std::function<bool(const ScrollItem&, const ScrollItem&)>& check) const {
    for (int i = 0; i < ObjectNum(); ++i)
        if (check(target, _objectList.at(i))) return i;
    return -1;
}

void ScrollManager::CallUpdateCallback(int objectIndex) {
    const Ref<Node> cell = GetObjectFromObjectIndex(objectIndex);
    // A copy, since the callback may change the list.
    if (cell && objectIndex < ObjectNum()) _updateCallback(*cell, ScrollItem(_objectList.at(objectIndex)));
}

void ScrollManager::CallUpdateCallbackAll() {
    for (int position = 0; position < ListNum(); ++position) CallUpdateCallback(_nowIndex + position);
}

void ScrollManager::CallUpdateCallbackAllReverse() {
    for (int position = ListNum() - 1; position >= 0; --position) CallUpdateCallback(_nowIndex + position);
}

Routine ScrollManager::CallUpdateCallbackAllCoroutine(Callback<> onHeldFrame) {
    for (int position = 0; position < ListNum(); ++position) {
        if (position > 0) {
            onHeldFrame();
            co_await NextFrame();
        }
        // _nowIndex is read anew after each wait, so scrolling meanwhile shifts which objects are
        // refilled.
        CallUpdateCallback(_nowIndex + position);
    }
}

Ref<Node> ScrollManager::GetObjectFromObjectIndex(int objectIndex) const {
    const auto found = std::ranges::find(_listObject, objectIndex, &PoolCell::objectIndex);
    // Cells not yet placed hold -1, so a search for -1 must not count as found.
    return objectIndex >= 0 && found != _listObject.end() ? found->node : nullptr;
}

void ScrollManager::UpdateRectTransformSize(int firstChanged) {
    const auto extend = [this](std::vector<float>& totals, float extent) {
        totals.push_back(totals.back() + extent + Spacing());
    };
    // Entry i is where object i begins, so entries up to firstChanged still hold and the rest are
    // added anew. Three extents of 88 with a spacing of 8 give 0, 96, 192, 288.
    _totals.byObject.resize(firstChanged + 1);
    for (int i = firstChanged; i < ObjectNum(); ++i) extend(_totals.byObject, _objectSizeList.at(i));

    const int firstLine = firstChanged / MaxRows();
    _totals.byFirstOfLine.resize(firstLine + 1);
    _totals.byLargestOfLine.resize(firstLine + 1);
    // Starts at the first object of the changed line, as a change in mid-line can alter its
    // largest extent; the last line may be short.
    for (int i = firstLine * MaxRows(); i < ObjectNum(); i += MaxRows()) {
        const auto line = std::span(_objectSizeList).subspan(i, std::min(MaxRows(), ObjectNum() - i));
        extend(_totals.byFirstOfLine, line.front());
        extend(_totals.byLargestOfLine, std::ranges::max(line));
    }

    Vec2 size = GetNode().SizeDelta();
    size[AxisIndex()] = GetLength();
    GetNode().SetSizeDelta(size);
}

float ScrollManager::GetLength() const { return _options.padding.Total()[AxisIndex()] + _totals.byFirstOfLine.back(); }

float ScrollManager::ScrollSize() const { return _scrollRect->GetNode().Size()[AxisIndex()]; }

Vec2 ScrollManager::GetPos(int index) const {
    Vec2 offset = static_cast<float>(index % MaxRows()) * (BaseSizeVector() + Spacing());
    offset[AxisIndex()] = _totals.byLargestOfLine.at(index / MaxRows());
    offset += Vec2(Left(), Top()) + SpacingLeftTop();
    return InitPos() + Vec2(offset.x, -offset.y);
}

float ScrollManager::GetMin() const {
    const Vec2 anchor = GetNode().AnchorMin();
    // Content anchored at the top runs from 0 up to Range, and content anchored at the left from 0
    // down to -Range.
    return Range() * (_options.direction == Direction::Vertical ? 1 - anchor.y : anchor.x);
}

float ScrollManager::GetMax() const {
    const Vec2 anchor = GetNode().AnchorMax();
    return Range() * (_options.direction == Direction::Vertical ? anchor.y : anchor.x - 1);
}

void ScrollManager::SetNowScrollPos(float position) {
    Vec2 place = GetNode().AnchoredPosition();
    place[AxisIndex()] = position;
    GetNode().SetAnchoredPosition(place);
    _scrollRect->StopMovement();
}

// Moves the sound's reference point along, so that the jump itself is not heard as scrolling.
void ScrollManager::SetScrollPos(float rate) { SetNowScrollPos(_scrollPlaySEPos = Lerp(GetMin(), GetMax(), rate)); }

void ScrollManager::SetScrollPosFromIndex(int objectIndex) {
    // The clamp sends the -1 of an object that was not found to the start of the list.
    const float offset = _totals.byObject.at(std::clamp(objectIndex / MaxRows(), 0, ObjectNum()));
    SetNowScrollPos(_options.direction == Direction::Vertical ? offset : -offset);
    if (const float rate = GetScrollRate(); rate <= 0 || rate >= 1) SetScrollPos(rate);
}

int ScrollManager::GetNextScrollIndex() const {
    const auto ends = std::span(_totals.byObject).subspan(1);
    const auto linesPassed = static_cast<int>(std::ranges::upper_bound(ends, Range() * GetScrollRate()) - ends.begin());
    return std::max(0, linesPassed - _allowanceNum) * MaxRows();
}

void ScrollManager::OnUpdate() {
    if (!_scrollFlag || _listObject.empty()) return;
    Rotate(GetNextScrollIndex());
    PlaceCells();
}

void ScrollManager::Rotate(int target) {
    while (_nowIndex < target) {
        // The front cell, now out of use, goes to the back: with 8 cells from index 2, the cell of
        // object 2 takes object 10. Its new index is stored before the callback, which finds the
        // cell by it.
        const int index = _nowIndex++ + ListNum();
        _listObject.push_back({_listObject.front().node, index});
        _listObject.pop_front();
        CallUpdateCallback(index);
    }
    while (_nowIndex > target) {
        _listObject.push_front({_listObject.back().node, --_nowIndex});
        _listObject.pop_back();
        CallUpdateCallback(_nowIndex);
    }
}

void ScrollManager::PlaceCells() {
    for (int position = 0; position < ListNum(); ++position) ShowCell(position, _nowIndex + position);
}

void ScrollManager::ShowCell(int position, int objectIndex) {
    PoolCell& cell = _listObject.at(position);
    cell.objectIndex = objectIndex;
    // A cell past the end of the list is hidden but keeps its place in the pool.
    cell.node->SetActive(objectIndex < ObjectNum());
    if (objectIndex >= ObjectNum()) return;
    // Keeps the sibling order the same as the list order after a rotation.
    cell.node->SetSiblingIndex(position);
    cell.node->SetAnchoredPosition(GetPos(objectIndex));
}

void ScrollManager::SetScrollPlaySE(int se) {
    // -1 means not yet subscribed, so a later change of sound does not add a second listener.
    if (std::exchange(_scrollPlaySE, se) == -1)
        _scrollRect->OnValueChanged().Add({this, &ScrollManager::ScrollChangedCallback});
}

void ScrollManager::ScrollChangedCallback() {
    if (!_scrollFlag || _objectList.empty() || std::abs(GetNowScrollPos() - _scrollPlaySEPos) <= BaseSize()) return;
    if (_scrollPlaySEFlag) PlaySE(_scrollPlaySE);
    // Moves on even while the sound is switched off, so switching it on does not make up for
    // earlier scrolling.
    _scrollPlaySEPos = GetNowScrollPos();
}

}  // namespace Orvane::View
