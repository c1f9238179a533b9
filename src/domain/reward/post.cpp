/*
 * Keeps the present box in step with the server and fetches the history of receipts. Each
 * coroutine sends a request along with a callback that merges the reply into the list. The
 * callback holds a shared pointer to its list, which keeps the list alive until then and requires
 * that a shared pointer already owns it.
 */
#include "domain/reward/post.h"

#include "api/rewards.h"
#include "domain/common/rules.h"

namespace Orvane::Domain {

std::string Post::Message() const { return ReplaceAll(_response.message, "\\n", "\n"); }

PostList::PostList(const std::vector<std::string>& responses) : ModelList(WebAPI::ReadCompactList<Record>(responses)) {
    Recount();
}

void PostList::UpdatePost(std::string_view response) {
    const auto record = WebAPI::ReadCompact<Record>(response);
    if (!record || Refresh(*record)) return;
    Append(*record);
    Recount();
}

void PostList::UpdatePosts(const std::vector<std::string>& responses) {
    for (const std::string& response : responses) UpdatePost(response);
}

void PostList::RemovePost(int postNo) {
    // Without this test, an unknown number would still recount and so overwrite a value from
    // SetNewCount.
    if (!GetPost(postNo)) return;
    Remove(postNo);
    Recount();
}

Routine PostList::CoroutinePostLoadAPI() {
    const auto apply = [self = shared_from_this()](const WebAPI::PostLoadAPIResponse& reply) {
        // Deletions go first, so a number that is in both parts of the reply ends up listed.
        for (const int postNo : reply.deletedPostNos) self->RemovePost(postNo);
        self->UpdatePosts(reply.postResponses);
    };
    co_await WebAPI::Send<WebAPI::PostLoadAPI>({.exclusionPostNos = JoinIds(_models, &Post::No)}, apply);
}

Routine PostHistoryList::CoroutinePostHistoryAPI() {
    const auto apply = [self = shared_from_this()](const WebAPI::PostHistoryAPIResponse& reply) {
        for (const Record& response : reply.postHistoryResponses) self->UpdatePostHistory(response);
        // Set after the merge, so the history does not count as complete before its entries are
        // in.
        self->SetAllLoaded(true);
    };
    co_await WebAPI::Send<WebAPI::PostHistoryAPI>({}, apply);
}

void PostHistoryList::UpdatePostHistory(const Record& response) { Merge(response); }
void PostHistoryList::UpdatePostHistory(Shared<PostHistory> newPostHistory) { Supersede(std::move(newPostHistory)); }
void PostHistoryList::RemovePostHistory(int historyId) { Remove(historyId); }

}  // namespace Orvane::Domain
