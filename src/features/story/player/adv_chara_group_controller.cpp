/*
 * Keeps a pool of character views and moves them between layer nodes as the script asks. Init
 * fills the pool and has to finish before the views are used; after that, each script call looks
 * up a view through FirstWhere and does nothing if none fits. A view's layer and its scale both
 * follow from its priority.
 */
#include "features/story/player/adv_chara_group_controller.h"

#include "features/story/player/adv_script_state.h"
#include "features/story/script/adv_script.h"
#include "ui/bust_up/adv_emotion_view.h"

namespace Orvane::View::Adv {
namespace {

constexpr float BigScale = 0.8f;

float ScaleOf(int priority) { return priority == CloseUpPriority ? BigScale : AdvCharaView::DefaultScale; }

}  // namespace

Routine AdvCharaGroupController::Init() {
    // Counts what is already there, so a second call adds no views. New views wait under layer 0,
    // which must exist by then.
    while (std::ssize(_charaViewArray) < MaxCharas) {
        _charaViewArray.push_back(_priorityParent.at(0)->Create<AdvCharaView>("Chara", AdvScriptState::Skip()));
        co_await NextFrame();
    }
}

void AdvCharaGroupController::SetEmotionImage(const Shared<Sprite>& sheet) {
    for (const auto& view : _charaViewArray) view->Emotions().setImage(sheet);
}

void AdvCharaGroupController::ScriptDisplayChara(Shared<Sprite> body, const AdvCharaIdentity& identity, Vec2 position,
                                                 int priority, int frameTime) {
    // Takes a view that is not in use; with none free, the character is not shown.
    const auto view = FirstWhere([](const AdvCharaView& view) { return !view.isUse(); });
    if (!view || !HasLayer(priority)) return;
    view->GetNode().SetParent(*_priorityParent.at(priority));
    view->Display(std::move(body), ScaleOf(priority), identity, position, frameTime);
}

void AdvCharaGroupController::ScriptChangePriority(int charaId, int priority) {
    const auto view = Find(charaId);
    if (!view || !HasLayer(priority)) return;
    view->GetNode().SetParent(*_priorityParent.at(priority));
    // The scale is set on every change, so that a character leaving CloseUpPriority goes back to
    // the default size.
    view->GetNode().SetLocalScale(ScaleOf(priority));
}

void AdvCharaGroupController::ScriptJump(int charaId, float power) {
    if (const auto view = Find(charaId)) view->Jump(power);
}

Ref<AdvCharaView> AdvCharaGroupController::Find(const AdvCharaIdentity& identity) const {
    return FirstWhere([&](const AdvCharaView& view) { return view.IsMatch(identity); });
}

Ref<AdvCharaView> AdvCharaGroupController::Find(int charaId) const {
    return FirstWhere([&](const AdvCharaView& view) { return view.IsMatch(charaId); });
}

Ref<AdvCharaView> AdvCharaGroupController::FirstWhere(const std::function<bool(const AdvCharaView&)>& test) const {
    for (const auto& view : _charaViewArray)
        if (test(*view)) return view;
    return nullptr;
}

}  // namespace Orvane::View::Adv
