/*
 * Loads the player's posts, lists them, and receives them one at a time or all together. A tap
 * opens the confirm window, its answer starts a request, and ReceivePost applies the reply to the
 * store, the list and the dictionary before showing its windows one after another. The list is
 * rebuilt from the store, while _postDictionary keeps posts by number, so that one already removed
 * from the store can still be found and taken off the list. InitView has to come before the first
 * AddPost, as it sets up the scroll manager and the row callback.
 */
#include "features/rewards/present/post_scene.h"

#include "api/rewards.h"
#include "assets/pictures.h"
#include "config/define_audio.h"
#include "core/audio/sounds.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/chara/voice.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/room/room_item.h"
#include "domain/story/scenario.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/frame/screen_frame.h"
#include "ui/objects/object_detail.h"
#include "ui/post/post_receive_log_list_view.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Post {
namespace {

using Domain::Store;

constexpr int PoolRows = 7, AllowanceLines = 2;

// Shared by the rows and by GetReceivePostNum, so the covers and the receive-all button follow the
// same test.
bool IsOverCap(const Domain::Post& post) { return post.RewardObject().IsUpperLimit(post.ObjectNum()); }

}  // namespace

void PostDetailView::SetObject(PostRef post, Callback<View::ObjectDetail&> callback) {
    _post = std::move(post);
    _objectDetail->SetObject(_post->ObjectType(), _post->ObjectId(), _post->ObjectNum(),
                             _post->IsRetentionLimit() != 0);
    // The post travels with the detail, and OnClickObjectDetail takes it back with
    // GetParamObject<PostRef>. The type stored and the type asked for must stay the same.
    _objectDetail->SetParamObject(_post);
    _objectDetail->InitListenerButton();
    _objectDetail->AddListenerButton(std::move(callback));
    SetReceive();
}

// Both switches are set on each call, not just for a post over its cap: a row that showed such a
// post before would otherwise keep its cover and its dead button.
void PostDetailView::SetReceive() {
    const bool isOverCap = IsOverCap(*_post);
    _objectDetail->Button().SetInteractable(!isOverCap);
    _noReceiveObject->SetActive(isOverCap);
}

// A nonzero IsRetentionLimit selects the staff label in place of a date. Otherwise LimitTime is
// read as Unix time and shown as the deadline. SetObject must have set the post first.
void PostDetailView::UpdatePostText() {
    const bool isStaff = _post->IsRetentionLimit() != 0;
    const std::string limit =
        isStaff ? "運営から"
                : Halvery::DateTimeOffset::FromUnixTime(_post->LimitTime()).ToString("yyyy/MM/dd HH:mm") + "まで";
    _objectDetail->SetText(_post->Message(),
                           fmt::format("<color={}>{}</color>", isStaff ? "#FFDC00" : "#FFC600", limit));
}

// The ObjectSprite instance created here is destroyed in PostScene::OnSceneEnd, so the two calls
// belong together. The empty notice starts visible and is hidden by the first AddPost.
void PostListView::InitView(Ref<Scene::PostScene> root) {
    Core::ObjectSprite::CreateInstance()->Initialize(Ref<Component>(this));
    _root = std::move(root);
    _postNoneObject->SetActive(true);
    _postScrollManager->Initialize(PoolRows, AllowanceLines);
    _postScrollManager->SetUpdateCallback<PostDetailView, PostRef>({this, &PostListView::FillRow});
}

// Called by the scroll manager to fill a row. SetObject goes first because UpdatePostText reads
// the post it stores. The picture load is not awaited, so the text does not depend on it.
void PostListView::FillRow(PostDetailView& row, const PostRef& post) {
    row.SetObject(post, {this, &PostListView::OnClickObjectDetail});
    row.UpdatePostText();
    row.ObjectDetail().LoadAssetCoroutine(row, false);
}

void PostListView::AddPost(PostRef post) {
    _postScrollManager->AddObject(std::move(post), false);
    _postNoneObject->SetActive(false);
}

// Rebuilds the whole list from the store instead of reordering what is listed, so posts removed
// from or added to the store are taken into account too. The notice is switched on before the
// loop, which leaves it showing if there are no posts.
void PostListView::Sort() {
    _postScrollManager->ClearObject();
    _postNoneObject->SetActive(true);
    auto posts = Store().PostList()->GetPosts();
    // The pair compares the deadline, then the number: posts (200, 7), (200, 3) and (100, 9) come
    // out as 9, 3, 7.
    std::ranges::stable_sort(posts, {}, [](const PostRef& post) { return std::pair(post->LimitTime(), post->No()); });
    for (PostRef& post : posts) AddPost(std::move(post));
}

