// The gift window: every item the coach owns, with its count, the member who likes it and whether only one member may
// have it. The coach holds a cell to pick its item up and drags it onto a member.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/practice/little_present/practice_item_data.h"
#include "foundation/view_component.h"

namespace Orvane::View::Practice::LittlePresent {

class PracticeSelectItemView;

class PracticeItemListLayoutView : public ViewComponent {
public:
    void Build(Node& root);
    void Init();
    void SetItemData(int itemId, int itemNum);
    Routine LoadItemImage();
    void SetItemImage(Shared<Sprite> sprite);
    bool UpdateItemData(int itemId, int itemNum);
    void OnSelectItem();
    void OnSelectChara();

    void SetSelectItemView(Ref<PracticeSelectItemView> view) { _selectItemView = std::move(view); }
    Ref<PracticeSelectItemView> SelectItemView() const { return _selectItemView; }
    ItemData& Data() { return _itemData; }
    Ref<Image> ItemImage() const { return _itemImage; }

private:
    void OnDestroy() override;

    Ref<Image> _itemImage, _favoriteIconImage;
    Ref<Text> _nameText, _valueText, _oneOnlyText;
    Ref<PracticeSelectItemView> _selectItemView;
    Ref<BoxCollider2D> _collider;
    ItemData _itemData;
};

class PracticeItemListView : public ViewComponent {
public:
    void Build(Node& root, Ref<PracticeSelectItemView> selectItemView);
    Routine SetItemList();
    void UpdateItemList(int itemId, int itemNum);
    bool IsCanShowItemList() const { return isCanShowItemList; }
    // The first cell, where the lesson points.
    Ref<PracticeItemListLayoutView> FirstCell() const {
        return _layoutViewList.empty() ? nullptr : _layoutViewList.front();
    }

private:
    std::vector<Ref<PracticeItemListLayoutView>> _layoutViewList;
    int _activeViewNum = 0;
    bool isCanShowItemList = false;
};

class PracticeLittlePresentView : public ViewComponent {
public:
    void Build(Node& root, Ref<PracticeSelectItemView> selectItemView);
    // The window's upper edge where it rests, in the screen's units: what stands lower on the ground is behind it.
    static float RestingTop();

    void SetItemList();
    bool IsCanShowItemList() const { return _itemListView->IsCanShowItemList(); }
    bool IsShowItemList() const { return _group->Alpha() == 1; }
    void DisplayWindow();
    void HideWindow();
    void UpdateItemList(int itemId, int itemNum) { _itemListView->UpdateItemList(itemId, itemNum); }
    Ref<PracticeItemListLayoutView> FirstCell() const { return _itemListView->FirstCell(); }

private:
    Routine SlideIn();

    Ref<OpacityGroup> _group;
    Ref<PracticeItemListView> _itemListView;
    Vec2 defaultPos{0};
    bool _isSetEnd = false;
};

}  // namespace Orvane::View::Practice::LittlePresent
