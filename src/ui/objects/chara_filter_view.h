// One entry of a member filter: all members, the objects of nobody's, or one member; also the button that shows the
// filter in use. The item screen and the collection book both filter their grids by member with it.
#pragma once

#include "config/object_type.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View {

class ScrollManager;

class CharaFilterView : public ViewComponent {
public:
    static constexpr int All = -1, General = 0;
    static constexpr Vec2 CellSize{232, 64};

    // With `hasIcon` the entry shows the member's face; with `isFullName` his family name too.
    void Build(Node& root, bool hasIcon = true, bool isFullName = false);
    void Initialize(Callback<ObjectType, int> callback) { _callback = std::move(callback); }
    void SetChara(ObjectType objectType, int charaId);
    // SetChara, and the member's face, which lands only while the entry still shows him.
    void ShowChara(ObjectType objectType, int charaId);
    void UpdateImage(Shared<Sprite> sprite);
    bool IsIconImage() const { return static_cast<bool>(_iconImage); }
    void OnClickButton();
    Ref<Image> IconImage() const { return _iconImage; }
    int CharaId() const { return _charaId; }

    // The dialog that lists the entries, with its close button. Gives the list.
    static Ref<ScrollManager> BuildList(Node& content, Node& buttons, Callback<> onClose, bool isFullName = false);

private:
    Ref<Graphic> _image;
    Ref<Image> _iconImage;
    Ref<Node> _allIcon;
    Ref<Text> _nameText;
    Callback<ObjectType, int> _callback;
    ObjectType _objectType = ObjectType::None;
    int _charaId = -1;
    bool _isFullName = false;
};

}  // namespace Orvane::View
