/*
 * Runs the history window and fills its rows. Initialize prepares the scroll list and has to come
 * before Open, which shows the window and starts a routine. The routine fetches the history if it
 * is not all loaded, rebuilds the list in order and then reveals the contents. The scroll list
 * calls back with a row and an entry whenever the row has to show that entry.
 */
#include "ui/post/post_receive_log_list_view.h"

#include "core/audio/sounds.h"
#include "core/objects/object_pictures.h"
#include "domain/common/sources.h"
#include "domain/reward/post.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Post {
namespace {

using History = Shared<Domain::PostHistory>;

constexpr int PoolSize = 12, AllowanceLines = 1;

}  // namespace

void PostReceiveLogView::SetReceiveLogData(History postHistory) {
    // The parameter is empty after the move, so everything below reads the member.
    _postHistory = std::move(postHistory);
    const Domain::RewardObject object(_postHistory->ObjectType(), _postHistory->ObjectId(), _postHistory->ObjectNum());
    _nameText->SetText(object.GetObjectNameText(_postHistory->IsPaySStarBuy()));
    _messageText->SetText(_postHistory->Message());
    _receiveTimeText->SetText(
        Halvery::DateTimeOffset::FromUnixTime(_postHistory->ReceiveTime()).ToString("yyyy/MM/dd HH:mm"));
    Core::Pictures::ShowReward(_icon, object);
}

void PostReceiveLogListView::Initialize() {
    // The list is set up once, but a repeated call still hides the window.
    if (!_postReceiveScrollManager->IsInitialize()) {
        _postReceiveScrollManager->Initialize(PoolSize, AllowanceLines);
        _postReceiveScrollManager->SetUpdateCallback<PostReceiveLogView, History>(
            {this, [](PostReceiveLogView& row, const History& history) { row.SetReceiveLogData(history); }});
        _postNoneObject->SetActive(true);
    }
    SetActive(false);
}

void PostReceiveLogListView::Open() {
    GetNode().SetAsLastSibling();
    SetActive(true);
    // Hidden until the routine has rebuilt the list, so rows from the last opening do not show
    // during the request.
    _contentsObject->SetActive(false);
    StartRoutine(CoroutineRequestPostHistoryAPI());
}

void PostReceiveLogListView::OnClickClose() {
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
}

Routine PostReceiveLogListView::CoroutineRequestPostHistoryAPI() {
    const auto histories = Domain::Store().PostHistoryList();
    if (!histories->AllLoaded()) co_await histories->CoroutinePostHistoryAPI();
    SortReceiveLog();
    _postReceiveScrollManager->SetScrollPos(0);
    _postReceiveScrollManager->StartScroll();
    _contentsObject->SetActive(true);
}

void PostReceiveLogListView::SortReceiveLog() {
    // Each opening adds every entry again, so without this the list would hold duplicates.
    _postReceiveScrollManager->ClearObject();
    auto histories = Domain::Store().PostHistoryList()->GetPostHistories();
    // The negated time puts the latest first, and equal times go by the lower id: (time 200, id
    // 7), (100, 3), (200, 5) become ids 5, 7, 3.
    std::ranges::sort(histories, {},
                      [](const History& entry) { return std::pair(-entry->ReceiveTime(), entry->HistoryId()); });
    for (const History& history : histories) AddReveiceLog(history);
}

void PostReceiveLogListView::AddReveiceLog(const History& postHistory) {
    _postReceiveScrollManager->AddObject(postHistory, true);
    _postNoneObject->SetActive(false);
}

}  // namespace Orvane::View::Post
