// The storeroom of the edit mode: a window listing the furniture the club owns, for the floor or for the walls and for
// the room's member, with how many of each are not placed. Holding a cell still picks a new piece, which follows the
// finger over the room and is placed where it is let go, if it may stand there.
#pragma once

#include "features/room/room_object_details_view.h"
#include "features/room/room_object_manager.h"

namespace Orvane::View::Room {

class RoomItemListLayoutView : public ViewComponent {
public:
    struct ItemData {
        int itemId = 0, itemNum = 0, itemHaveNum = 0, itemUseNum = 0;
        std::string itemName, description;
        int reverseType = 0, charaId = 0, surfaceType = 0, installBaseType = 0, installType = 0;
    };

    void Build(Node& root);
    void SetItemData(const Domain::RoomLoadItemData& entry, const Master::MasterRoomItemRecord& record);
    void SetOverlay();
    Routine LoadItemImage();
    void UpdateDisplay(int charaId, int installType);
    int UpdateItemData(int addItemNum);
    const ItemData& GetItemData() const { return _itemData; }
    const Shared<Sprite>& MainSprite() const { return _itemSprite; }
    const Shared<Sprite>& ReverseSprite() const { return _itemSpriteReverse; }

private:
    Ref<Image> _itemImage, _charaIconImage;
    Ref<Text> _nameText, _valueText;
    Ref<BoxCollider2D> _collider;
    Ref<Node> _overlay;
    ItemData _itemData;
    Shared<Sprite> _itemSprite, _itemSpriteReverse;
};

// Carries the piece picked from the list until it is let go.
class RoomSelectItemView : public Component {
public:
    explicit RoomSelectItemView(Ref<RoomObjectManager> manager) : _roomObjectManager(std::move(manager)) {}

    void SelectItem(const RoomItemListLayoutView& cell);
    // Whether the piece could be let go where it is; it is entered then, and destroyed otherwise.
    bool HandOverItem();
    bool IsCarrying() const { return _isCarrying; }
    Ref<Room::Object::RoomObjectView> SelectObjectView() const { return _selectObjectView; }

private:
    Routine LoadItemObject(int itemId);
    Routine UpdateSelectItem();
    void CreateObject(const Template& obj);
    void OnLateUpdate() override;

    Ref<RoomObjectManager> _roomObjectManager;
    std::optional<RoomItemListLayoutView::ItemData> _selectItemData;
    Shared<Sprite> _itemTexture, _itemReverseTexture;
    Ref<Room::Object::RoomObjectView> _selectObjectView;
    bool _isHandOver = false, _isCarrying = false;
};

class RoomItemView : public ViewComponent {
public:
    void Build(Node& root);
    void SetCarrier(Ref<RoomSelectItemView> carrier) { _carrier = std::move(carrier); }
    void SetOnClose(Callback<> onClose) { _onClose = std::move(onClose); }
    // Only the first call builds the list.
    void SetItemList(Ref<Component> belong, Shared<Domain::RoomLoad> roomLoad);
    void DisplayWindow(int charaId, int installType);
    void HideWindow();
    // Only once it has faded in wholly.
    bool IsShowItemList() const { return GetNode().IsActiveSelf() && _group->Alpha() == 1; }
    void InstallItem(int itemId) { UpdateItemList(itemId, -1); }
    void DeleteItem(int itemId) { UpdateItemList(itemId, +1); }
    std::optional<RoomItemData> GetItemData(int itemId) const;
    // The cell under this point of the user interface's world, if it may be picked.
    Ref<RoomItemListLayoutView> CellAt(Vec2 uiWorldPoint) const;
    RoomSelectItemView& Carrier() const { return *_carrier; }

private:
    Routine BuildList(Shared<Domain::RoomLoad> roomLoad);
    Routine FadeInWindow();
    void UpdateItemList(int itemId, int addItemNum);

    Ref<Node> _content;
    Ref<OpacityGroup> _group;
    std::vector<Ref<RoomItemListLayoutView>> _layoutViewList;
    Ref<RoomSelectItemView> _carrier;
    Callback<> _onClose;
    int _charaId = 0, _displayInstallType = -1;
    // Where the window waits, hidden, below the place it rises to.
    Vec2 _defaultPos{0};
    bool _isSetEnd = false;
};

}  // namespace Orvane::View::Room
