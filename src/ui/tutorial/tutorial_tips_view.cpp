/*
 * Puts a tips panel into the active scene and hands it to a screen. Show creates it hidden, and
 * Initialize then sets what closing does, moves the panel to its parent and reveals it.
 */
#include "ui/tutorial/tutorial_tips_view.h"

#include "engine/core/scenes.h"
#include "engine/widgets/button.h"

namespace Orvane::View {

Ref<TutorialTipsView> TutorialTipsView::Show(Template tips) {
    return Scenes::ActiveRoot().Instantiate("TutorialTips", std::move(tips)).Hidden()->Get<TutorialTipsView>();
}

void TutorialTipsView::Initialize(Node& parent, Callback<> closeButtonAction, bool isCloseDestroy) {
    _closeButton->OnClick().Set({this, [this, closeButtonAction, isCloseDestroy] {
                                     // Destroying comes last, as it removes the node that this
                                     // component sits on.
                                     closeButtonAction();
                                     Hide();
                                     if (isCloseDestroy) Destroy(GetNode());
                                 }});
    GetNode().SetParent(parent);
    // Scale and position count from the parent, so they are set after the move.
    GetNode().SetLocalScale(1);
    GetNode().SetLocalPosition(Vec3(0));
    Show();
}

}  // namespace Orvane::View
