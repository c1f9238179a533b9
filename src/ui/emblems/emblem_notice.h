// Announces the titles that the user has just earned. A screen keeps one EmblemNotice and runs it in cycles:
//
//     _notice.SetNoticeEmblemClubroom();
//     _notice.Prep(canvas);
//     _notice.Show();
//     co_await While([this] { return _notice.IsNotice(); });
#pragma once

#include "master/tables/challenge_tables.h"
#include "ui/dialogs/list_pop_up_window.h"
#include "ui/emblems/emblem_view.h"

namespace Orvane::View {

class ResultGetEmblemPopUpWindowViw : public ListPopUpWindow {
public:
    void Build(Node& root);
    void Init();
    // Adds a cell for each.
    void SetEmblemObject(const std::vector<Shared<Domain::Emblem>>& emblemList);
    void CleanUp() { DestroyRows(); }

private:
    EmblemView& AddCell();

    EmblemSpriteStorage _spriteStorage;
};

class EmblemNotice {
public:
    EmblemNotice() = default;
    // Its pop-up calls back to this very object.
    EmblemNotice(const EmblemNotice&) = delete;
    EmblemNotice& operator=(const EmblemNotice&) = delete;

    void CreatePopUpBase(Node& popUpParent);
    // Collects the waiting titles of this condition, once per cycle.
    void SetNoticeEmblem(Master::EmblemConditionId conditionId);
    // The conditions that a match or a story can meet.
    void SetNoticeEmblemClubroom();
    // Fills the pop-up, or ends the cycle when nothing was collected. It needs no parent after CreatePopUpBase.
    void Prep(Ref<Node> popUpParent = nullptr);
    void Show();
    // From a Prep that found titles until the pop-up is closed, which drops every waiting title, collected or not.
    bool IsNotice() const { return _isNotice; }
    Ref<ResultGetEmblemPopUpWindowViw> NoticePopUpWindow() const { return _noticePopUpWindow; }

private:
    void CallbackClosedPopUp();
    void EndCycle();

    std::vector<Shared<Domain::Emblem>> _noticeEmblems;
    std::vector<Master::EmblemConditionId> _noticeConditionIds;
    Ref<ResultGetEmblemPopUpWindowViw> _noticePopUpWindow;
    std::shared_ptr<char> _life = std::make_shared<char>();
    bool _isNotice = false;
};

}  // namespace Orvane::View
