/*
 * Draws the album's two scrolling lists. The category list is flat, while the contents list shows
 * a tree as flat rows: opening a node inserts its children below it and closing takes them out. A
 * tap goes from the row to the list, which opens or closes a group or asks the scene to play
 * something. The deepest groups store just their entries; their rows are made for the current tab
 * on opening and dropped on closing. Cells are reused for other data, so an update must also undo
 * what the cell showed before, and late pictures are polled for or checked on arrival.
 */
#include "features/collection/album/album_views.h"

#include "core/audio/sounds.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "features/collection/album/album_scene.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"
#include "master/tables/voice_tables.h"
#include "ui/frame/header_gauges.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Album {
namespace {

// The category list multiplies its lines by the cells that fit in one, while the contents list has
// one row to a line and uses ContentRows as it is.
constexpr int PoolLines = 11, AllowanceLines = 2, ContentRows = 13;
// Stands in for the id of the cell without a category. It is neither 0, the main story, nor a
// member's id.
constexpr int MovieCell = -1;

// Accepts an empty Ref and leaves a node alone that is already in the wanted state, as refreshes
// run over the cells often.
void Show(const Ref<Node>& node, bool isShown) {
    if (node && node->IsActiveSelf() != isShown) node->SetActive(isShown);
}

}  // namespace

// The category list.

void AlbumCategoryDetailIcon::Initialize(Ref<Scene::AlbumScene> scene) {
    _scene = std::move(scene);
    // Stays clear until there is a sprite to show.
    _charaAlbumIcon->SetColor(Colors::Clear);
}

// Gives the cell one of three faces: a member, the main story for id 0, or the opening movie when
// there is no category.
void AlbumCategoryDetailIcon::UpdateData(Shared<AlbumCategory> category, int charaId,
                                         Callback<Shared<AlbumCategory>> callback) {
    _category = category;
    _charaId = charaId;
    Show(_charaAlbumObject, category && charaId != 0);
    Show(_mainStoryAlbumObject, category && charaId == 0);
    Show(_movieObject, !category);
    // Hidden first, because a reused cell may still carry the count of its last category and the
    // movie cell returns early.
    Show(_newScenarioNumObject, false);
    if (!category) {
        _movieButton->OnClick().Set({&*_scene, &Scene::AlbumScene::OnOpeningMovie});
        return;
    }
    if (charaId != 0) {
        // Null while the icon is loading; OnUpdate then fills it in.
        const auto sprite = _scene->LoadCharaIcon(charaId);
        _charaAlbumIcon->SetSprite(sprite);
        _charaAlbumIcon->SetColor(sprite ? Colors::White : Colors::Clear);
        const auto master = Master::MasterDataManager::Instance()->MasterChara()->TryFind(charaId);
        const std::string name = master ? master->Name : "";
        if (_charaAlbumNameText->GetText() != name) _charaAlbumNameText->SetText(name);
    }
    Button& button = charaId != 0 ? *_charaAlbumButton : *_mainStoryAlbumButton;
    button.SetEnabled(true);
    // Reads _category when clicked, so it passes on what the cell holds at that moment.
    button.OnClick().Set({this, [this, callback] {
                              PlaySE(DefineSE::CONFIRM);
                              if (_category) callback(_category);
                          }});
    if (category->NewScenarioNum >= 1) {
        Show(_newScenarioNumObject, true);
        _newScenarioNumText->SetText(fmt::format("{0}", category->NewScenarioNum));
    }
}

// A member's icon that was still on its way when the cell was filled.
void AlbumCategoryDetailIcon::OnUpdate() {
    // Stops polling once a sprite is set. The main story and the movie cell, with ids 0 and -1,
    // have no member's icon to wait for.
    if (!_scene || !_category || _charaId <= 0 || _charaAlbumIcon->GetSprite()) return;
    if (const auto sprite = _scene->LoadCharaIcon(_charaId)) {
        _charaAlbumIcon->SetSprite(sprite);
        _charaAlbumIcon->SetColor(Colors::White);
    }
}

