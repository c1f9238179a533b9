// The first page of an event: its logo and name, and a card for each of its two members that leads to his map.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
class EventMapScene;
}

namespace Orvane::View::BondMap {

class EventMapTopView : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::EventMapScene> eventMapScene);
    // The logo, then the two cards.
    Routine LoadAsset(int eventId);

    void SetEventName(std::string eventName);
    void SetChara1ButtonText(std::string text);
    void SetChara2ButtonText(std::string text);
    void SetChara1Title(std::string title);
    void SetChara2Title(std::string title);
    // The row along the foot of the page, for the screen's own buttons.
    Node& ButtonRow() const { return *_buttonRow; }

    void OnClickChara1Button();
    void OnClickChara2Button();

private:
    Ref<Text> _eventNameText, _chara1ButtonText, _chara2ButtonText, _chara1TitleText, _chara2TitleText;
    Ref<Image> _logoImage, _chara1Image, _chara2Image;
    Ref<Node> _buttonRow;
    Ref<Scene::EventMapScene> _eventMapScene;
};

}  // namespace Orvane::View::BondMap