void PostListView::UpdateViewAll() { _postScrollManager->CallUpdateCallbackAll(); }

// Finds the post through the scene's dictionary, so its entry must still be there when this runs.
// An unknown number returns at once, without a refresh even if update is true.
void PostListView::DeletePost(int no, bool update) {
    const auto listed = _root->PostDictionary().find(no);
    if (listed == _root->PostDictionary().end()) return;
    // Compares numbers rather than pointers, so a listed post matches even if the dictionary holds
    // another object for it.
    const int index = _postScrollManager->GetObjectIndex(listed->second, [](const ScrollItem& a, const ScrollItem& b) {
        return a.As<PostRef>()->No() == b.As<PostRef>()->No();
    });
    if (index >= 0) _postScrollManager->RemoveObjectAt(index);
    if (update) UpdateViewAll();
    _postNoneObject->SetActive(GetPostNum() == 0);
}

// Refreshes the rows once after the last removal instead of once for each number.
void PostListView::DeletePosts(const std::vector<int>& nos) {
    for (const int no : nos) DeletePost(no, false);
    UpdateViewAll();
}

int PostListView::GetPostNum() const { return _postScrollManager->ObjectNum(); }

int PostListView::GetPostAddNum() const {
    return static_cast<int>(std::ranges::count_if(Store().PostList()->GetPosts(),
                                                  [](const PostRef& post) { return post->IsRetentionLimit() == 1; }));
}

int PostListView::GetReceivePostNum() const {
    return static_cast<int>(
        std::ranges::count_if(Store().PostList()->GetPosts(), [](const PostRef& post) { return !IsOverCap(*post); }));
}

void PostListView::OnClickObjectDetail(View::ObjectDetail& objectDetail) {
    _root->ShowConfirmReceiveWindow(objectDetail.GetParamObject<PostRef>());
}

}  // namespace Orvane::View::Post

namespace Orvane::Scene {
namespace {

using Domain::Store;

// The placeholders are numbered because the cap, {1}, appears twice but is passed once.
constexpr const char* FooterText =
    "ゲーム内で獲得したアイテムやSスターなどが一時的に保管されています。保管期限は{0}日で、期限を過ぎたアイテムは削除"
    "されます。また保管数の上限は最大{1}で、{1}を超えると期限内であっても獲得日時の古いものから削除されます。";

}  // namespace

// The posts are awaited before the list is set up, since CreatePostList reads them from the store.
// The receive-all handler and the windows are also prepared before Reveal.
Routine PostScene::Start() {
    co_await Open();
    _frame->Footer()->SetInfoText(
        fmt::format(fmt::runtime(FooterText), Domain::Post::POST_EXPIRED_DAY, Domain::Post::POST_MAX));

    co_await Store().PostList()->CoroutinePostLoadAPI();
    for (const auto& post : Store().PostList()->GetPosts()) _postDictionary[post->No()] = post;
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Classroom);

    _receiveAllButton->OnClick().Add({this, &PostScene::OnClickReceiveAllButton});
    _postListView->InitView(this);
    CreatePostList();
    _postReceiveLogListView->Initialize();
    _confirmPopUpWindow->Initialize();
    _noReceivePopUpWindow->Initialize();
    _resultGetObjectPopUpWindow->Init();

    co_await Reveal();
}

void PostScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    Core::ObjectSprite::DestroyInstance();
}