void AlbumCategoryListView::Initialize(Ref<Scene::AlbumScene> scene) {
    _scene = std::move(scene);
    const float cellHeight = _scrollManager->BaseSizeVector().y + _scrollManager->Top() + _scrollManager->Bottom();
    const float room = GetNode().Size().y - (_scrollManager->SpacingLeftTop() + _scrollManager->SpacingRightBottom());
    // The fraction is cut off: room 650 with cells 200 high gives 3, so the pool gets 33. Room 150
    // would give 0, which is raised to 1.
    const int perLine = std::max(1, static_cast<int>(room / cellHeight));
    _scrollManager->SetMaxRows(perLine);
    _scrollManager->Initialize(perLine * PoolLines, AllowanceLines,
                               {this, [this](Node& cell) { cell.Get<AlbumCategoryDetailIcon>().Initialize(_scene); }});
    _scrollManager->SetUpdateCallback<AlbumCategoryDetailIcon, Shared<AlbumCategory>>(
        {this, [this](AlbumCategoryDetailIcon& cell, const Shared<AlbumCategory>& category) {
             cell.UpdateData(category, category ? category->CharaId : MovieCell,
                             {&*_scene, &Scene::AlbumScene::OnClickCategory});
         }});
}

// Replaces the whole list. The cells are refreshed once at the end, when the movie's entry is in
// place too.
void AlbumCategoryListView::SetCategories(const std::vector<Shared<AlbumCategory>>& categories) {
    _scrollManager->ClearObject();
    for (const auto& category : categories) _scrollManager->AddObject(category, false);
    // The empty entry is the opening movie's cell, always the last.
    _scrollManager->AddObject(Shared<AlbumCategory>(), false);
    _scrollManager->SetScrollPos(0);
    _scrollManager->StartScroll();
    _scrollManager->CallUpdateCallbackAll();
}

void AlbumCategoryListView::CallUpdateCallbackAll() { _scrollManager->CallUpdateCallbackAll(); }

// A thumbnail.

void AlbumContentsCGView::SetData(int cgId, Callback<int> callback) {
    // The same still again keeps its picture and needs no new load.
    if (_cgId == cgId) return;
    _cgId = cgId;
    _button->OnClick().Set({this, [this, callback] {
                                PlaySE(DefineSE::CONFIRM);
                                callback(_cgId);
                            }});
    // Taken by LoadAsset, which does nothing while this is down.
    _reLoadAssetBundle = true;
}

Routine AlbumContentsCGView::LoadAsset(Ref<Component> host) {
    if (!_reLoadAssetBundle || !_scene) co_return;
    // Lowered before the load begins, so that a refresh in the meantime does not start a second
    // one.
    _reLoadAssetBundle = false;
    // A reused cell would otherwise show the previous still until the new one arrives.
    _thumbnailImage->SetSprite(nullptr);
    _thumbnailImage->SetColor(Colors::Clear);
    const int cgId = _cgId;
    const Ref<Image> image = _thumbnailImage;
    // The load runs on the host when there is one, so it does not depend on this cell staying
    // active.
    Component& runner = host ? *host : *this;
    runner.StartRoutine(_scene->LoadThumbnail(cgId, {this, [this, image, cgId](Shared<Sprite> sprite) {
                                                         // The cell may show another still by now.
                                                         if (_cgId != cgId || !image) return;
                                                         image->SetSprite(std::move(sprite));
                                                         image->SetColor(Colors::White);
                                                     }}));
}

// A row.

void AlbumContentsView::Initialize(Ref<Scene::AlbumScene> scene, Ref<ScrollManager> scrollManager) {
    _scene = std::move(scene);
    _scrollManager = std::move(scrollManager);
}

