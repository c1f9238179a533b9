// The present box: what waits in it, receiving it, and what has been received.
#include "base/strings.h"
#include "server/rule_book.h"
#include "server/shared/bond_maps.h"
#include "server/shared/changes.h"

namespace Orvane::Server {
namespace {

PostLoadAPIResponse Load(Context& context, const PostLoadAPIRequest& request) {
    std::set<int> held;
    for (const std::string& part : Split(request.exclusionPostNos, ','))
        if (const auto no = TryParseInt(Trim(part))) held.insert(*no);

    PostLoadAPIResponse reply;
    const std::vector<PostResponse> waiting = WaitingPosts(context);
    for (const PostResponse& post : waiting)
        if (!held.erase(post.no)) reply.postResponses.push_back(post.ToStrResponse());
    // What is left was received elsewhere, or has expired.
    reply.deletedPostNos.assign(held.begin(), held.end());
    return reply;
}

// A present that would pass a cap stays in the box. Gives whether it was received.
bool TryReceive(Context& context, const PostResponse& post, PostReceiveAPIResponse& reply) {
    if (!Grant(context, Reward::Of(post)).isGranted) {
        reply.notReceivedNos.push_back(post.no);
        return false;
    }
    context.account.posts.erase(post.no);
    reply.receivedNos.push_back(post.no);
    reply.addPostHistoryResponses.push_back(RecordReceipt(context, post));
    return true;
}

PostReceiveAPIResponse ReceiveOne(Context& context, const PostReceiveAPIRequest& request) {
    const std::vector<PostResponse> waiting = WaitingPosts(context);
    const auto post = std::ranges::find(waiting, request.no, &PostResponse::no);
    PostReceiveAPIResponse reply;
    // Received on another device, or expired since the list was loaded: the screen says it could not be received.
    if (post == waiting.end()) {
        reply.notReceivedNos.push_back(request.no);
        FillChanges(context, reply);
        return reply;
    }
    TryReceive(context, *post, reply);
    // A costume received may open the free squares of its map.
    OpenFreeSquares<PostReceiveAPIResponse>(context);
    FillChanges(context, reply);
    return reply;
}

PostReceiveAllAPIResponse ReceiveAll(Context& context, const PostReceiveAllAPIRequest&) {
    PostReceiveAllAPIResponse reply;
    for (const PostResponse& post : WaitingPosts(context)) TryReceive(context, post, reply);
    OpenFreeSquares<PostReceiveAllAPIResponse>(context);
    FillChanges(context, reply);
    return reply;
}

PostHistoryAPIResponse ListReceipts(Context& context, const PostHistoryAPIRequest&) {
    return {.postHistoryResponses = context.account.postHistories};
}

}  // namespace

void AddPostRules(RuleBook& rules) {
    rules.Add(Load);
    rules.Add(ReceiveOne);
    rules.Add(ReceiveAll);
    rules.Add(ListReceipts);
}

}  // namespace Orvane::Server
