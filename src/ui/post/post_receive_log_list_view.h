// The window that lists what was received from the present box, the latest first.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class PostHistory;
}

namespace Orvane::View {
class ScrollManager;
}

namespace Orvane::View::Post {

class PostReceiveLogView : public ViewComponent {
public:
    void Build(Node& root);
    void SetReceiveLogData(Shared<Domain::PostHistory> postHistory);
    Shared<Domain::PostHistory> PostHistory() const { return _postHistory; }

private:
    Ref<Image> _icon;
    Ref<Text> _nameText, _messageText, _receiveTimeText;
    Shared<Domain::PostHistory> _postHistory;
};

class PostReceiveLogListView : public ViewComponent {
public:
    void Build(Node& root);
    // Hides the window.
    void Initialize();
    // The server is asked for the history only until it has given it once.
    void Open();
    void OnClickClose();
    ScrollManager& PostReceiveScrollManager() const { return *_postReceiveScrollManager; }

private:
    Routine CoroutineRequestPostHistoryAPI();
    void SortReceiveLog();
    void AddReveiceLog(const Shared<Domain::PostHistory>& postHistory);

    Ref<ScrollManager> _postReceiveScrollManager;
    Ref<Node> _contentsObject, _postNoneObject;
};

}  // namespace Orvane::View::Post