// The listener reads _content on each click, so it follows the row when it is reused.
void AlbumContentsView::SetListenerButton(Callback<Shared<AlbumContent>> callback) {
    _button->SetEnabled(true);
    _button->OnClick().Set({this, [this, callback] {
                                PlaySE(DefineSE::CONFIRM);
                                if (_content) callback(_content);
                            }});
}

// Draws a content as a named row or, for type CG, as a grid of thumbnails. The content must not be
// null.
void AlbumContentsView::UpdateData(Shared<AlbumContent> content) {
    const bool isScenario = _scene->IsScenarioMode();
    // Skips the redraw when nothing that decides the row's look has changed: the content, whether
    // it is open, and whether the tab is Scenario.
    if (_content == content && _updateOpen == content->IsOpen() && _updateScenarioMode == isScenario) return;
    _content = content;
    _updateOpen = content->IsOpen();
    _updateScenarioMode = isScenario;
    if (content->Type() == ContentType::CG) return DrawGrid(*content);

    Show(_contentsObject, true);
    Show(_cgObject, false);
    std::string text = content->Name();
    // A group's name carries its count for the tab, as in "Name(3)". On the Voice tab it stands
    // alone.
    if (content->Type() == ContentType::Content) {
        if (isScenario)
            text += fmt::format("({0})", content->GetScenarioNum());
        else if (_scene->IsCGMode())
            text += fmt::format("({0})", content->GetCGNum());
    }
    if (_nameText->GetText() != text) _nameText->SetText(text);
    // A deeper row begins further in and is as much narrower, so that all rows end at one edge.
    const Vec2 at = _contentsObject->AnchoredPosition();
    // With a displacement of 40, depth 2 begins 80 in, and a row 600 wide shrinks to 520.
    const float indent = _depthDisplace * static_cast<float>(content->Depth());
    _contentsObject->SetAnchoredPosition({indent, at.y});
    _contentsObject->SetSizeDelta({GetNode().SizeDelta().x - indent, _contentsObject->SizeDelta().y});
    Show(_parentImage, content->Depth() == 0);
    Show(_childImage, content->Depth() == 1);
    // Depths from 2 on share one background.
    Show(_grandChildImage, content->Depth() >= 2);
    const bool isGroup = content->Type() == ContentType::Content;
    // Rows that are not groups get neither mark.
    Show(_closeImage, isGroup && !content->IsOpen());
    Show(_openImage, isGroup && content->IsOpen());
    Show(_newScenarioObject, isScenario && content->GetNewScenarioNum() > 0);
}

// Fills the row with one cell for each still and tells the scroll list how tall the row has
// become. Cells are cloned when there are too few and kept for the next content.
void AlbumContentsView::DrawGrid(const AlbumContent& content) {
    Show(_contentsObject, false);
    Show(_cgObject, true);
    const Vec2 at = _cgObject->AnchoredPosition();
    _cgObject->SetAnchoredPosition({_depthDisplace * static_cast<float>(content.Depth()), at.y});
    // Cells beyond the new count stay hidden: after seven stills, a content with three shows
    // three.
    for (const auto& cell : _cgViewList) cell->SetActive(false);
    const auto& ids = content.CGList();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i >= _cgViewList.size()) {
            Node& copy = Clone(*_cgContentBase, *_cgContentsParentObject);
            copy.SetActive(true);
            copy.SetName("");
            copy.SetLocalScale(Vec3(1));
            auto& cell = copy.Get<AlbumContentsCGView>();
            cell.Initialize(_scene);
            _cgViewList.emplace_back(&cell);
        }
        AlbumContentsCGView& cell = *_cgViewList.at(i);
        cell.SetActive(true);
        // Marks the cell for loading if its id has changed; otherwise LoadAsset below returns at
        // once.
        cell.SetData(ids.at(i), {this, &AlbumContentsView::OnClickCGThumbnail});
        // On the scene: a row that closes or is recycled must not cut a load off and leave its cell blank.
        _scene->StartRoutine(cell.LoadAsset(_scene));
    }
    if (!_scrollManager) return;
    const int index = _scrollManager->GetObjectIndex(Shared<AlbumContent>(_content));
    // The content is not in the list, so there is no row to resize.
    if (index < 0) return;
    const auto& grid = _cgContentsParentObject->Get<GridLayout>().Options();
    const float width = _cgContentsParentObject->Size().x - grid.padding.left - grid.padding.right;
    // n cells need n widths but n - 1 gaps, so one gap is added before dividing. A width of 650
    // with cells of 200 and gaps of 20 gives 670 / 220, cut to 3.
    const int columns = std::max(1, static_cast<int>((width + grid.spacing.x) / (grid.cellSize.x + grid.spacing.x)));
    // Rounds up: seven stills in three columns give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(ids.size()) + columns - 1) / columns;
    // A gap is counted for each row, the last included: three rows of 150 with gaps of 20 make
    // 510, plus the padding.
    _scrollManager->SetObjectSize(
        index, static_cast<float>(rows) * (grid.spacing.y + grid.cellSize.y) + grid.padding.top + grid.padding.bottom);
}

