// The present box: what waits for the player, received one at a time after a question or all at once, with the
// holdings before and after, a notice for what stayed behind, and the history of what was received.
#pragma once

#include "api/records/rewards.h"
#include "domain/reward/post.h"
#include "features/rewards/reward_scene_base.h"
#include "foundation/view_component.h"

namespace Orvane::View {
class ObjectDetail;
class OrvaneMapAutoOpenPopUpWindow;
class PopUpWindow;
class ResultGetObjectPopUpWindowView;
class ScreenFrame;
class ScrollManager;
namespace Post {
class PostReceiveLogListView;
}
}  // namespace Orvane::View

namespace Orvane::Scene {
class PostScene;
}

namespace Orvane::View::Post {

using PostRef = Shared<Domain::Post>;

// One present of the list.
class PostDetailView : public ViewComponent {
public:
    void Build(Node& root);
    void SetObject(PostRef post, Callback<ObjectDetail&> callback);
    // Whether the present fits beneath its cap.
    void SetReceive();
    void UpdatePostText();
    View::ObjectDetail& ObjectDetail() const { return *_objectDetail; }
    const PostRef& Post() const { return _post; }

private:
    Ref<Node> _noReceiveObject;
    Ref<View::ObjectDetail> _objectDetail;
    Ref<Text> _messageText, _receiveLimitText;
    PostRef _post;
};

class PostListView : public ViewComponent {
public:
    void Build(Node& root);
    void InitView(Ref<Scene::PostScene> root);
    void AddPost(PostRef post);
    // The deadline soonest first, and for equal deadlines the lower number.
    void Sort();
    void UpdateViewAll();
    void DeletePost(int no, bool update);
    void DeletePosts(const std::vector<int>& nos);
    int GetPostNum() const;
    // Those shown without a deadline.
    int GetPostAddNum() const;
    // Those that fit beneath their caps.
    int GetReceivePostNum() const;
    ScrollManager& PostScrollManager() const { return *_postScrollManager; }

private:
    void OnClickObjectDetail(View::ObjectDetail& objectDetail);
    void FillRow(PostDetailView& row, const PostRef& post);

    Ref<ScrollManager> _postScrollManager;
    Ref<Node> _postNoneObject;
    Ref<Scene::PostScene> _root;
};

}  // namespace Orvane::View::Post

namespace Orvane::Scene {

class PostScene : public RewardSceneBase {
public:
    void Build(Node& root);
    void OnSceneEnd() override;
    void OnClickBackButton();
    void OnClickReceiveAllButton();
    void OnClickReceiveLogButton();

    void ShowConfirmReceiveWindow(const Shared<Domain::Post>& post);
    void ShowConfirmReceiveAllWindow();
    void CreatePostList();
    void UpdatePostList();

    // Applies a reply to either receipt, and shows what it brought.
    Routine ReceivePost(WebAPI::PostReceiveAPIResponse reply);
    // The scene's own index, by number, of what it lists.
    const std::map<int, Shared<Domain::Post>>& PostDictionary() const { return _postDictionary; }

private:
    Routine Start() override;
    Routine CoroutineRequestPostReceiveAPI(int no);
    Routine CoroutineRequestPostReceiveAllAPI();
    void SetOrvaneMapNotice(const std::vector<WebAPI::OrvaneMapCharaResponse>& charaResponses,
                            const std::vector<WebAPI::OrvaneMapCostumeResponse>& costumeResponses);
    void CloseNoReceive();

    Ref<Node> _canvas;
    Ref<Image> _bgImage;
    Ref<Button> _receiveAllButton;
    Ref<Text> _numText, _numAddText;
    Ref<View::Post::PostListView> _postListView;
    Ref<View::Post::PostReceiveLogListView> _postReceiveLogListView;
    Ref<View::PopUpWindow> _confirmPopUpWindow, _noReceivePopUpWindow;
    Ref<View::ResultGetObjectPopUpWindowView> _resultGetObjectPopUpWindow;
    Ref<View::OrvaneMapAutoOpenPopUpWindow> _orvaneMapAutoOpenPopUpWindow;
    std::map<int, Shared<Domain::Post>> _postDictionary;
    bool _isOrvaneMapAutoOpen = false, _isWaiting = false, _isNoReceiveShown = false;
};

}  // namespace Orvane::Scene
