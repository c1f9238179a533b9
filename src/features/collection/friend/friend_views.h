// The friend screen's views: a row of the user list, the list, and the detail, search and result windows.
#pragma once

#include "domain/social/friend.h"
#include "foundation/view_component.h"
#include "ui/emblems/emblem_view.h"

namespace Orvane::View {
class IconBadgeView;
class PopUpWindow;
class ScrollManager;
}  // namespace Orvane::View

namespace Orvane::Scene {
class FriendScene;
}

namespace Orvane::View::Friends {

class FriendContentsView : public ViewComponent {
public:
    // Static, so the size of a row can be read before there is any row to ask.
    static constexpr Vec2 CellSize{640, 88};

    void Build(Node& root);
    void UpdateData(Shared<Domain::FriendUser> user);
    // Holds one listener: a second call replaces the first instead of adding to it.
    void SetListenerButton(Callback<Shared<Domain::FriendUser>> listener) { _listener = std::move(listener); }
    // The scene and the listener are set independently of each other, and setting one leaves the
    // other as it is.
    void SetScene(Ref<Scene::FriendScene> scene) { _scene = std::move(scene); }
    void OnClickGreetButton();
    Shared<Domain::FriendUser> Content() const { return _content; }

private:
    void OnClickRow();

    Ref<Image> _charaIcon;
    Ref<Text> _nameText, _rankText, _lastPlayText;
    Ref<Button> _rowButton, _greetButton;
    Ref<IconBadgeView> _newMark;
    Ref<Scene::FriendScene> _scene;
    Callback<Shared<Domain::FriendUser>> _listener;
    Shared<Domain::FriendUser> _content;
};

class FriendContentsListView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::FriendScene> scene);
    // None shows the empty notice; an empty list shows an empty list.
    void CreateContents(std::optional<Domain::SharedList<Domain::FriendUser>> friendUserList);
    void OnClickContents(Shared<Domain::FriendUser> user);
    // Dereferences without a test, so it may be called only after _scrollManager has been set.
    ScrollManager& List() const { return *_scrollManager; }

private:
    Ref<ScrollManager> _scrollManager;
    Ref<Node> _emptyNotice;
    Ref<Scene::FriendScene> _scene;
    bool _isInitialized = false;
};

class FriendDetailWindow : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::FriendScene> scene);
    // Takes the relation and the user's detail as two objects, with a member for each. The click
    // handlers have no parameters, so what they act on has to come from the window's state and not
    // from the press.
    void Show(Shared<Domain::Friend> relation, Shared<Domain::FriendUserDetail> detail);
    // Deactivates the window and nothing else: _friend and _detail keep their values, so the
    // window holds on to both objects until they are replaced or it is destroyed.
    void Hide() { SetActive(false); }
    void OnClickButtonTrue();
    void OnClickButtonFalse();
    void OnClickButtonClose();

private:
    Ref<Image> _costumeImage;
    Ref<Text> _nameText, _rankText, _viewIdText, _costumeNameText, _orvaneText;
    Ref<EmblemMedalView> _medal;
    Ref<Button> _trueButton, _falseButton;
    Ref<Text> _trueText;
    Ref<Scene::FriendScene> _scene;
    Shared<Domain::Friend> _friend;
    Shared<Domain::FriendUserDetail> _detail;
    EmblemSpriteStorage _emblemSprites;
};

class FriendSearchWindow : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::FriendScene> scene);
    void Show();
    // Clears neither the id field nor the member list itself, so hiding alone does not undo what
    // was typed or chosen.
    void Hide() { SetActive(false); }
    void OnClickButtonSearchViewId();
    void OnClickButtonSearchCharaId();
    void OnClickButtonFalse();

private:
    Ref<Text> _ownIdText;
    Ref<InputField> _viewIdField;
    Ref<DropDown> _charaDropDown;
    Ref<Scene::FriendScene> _scene;
    std::vector<int> _charaIds;
};

class FriendResultWindow : public ViewComponent {
public:
    void Build(Node& root);
    // Takes the text by value, so a caller can move in a string that it formatted just for this
    // window.
    void Show(std::string text);
    void Hide() { SetActive(false); }
    void OnClickButtonClose();

private:
    Ref<Text> _text;
};

}  // namespace Orvane::View::Friends