void AlbumContentsView::OnClickCGThumbnail(int cgId) {
    if (_scene) _scene->SetCG(cgId);
}

// The contents list.

void AlbumContentsListView::Initialize(Ref<Scene::AlbumScene> scene) {
    _scene = std::move(scene);
    // Thirteen rows and the allowance are reused for however many contents are open.
    _contentsScrollManager->Initialize(
        ContentRows, AllowanceLines,
        {this, [this](Node& cell) { cell.Get<AlbumContentsView>().Initialize(_scene, _contentsScrollManager); }});
    _contentsScrollManager->SetUpdateCallback<AlbumContentsView, Shared<AlbumContent>>(
        {this, [this](AlbumContentsView& row, const Shared<AlbumContent>& content) {
             row.UpdateData(content);
             row.SetListenerButton({this, &AlbumContentsListView::OnClickContents});
         }});
    _categoryImage->SetColor(Colors::Clear);
}

// Walks the open part of the tree from top to bottom, which is the order of the list. The root is
// no row itself, and without one the result is empty.
std::vector<Shared<AlbumContent>> AlbumContentsListView::Rows() const {
    std::vector<Shared<AlbumContent>> rows;
    std::function<void(const AlbumContent&)> walk = [&](const AlbumContent& node) {
        for (const auto& child : node.Children()) {
            rows.push_back(child);
            if (child->IsOpen()) walk(*child);
        }
    };
    if (_root) walk(*_root);
    return rows;
}

// Compares addresses, because callers have a plain reference and not the shared handle. The empty
// item is there just to fill the parameter; the comparison ignores it. The result is negative for
// a content that is not listed.
int AlbumContentsListView::IndexOf(const AlbumContent& content) const {
    return _contentsScrollManager->GetObjectIndex(
        ScrollItem(Shared<AlbumContent>()), [&](const ScrollItem&, const ScrollItem& item) {
            return item.As<Shared<AlbumContent>>().Pointer().get() == &content;
        });
}

// Inserts the children right below their parent: for a parent at 4 they start at 5. The root has
// no row, so its children go to the end.
void AlbumContentsListView::AddChild(AlbumContent& parent) {
    const int index = IndexOf(parent);
    int at = index < 0 ? _contentsScrollManager->ObjectNum() : index + 1;
    for (const auto& child : parent.Children()) _contentsScrollManager->InsertObject(at++, child, false);
    CallContentsUpdateCallbackAll();
    // The refresh above still sees the parent closed; the callers refresh again, and that draws it
    // as open.
    parent.SetOpen(true);
}

