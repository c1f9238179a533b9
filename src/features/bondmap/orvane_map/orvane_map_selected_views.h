// What stands around a bond map: the headers with the choice made so far and its change buttons, the two buttons of
// the top, and the MP balance.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {
class OrvaneMapScene;
}

namespace Orvane::View::BondMap {

class OrvaneMapSelectedChara : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::OrvaneMapScene> scene);
    // Below 1, the slot is empty.
    void LoadChara1Image(int charaId);
    void LoadChara2Image(int charaId);
    void SetCharaButtonInteractable();
    void UpdateTwoOrvane(int orvane);
    void UpdateTwoOrvaneEmpty();
    void OnClickChara1ChangeButton();
    void OnClickChara2ChangeButton();

private:
    void LoadImage(const Ref<Image>& image, int charaId);

    Ref<Text> _twoOrvaneText;
    Ref<Image> _chara1Image, _chara2Image;
    Ref<Button> _chara1Button, _chara2Button;
    Ref<Scene::OrvaneMapScene> _orvaneMapScene;
    int _charaId1 = -1, _charaId2 = -1;
};

class OrvaneMapSelectedCostume : public ViewComponent {
public:
    void Build(Node& root);
    void Initialize(Ref<Scene::OrvaneMapScene> scene);
    void SetCharaId(int charaId);
    void SetCostumeId(int costumeId);
    void SetChangeButtonInteractable();
    // While on, the lesson decides about both change buttons.
    void SetChangeButtonInteractableTutorial(bool isTutorial);
    void UpdateCostumeOrvane(int orvane);
    void UpdateCostumeOrvaneEmpty();
    void OnClickCharaChangeButton();
    void OnClickCostumeChangeButton();

private:
    Ref<Text> _costumeOrvaneText, _costumeText;
    Ref<Image> _charaImage;
    Ref<Node> _costumeImage, _costumeEmptyText;
    Ref<Button> _charaChangeButton, _costumeChangeButton;
    Ref<Scene::OrvaneMapScene> _orvaneMapScene;
    int _charaId = -1, _costumeId = -1;
    bool _isTutorial = false;
};

class OrvaneMapTopView : public ViewComponent {
public:
    void Build(Node& root, Ref<Scene::OrvaneMapScene> scene);
    void SetInteractableOrvaneMapCharaButton(bool isInteractable);
    void SetInteractableOrvaneMapCostumeButton(bool isInteractable);

private:
    Ref<Button> _orvaneMapCharaButton, _orvaneMapCostumeButton;
};

class UserMapPoint : public ViewComponent {
public:
    // The text is the header's counter.
    void Build(Node& root, Ref<Text> text);
    void UpdateUserMp(int mp);

private:
    void OnStart() override;
    Routine ShowOnceSignedIn();

    Ref<Text> _userMapPointText;
};

}  // namespace Orvane::View::BondMap
