/*
 * Fills the event's first page and passes a tap on either card to the screen. The screen has to be
 * set through Initialize before a card can be tapped, since both handlers call it directly. The
 * page keeps no choice of its own: which member was picked is told only by which of the two calls
 * is made.
 */
#include "features/bondmap/event/event_map_top_view.h"

#include "core/audio/sounds.h"
#include "engine/widgets/text.h"
#include "features/bondmap/event/event_art.h"
#include "features/bondmap/event/event_map_scene.h"

namespace Orvane::View::BondMap {

void EventMapTopView::Initialize(Ref<Scene::EventMapScene> eventMapScene) { _eventMapScene = std::move(eventMapScene); }

// The pictures load one after another, so a caller that awaits this goes on only when all three
// loads have ended.
Routine EventMapTopView::LoadAsset(int eventId) {
    co_await LoadEventAssetAsync(_logoImage, eventId, EventArt::Logo);
    co_await LoadEventAssetAsync(_chara1Image, eventId, EventArt::Member1);
    co_await LoadEventAssetAsync(_chara2Image, eventId, EventArt::Member2);
}

void EventMapTopView::SetEventName(std::string eventName) { _eventNameText->SetText(std::move(eventName)); }
void EventMapTopView::SetChara1ButtonText(std::string text) { _chara1ButtonText->SetText(std::move(text)); }
void EventMapTopView::SetChara2ButtonText(std::string text) { _chara2ButtonText->SetText(std::move(text)); }
void EventMapTopView::SetChara1Title(std::string title) { _chara1TitleText->SetText(std::move(title)); }
void EventMapTopView::SetChara2Title(std::string title) { _chara2TitleText->SetText(std::move(title)); }

void EventMapTopView::OnClickChara1Button() {
    PlaySE(DefineSE::CONFIRM);
    _eventMapScene->OnSelectChara1();
}

void EventMapTopView::OnClickChara2Button() {
    PlaySE(DefineSE::CONFIRM);
    _eventMapScene->OnSelectChara2();
}

}  // namespace Orvane::View::BondMap