// Takes out everything below the parent and closes it. It goes down first, so that a child's own
// rows leave before the child does.
void AlbumContentsListView::RemoveChild(AlbumContent& parent) {
    for (const auto& child : parent.Children()) {
        RemoveChild(*child);
        const int index = IndexOf(*child);
        // Children of a closed group have no row, and are passed over by the check.
        if (index >= 0) _contentsScrollManager->RemoveObjectAt(index);
    }
    // The items below a deepest group were made when it opened, and go when it closes; placeholders too.
    if (parent.HasEntries() || (!parent.Children().empty() && parent.Children().front()->Type() == ContentType::None))
        parent.ClearChild();
    parent.SetOpen(false);
}

// Keeps a single branch open. It climbs from the content to the root and closes the open siblings
// at each level, so opening a group also closes one that was open beside its parent.
void AlbumContentsListView::RemoveChildIgnore(AlbumContent& content) {
    for (AlbumContent* node = &content; node->Parent(); node = node->Parent())
        for (const auto& sibling : node->Parent()->Children())
            if (sibling.Pointer().get() != node && sibling->IsOpen()) RemoveChild(*sibling);
}

// Closes the groups below the content, then the content itself unless it is the root. Closing may
// clear a node's children, so it has to wait until the loop over them is done.
void AlbumContentsListView::InitContentsParam(AlbumContent* content) {
    if (!content) return;
    for (const auto& child : content->Children()) InitContentsParam(child.Pointer().get());
    if (content->Parent()) CloseContent(content);
}

void AlbumContentsListView::CloseContent(AlbumContent* target) {
    if (target && target->IsOpen()) RemoveChild(*target);
}

// Shows another tree from the top, or the empty notice when there is none.
void AlbumContentsListView::CreateContents(int charaId, Shared<AlbumContent> root) {
    _charaId = charaId;
    _root = root;
    // Points into the tree that was shown before, so it must not outlive the change.
    _lastContent = nullptr;
    _contentsScrollManager->ClearObject();
    Show(_contentsNoneObject, !root);
    _contentsScrollManager->SetActive(static_cast<bool>(root));
    if (root) {
        AddChild(*root);
        // Groups may still be marked open from the last time this tree was shown. Their children
        // have no rows in the fresh list, so this just resets the marks and drops the made items.
        InitContentsParam(root.Pointer().get());
    }
    const auto sprite = _scene->LoadCharaIcon(charaId);
    _categoryImage->SetSprite(sprite);
    _categoryImage->SetColor(sprite ? Colors::White : Colors::Clear);
    _contentsScrollManager->SetScrollPos(0);
    _contentsScrollManager->StartScroll();
    CallContentsUpdateCallbackAll();
}

void AlbumContentsListView::OnUpdate() {
    // An id of -1 means there is no category to fetch an icon for.
    if (_charaId == -1 || !_scene || _categoryImage->GetSprite()) return;
    if (const auto sprite = _scene->LoadCharaIcon(_charaId)) {
        _categoryImage->SetSprite(sprite);
        _categoryImage->SetColor(Colors::White);
    }
}

void AlbumContentsListView::ScrollTo(const AlbumContent& content) {
    const int index = IndexOf(content);
    if (index >= 0) _contentsScrollManager->SetScrollPosFromIndex(index);
}

