/*
 * Shows the bonds of one to three members, either from a practice's result or for members standing
 * on the ground. Both forms of Display reset the overlay and button, then start a routine on the
 * caller's component, as this node may still be hidden. A frame later the routine has ShowGroup
 * activate the node and pick the view by the number of members, and then fills that view.
 * `_viewIndex` remembers the choice for the filling and for Hide.
 */
#include "features/practice/results/practice_status_orvane_result_controller.h"

#include "domain/practice/practice_execute.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/bonds/practice_status_orvane_result_view.h"
#include "ui/frame/info_bands.h"

namespace Orvane::View::Practice {

void PracticeStatusOrvaneResultController::Init() {
    // Touches pass through the overlay until SetOverlayRaycastTarget decides otherwise.
    _overlay->SetBlocksPointer(false);
    _practiceMemberOrvaneButton->SetActive(false);
}

void PracticeStatusOrvaneResultController::Display(Shared<Domain::PracticeExecute> practiceExecute,
                                                   Ref<Component> belong, bool isActive, float delayTime) {
    Init();
    // The result is moved into the routine, which keeps it alive over the frames it waits.
    belong->StartRoutine(DisplayPractice(std::move(practiceExecute), isActive, delayTime));
}

void PracticeStatusOrvaneResultController::Display(std::vector<int> viewCharaIds, Ref<Component> belong, bool isActive,
                                                   float delayTime) {
    Init();
    belong->StartRoutine(DisplayGround(std::move(viewCharaIds), isActive, delayTime));
}

Routine PracticeStatusOrvaneResultController::DisplayPractice(Shared<Domain::PracticeExecute> practiceExecute,
                                                              bool isActive, float delayTime) {
    co_await NextFrame();
    // The overlay is fully transparent for a practice, but can still block touches if `isActive`
    // asks for it.
    ShowGroup(practiceExecute->CharaIdList().size(), 0, isActive, delayTime);
    _orvaneGroup->PracticeOrvaneResultView(_viewIndex)->DisplaySoccerResult(practiceExecute->CharaIdList());
}

Routine PracticeStatusOrvaneResultController::DisplayGround(std::vector<int> charaIds, bool isActive, float delayTime) {
    co_await NextFrame();
    // Ids below 1 stand for empty places: {12, 0, 7} becomes two members and uses the view for
    // two. If no one is left, the display is not opened.
    std::erase_if(charaIds, [](int charaId) { return charaId < 1; });
    if (charaIds.empty()) co_return;
    ShowGroup(charaIds.size(), 0.5f, isActive, delayTime);
    _orvaneGroup->PracticeOrvaneResultView(_viewIndex)->DisplayMembers(charaIds);
    // Here the button is there at once, even with a delay; after a practice it waits for the delay
    // to pass.
    _practiceMemberOrvaneButton->SetActive(true);
}

void PracticeStatusOrvaneResultController::ShowGroup(size_t memberCount, float overlayAlpha, bool isActive,
                                                     float delayTime) {
    _overlay->SetAlpha(overlayAlpha);
    // Active before the next call, which with a delay starts its routine on this component.
    SetActive(true);
    SetOverlayRaycastTarget(isActive, delayTime);
    // A reply with more members than places has been turned away before it gets here.
    _viewIndex = std::clamp(static_cast<int>(memberCount), 1, 3) - 1;
    // The display before may have had another number of members, so the other two views are
    // hidden. The chosen one is filled by the caller, and the title is taken by the same index.
    for (int index = 0; index < 3; ++index)
        if (index != _viewIndex) _orvaneGroup->PracticeOrvaneResultView(index)->Hide();
    _orvaneGroup->TitleText()->SetText(_orvaneGroup->TitleMessageArray().at(_viewIndex));
}

// `isActive` concerns only the blocking of touches; the button comes up either way, at once or
// after the delay.
void PracticeStatusOrvaneResultController::SetOverlayRaycastTarget(bool isActive, float delayTime) {
    if (delayTime > 0) {
        StartRoutine(DelayedRaycastTarget(isActive, delayTime));
        return;
    }
    _overlay->SetBlocksPointer(isActive);
    _practiceMemberOrvaneButton->SetActive(true);
}

Routine PracticeStatusOrvaneResultController::DelayedRaycastTarget(bool isActive, float delayTime) {
    co_await Seconds(delayTime);
    _overlay->SetBlocksPointer(isActive);
    _practiceMemberOrvaneButton->SetActive(true);
}

// Hides the view chosen by the last ShowGroup; the others were hidden there already.
void PracticeStatusOrvaneResultController::Hide() {
    SetActive(false);
    _orvaneGroup->PracticeOrvaneResultView(_viewIndex)->Hide();
    _practiceMemberOrvaneButton->SetActive(false);
}

void PracticeStatusOrvanePopupView::UpdateView(Shared<Domain::PracticeExecute> practiceExecute,
                                               const std::vector<int>& /*charaIdList*/) {
    // The wording follows the result's own head count, not the list passed in. For two people and
    // a gain of 5 the band reads ふたりのオルヴァネが5深まりました; three or more get the wording for each of
    // them.
    const int people = practiceExecute->NumberPeople();
    const char* lead = people == 1   ? "監督とのオルヴァネが"
                       : people == 2 ? "ふたりのオルヴァネが"
                                     : "それぞれのオルヴァネが";
    _bandInfoBar->SetInfoText(fmt::format("{}{}深まりました", lead, practiceExecute->AddOrvane()));
    _bandInfoBar->ShowBandInfoBar();
    SetActive(true);
}

}  // namespace Orvane::View::Practice