void PostScene::OnClickBackButton() {
    PlaySE(DefineSE::CANCEL);
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void PostScene::OnClickReceiveAllButton() {
    PlaySE(DefineSE::CONFIRM);
    ShowConfirmReceiveAllWindow();
}

void PostScene::OnClickReceiveLogButton() {
    PlaySE(DefineSE::CONFIRM);
    _postReceiveLogListView->Open();
}

// Needs InitView to have run. UpdatePostList ends by sorting, which clears these rows and adds
// them again, so the order of this loop does not decide what the player sees.
void PostScene::CreatePostList() {
    for (const auto& post : Store().PostList()->GetPosts()) {
        _postListView->AddPost(post);
        _postDictionary[post->No()] = post;
    }
    _postListView->PostScrollManager().SetScrollPos(0);
    _postListView->PostScrollManager().StartScroll();
    UpdatePostList();
}

// Sorting comes first because GetPostNum counts the listed rows. The count includes posts over
// their caps, but the button does not: with 12 posts all over their caps, the text starts with 12
// and the button is hidden.
void PostScene::UpdatePostList() {
    _postListView->Sort();
    _postListView->UpdateViewAll();
    _receiveAllButton->SetActive(_postListView->GetReceivePostNum() > 0);
    _numText->SetText(fmt::format("{0} / {1}", _postListView->GetPostNum(), Domain::Post::POST_MAX));
    const int added = _postListView->GetPostAddNum();
    _numAddText->SetActive(added >= 1);
    _numAddText->SetText(fmt::format("+{0}", added));
}

// The window is shared with the receive-all question, so both openings set every label and
// callback again; anything left out would remain from the other question.
void PostScene::ShowConfirmReceiveWindow(const Shared<Domain::Post>& post) {
    View::PopUpWindow& dialog = *_confirmPopUpWindow;
    dialog.SetButtonOne(false);
    dialog.SetWindowText(fmt::format(
        "{0}を\n受け取りますか？",
        Domain::RewardObject::getObjectNameText(post->ObjectType(), post->ObjectId(), post->ObjectNum(), -1)));
    dialog.SetTrueButtonText("受け取る");
    dialog.SetFalseButtonText("やめる");
    // The callback keeps the number, not the parameter, which is a reference and may no longer be
    // valid when the button is pressed.
    const int no = post->No();
    // The window stays open while a request runs, so _isWaiting keeps a second press from sending
    // another one. The cancel button is held back in the same way.
    dialog.SetTrueOnClickCallback({this, [this, no] {
                                       if (!_isWaiting) StartRoutine(CoroutineRequestPostReceiveAPI(no));
                                   }});
    dialog.SetFalseOnClickCallback({this, [this] {
                                        if (!_isWaiting) _confirmPopUpWindow->UpdatePopUp(false);
                                    }});
    dialog.UpdatePopUp(true);
}

void PostScene::ShowConfirmReceiveAllWindow() {
    View::PopUpWindow& dialog = *_confirmPopUpWindow;
    dialog.SetButtonOne(false);
    dialog.SetWindowText("まとめて受け取りますか？");
    dialog.SetTrueButtonText("受け取る");
    dialog.SetFalseButtonText("やめる");
    dialog.SetTrueOnClickCallback({this, [this] {
                                       if (!_isWaiting) StartRoutine(CoroutineRequestPostReceiveAllAPI());
                                   }});
    dialog.SetFalseOnClickCallback({this, [this] {
                                        if (!_isWaiting) _confirmPopUpWindow->UpdatePopUp(false);
                                    }});
    dialog.UpdatePopUp(true);
}

// _isWaiting covers the request only. ReceivePost is started as a routine of its own and not
// awaited, so this one ends without waiting for the player to close the result windows.
Routine PostScene::CoroutineRequestPostReceiveAPI(int no) {
    _isWaiting = true;
    const auto reply =
        co_await WebAPI::Send<WebAPI::PostReceiveAPI>({.no = no}, [](const WebAPI::PostReceiveAPIResponse& reply) {
            for (const auto& history : reply.addPostHistoryResponses)
                Store().PostHistoryList()->UpdatePostHistory(history);
        });
    StartRoutine(ReceivePost(reply));
    _isWaiting = false;
}

Routine PostScene::CoroutineRequestPostReceiveAllAPI() {
    _isWaiting = true;
    const auto reply =
        co_await WebAPI::Send<WebAPI::PostReceiveAllAPI>({}, [](const WebAPI::PostReceiveAllAPIResponse& reply) {
            for (const auto& history : reply.addPostHistoryResponses)
                Store().PostHistoryList()->UpdatePostHistory(history);
        });
    // The reply goes through the same ReceivePost as a single receipt, so both ways update the
    // store and show results alike.
    StartRoutine(ReceivePost(reply));
    _isWaiting = false;
}

// The reply is taken by value because this routine suspends while windows are open, after the
// routine that started it may have ended. A reference to that routine's local reply could dangle.
Routine PostScene::ReceivePost(WebAPI::PostReceiveAPIResponse reply) {
    _resultGetObjectPopUpWindow->ClearnUp();
    std::vector<int> received;
    for (const int no : reply.receivedNos) {
        // A number that this screen never listed has nothing to show or to take away.
        const auto listed = _postDictionary.find(no);
        if (listed == _postDictionary.end()) continue;
        const auto& post = listed->second;
        // Added while the store still has the holdings from before this receipt; the updates come
        // after the loop.
        _resultGetObjectPopUpWindow->Add(post->ObjectType(), post->ObjectId(), post->ObjectNum());
        // Removes the post from the store only. The dictionary entry stays until DeletePosts has
        // used it, and the reference to it stays valid through this loop.
        Store().PostList()->RemovePost(no);
        received.push_back(no);
    }

    Domain::GlobalData& data = Store();
    data.ItemList()->UpdateItems(reply.itemResponses);
    data.CostumeList()->UpdateCostumes(reply.costumeResponses);
    data.SkillList()->UpdateSkills(reply.skillResponses);
    // The S-star record is applied only if it is flagged and present, as it is dereferenced. For
    // MP and exchange points, -1 means no change, so 0 is still a real new value.
    if (reply.updateSStar != 0 && reply.sstarResponse) data.UpdateSStar(*reply.sstarResponse);
    if (reply.userMP != -1) data.User()->SetMP(reply.userMP);
    data.RecoveryItemList()->UpdateItems(reply.recoveryItemResponses);
    data.KeyItemList()->UpdateItems(reply.keyItemResponses);
    if (reply.updateExchangePoint != -1) data.UpdateExchangePoint(reply.updateExchangePoint);
    data.RoomItemList()->UpdateRoomItems(reply.roomItemResponses);
    data.OrvaneMapCharaList()->UpdateOrvaneMapCharas(reply.orvaneMapCharas);
    data.OrvaneMapCostumeList()->UpdateOrvaneMapCostumes(reply.orvaneMapCostumes);
    data.ScenarioList()->UpdateScenarios(reply.scenarios);
    data.VoiceList()->UpdateVoiceIds(reply.voiceIds);

    // The list goes first: DeletePost looks each number up in the dictionary, and erasing earlier
    // would make it return without removing the row.
    _postListView->DeletePosts(received);
    for (const int no : received) _postDictionary.erase(no);
    // Posts that came with the reply go into the store, and a copy parsed here supplies the
    // number. The dictionary takes the store's own object, or nothing if the store does not hold
    // that number. UpdatePostList then brings them into the list.
    for (const std::string& text : reply.addPostResponses) {
        data.PostList()->UpdatePost(text);
        const auto post = MakeShared<Domain::Post>(text);
        if (const auto held = data.PostList()->GetPost(post->No())) _postDictionary[post->No()] = held;
    }
    UpdatePostList();
    _frame->RefreshGauges();
    _confirmPopUpWindow->UpdatePopUp(false);

    // Skipped if nothing was added, as when every post was refused. Each wait here holds back the
    // next window, so they appear in turn.
    if (_resultGetObjectPopUpWindow->IsAddedObject()) {
        _resultGetObjectPopUpWindow->SetData(*this, "以下のものを受け取りました");
        _resultGetObjectPopUpWindow->UpdatePopUp(true);
        PlaySE(DefineSE::GET_POST);
        co_await While([this] { return _resultGetObjectPopUpWindow->IsShown(); });
    }

    if (!reply.notReceivedNos.empty()) {
        View::PopUpWindow& notice = *_noReceivePopUpWindow;
        notice.SetButtonOne(true);
        notice.SetWindowText("受け取れなかったものがありました");
        notice.SetCloseButtonText("閉じる");
        notice.SetCloseOnClickCallback({this, &PostScene::CloseNoReceive});
        _isNoReceiveShown = true;
        notice.UpdatePopUp(true);
        // Waits for both the close callback and the end of the window's display, so the next
        // window does not open over this one.
        co_await While([this] { return _isNoReceiveShown || _noReceivePopUpWindow->IsShown(); });
    }

    // Must come before the test, since this call sets the flag that the test reads.
    SetOrvaneMapNotice(reply.orvaneMapCharas, reply.orvaneMapCostumes);
    if (_isOrvaneMapAutoOpen) {
        _orvaneMapAutoOpenPopUpWindow->Show();
        co_await While([this] { return _orvaneMapAutoOpenPopUpWindow->IsShow(); });
    }
}

// Clears the flag that ReceivePost waits on; closing the window without it would leave that
// routine waiting.
void PostScene::CloseNoReceive() {
    _isNoReceiveShown = false;
    _noReceivePopUpWindow->UpdatePopUp(false);
}

// Build creates no such window. FillOpened receives the reference and the canvas, and only its
// true answer lets ReceivePost use the window.
void PostScene::SetOrvaneMapNotice(const std::vector<WebAPI::OrvaneMapCharaResponse>& charaResponses,
                                   const std::vector<WebAPI::OrvaneMapCostumeResponse>& costumeResponses) {
    _isOrvaneMapAutoOpen = View::OrvaneMapAutoOpenPopUpWindow::FillOpened(_orvaneMapAutoOpenPopUpWindow, *_canvas,
                                                                          charaResponses, costumeResponses);
}

}  // namespace Orvane::Scene