// Makes the rows of a deepest group from its entries for the current tab, then opens it. An empty
// group gets one placeholder, so opening it still shows something.
void AlbumContentsListView::UpdateDeepestContents(AlbumContent& group) {
    const auto item = [&](ContentType type, std::string name) {
        auto made = MakeShared<AlbumContent>(type, group.CharaId(), std::move(name));
        // The parent link and depth set the indent and let RemoveChildIgnore climb from the new
        // item.
        made->SetParentDepth(&group, group.Depth() + 1);
        group.AddChild(made);
        return made;
    };
    if (_scene->IsScenarioMode()) {
        if (group.MasterScenarioList().empty()) item(ContentType::None, "シナリオがありません");
        for (const auto& record : group.MasterScenarioList())
            item(ContentType::Scenario, record->title)->SetTypeParam(record->scenario_id);
    } else if (_scene->IsCGMode()) {
        if (group.CGList().empty()) {
            item(ContentType::None, "CGがありません");
        } else {
            // The stills share one row, which DrawGrid lays out as thumbnails.
            auto grid = item(ContentType::CG, "");
            for (const int id : group.CGList()) grid->AddCg(id);
        }
    } else {
        if (group.VoiceList().empty()) item(ContentType::None, "ボイスがありません");
        for (const int voiceId : group.VoiceList()) {
            // A voice missing from the master data still gets a row, with no text.
            const auto voice = Master::MasterDataManager::Instance()->MasterVoice()->TryFind(voiceId);
            item(ContentType::Voice, voice ? voice->description : "")->SetTypeParam(voiceId);
        }
    }
    // Done before the insertion, so that AddChild looks up the group's row after the others have
    // moved. The group itself is not closed by it.
    RemoveChildIgnore(group);
    AddChild(group);
}

// A content with children opens or closes. One without acts by its type, and a closed deepest
// group is among these, because its children do not exist until it opens; once open it has them,
// and the next tap closes it.
void AlbumContentsListView::Tap(AlbumContent& content) {
    if (!content.Children().empty()) {
        if (content.IsOpen()) {
            RemoveChild(content);
        } else {
            RemoveChildIgnore(content);
            AddChild(content);
            // Closing other groups may have moved the row, so it is brought back into view.
            ScrollTo(content);
        }
        CallContentsUpdateCallbackAll();
        _lastContent = &content;
        return;
    }
    switch (content.Type()) {
        // A placeholder does nothing and is not remembered as the last content.
        case ContentType::None: return;
        case ContentType::Scenario: _scene->PlayScenario(content.CharaId(), content.GetTypeParam<int>()); break;
        case ContentType::Voice: _scene->PlayVoice(content.GetTypeParam<int>()); break;
        case ContentType::Content:
            UpdateDeepestContents(content);
            ScrollTo(content);
            CallContentsUpdateCallbackAll();
            break;
        // The thumbnails in the grid take their own clicks.
        case ContentType::CG: break;
    }
    _lastContent = &content;
}

void AlbumContentsListView::OnClickContents(Shared<AlbumContent> content) {
    // Tap may scroll the list by itself, which should add no scroll sound to the click's own.
    _contentsScrollManager->SetScrollPlaySEFlag(false);
    Tap(*content);
    _contentsScrollManager->SetScrollPlaySEFlag(true);
}

// Opens the closed nodes on the way to the target by tapping them, then scrolls to it. The
// genealogy must consist of groups, since a tap on a scenario or voice would play it. The root is
// passed over, as it has no row, and a null target is ignored.
void AlbumContentsListView::OpenContents(AlbumContent* target) {
    if (!target) return;
    for (AlbumContent* node : target->GetGenealogy())
        if (node->Parent() && !node->IsOpen()) Tap(*node);
    ScrollTo(*target);
    CallContentsUpdateCallbackAll();
}

// Makes the rows of the last opened deepest group afresh. Closing it clears its items, so the tap
// finds no children and builds them again from the entries.
void AlbumContentsListView::ReLoadLastContent() {
    if (!_lastContent || !_lastContent->IsOpen() || !_lastContent->HasEntries()) return;
    RemoveChild(*_lastContent);
    Tap(*_lastContent);
}

void AlbumContentsListView::SetCategoryName(std::string text) { _categoryText->SetText(std::move(text)); }

void AlbumContentsListView::SetNewScenarioNum(int num) {
    // A count below one hides the badge and leaves its text as it was.
    Show(_newScenarioNumObject, num >= 1);
    if (num >= 1) _newScenarioNumText->SetText(fmt::format("{0}", num));
}

void AlbumContentsListView::CallContentsUpdateCallbackAll() { _contentsScrollManager->CallUpdateCallbackAll(); }

}  // namespace Orvane::View::Album
