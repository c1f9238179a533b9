// The album's lists: the categories (the main story, each member, the opening movie), and the contents of one
// category as a tree of indented rows whose deepest groups open to scenarios, a grid of stills or voices.
#pragma once

#include "engine/widgets/widgets.h"
#include "features/collection/album/album_content.h"
#include "foundation/view_component.h"

namespace Orvane::View {
// Named only, since this header holds it by Ref and returns it by reference; code that calls the
// list's methods must include its full definition.
class ScrollManager;
}

namespace Orvane::Scene {
class AlbumScene;
}

namespace Orvane::View::Album {

class AlbumCategoryDetailIcon : public ViewComponent {
public:
    // Static, so a list can be laid out from the cell's size before a cell exists.
    static constexpr Vec2 CellSize{184, 152};

    void Build(Node& root);
    void Initialize(Ref<Scene::AlbumScene> scene);
    // No category is the movie cell.
    void UpdateData(Shared<AlbumCategory> category, int charaId, Callback<Shared<AlbumCategory>> callback);
    // Empty until a category is stored, and an empty one also stands for the movie cell in
    // UpdateData, so test it before use.
    Shared<AlbumCategory> Category() const { return _category; }

private:
    void OnUpdate() override;

    Ref<Node> _charaAlbumObject, _mainStoryAlbumObject, _movieObject, _newScenarioNumObject;
    Ref<Image> _charaAlbumIcon;
    Ref<Text> _charaAlbumNameText, _newScenarioNumText;
    Ref<Button> _charaAlbumButton, _mainStoryAlbumButton, _movieButton;
    Ref<Scene::AlbumScene> _scene;
    Shared<AlbumCategory> _category;
    int _charaId = -1;
};

class AlbumCategoryListView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::AlbumScene> scene);
    void SetCategories(const std::vector<Shared<AlbumCategory>>& categories);
    void CallUpdateCallbackAll();

private:
    Ref<ScrollManager> _scrollManager;
    Ref<Scene::AlbumScene> _scene;
};

class AlbumContentsListView;

// One thumbnail of a grid row.
class AlbumContentsCGView : public ViewComponent {
public:
    // A 16:9 cell: 176 / 16 and 99 / 9 are both 11.
    static constexpr Vec2 CellSize{176, 99};

    void Build(Node& root);
    void Initialize(Ref<Scene::AlbumScene> scene) { _scene = std::move(scene); }
    void SetData(int cgId, Callback<int> callback);
    Routine LoadAsset(Ref<Component> host);
    int CgId() const { return _cgId; }

private:
    Ref<Image> _thumbnailImage;
    Ref<Button> _button;
    Ref<Scene::AlbumScene> _scene;
    // CgId() gives -1 until an id is stored here.
    int _cgId = -1;
    bool _reLoadAssetBundle = false;
};

// One row of the contents list. It has nodes for a plain entry and for a grid of stills, with the
// grid's thumbnails kept in _cgViewList. OnClickCGThumbnail has the signature of the callback that
// AlbumContentsCGView::SetData takes.
class AlbumContentsView : public ViewComponent {
public:
    static constexpr float RowHeight = 60, DefaultDepthDisplace = 25;

    void Build(Node& root);
    void Initialize(Ref<Scene::AlbumScene> scene, Ref<ScrollManager> scrollManager);
    void UpdateData(Shared<AlbumContent> content);
    // The callback's signature is that of AlbumContentsListView::OnClickContents, so a tapped row
    // can hand its own content to the list.
    void SetListenerButton(Callback<Shared<AlbumContent>> callback);
    void OnClickCGThumbnail(int cgId);
    Shared<AlbumContent> Content() const { return _content; }

private:
    void DrawGrid(const AlbumContent& content);

    Ref<Node> _contentsObject, _cgObject, _cgContentsParentObject, _cgContentBase;
    Ref<Text> _nameText;
    Ref<Node> _parentImage, _childImage, _grandChildImage, _closeImage, _openImage, _newScenarioObject;
    Ref<Button> _button;
    std::vector<Ref<AlbumContentsCGView>> _cgViewList;
    Ref<Scene::AlbumScene> _scene;
    Ref<ScrollManager> _scrollManager;
    Shared<AlbumContent> _content;
    float _depthDisplace = DefaultDepthDisplace;
    // Three states each: an empty optional compares unequal to both true and false, so a first
    // comparison with a new value counts as a change even when that value is false.
    std::optional<bool> _updateOpen, _updateScenarioMode;
};

class AlbumContentsListView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::AlbumScene> scene);
    void CreateContents(int charaId, Shared<AlbumContent> root);
    void OnClickContents(Shared<AlbumContent> content);
    void OpenContents(AlbumContent* target);
    void InitContentsParam(AlbumContent* content);
    void CloseContent(AlbumContent* target);
    void ReLoadLastContent();
    void SetCategoryName(std::string text);
    void SetNewScenarioNum(int num);
    void CallContentsUpdateCallbackAll();

    // The rows in the order shown.
    std::vector<Shared<AlbumContent>> Rows() const;
    // Dereferences the Ref, so call it only once the scroll list has been set. The list can be
    // changed through it, although the method is const.
    ScrollManager& List() const { return *_contentsScrollManager; }
    AlbumContent* LastContent() const { return _lastContent; }

private:
    void OnUpdate() override;
    // These steps take references and so need an existing content, whereas OpenContents,
    // InitContentsParam and CloseContent take pointers.
    void AddChild(AlbumContent& parent);
    void RemoveChild(AlbumContent& parent);
    void RemoveChildIgnore(AlbumContent& content);
    void UpdateDeepestContents(AlbumContent& group);
    void Tap(AlbumContent& content);
    int IndexOf(const AlbumContent& content) const;
    void ScrollTo(const AlbumContent& content);

    Ref<ScrollManager> _contentsScrollManager;
    Ref<Node> _contentsNoneObject, _newScenarioNumObject;
    Ref<Text> _categoryText, _newScenarioNumText;
    Ref<Image> _categoryImage;
    Ref<Scene::AlbumScene> _scene;
    Shared<AlbumContent> _root;
    int _charaId = -1;
    // Owns nothing: it stays valid only while a Shared elsewhere keeps that content alive, so be
    // careful when _root is replaced. Null until a content is recorded.
    AlbumContent* _lastContent = nullptr;
};

}  // namespace Orvane::View::Album
