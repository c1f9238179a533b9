// Changes the costume that a member wears. The server hears of a change when the screen ends.
#pragma once

#include "features/clubroom/members/equip_views.h"
#include "features/clubroom/members/member_scene_base.h"

namespace Orvane::Scene {

class CostumeScene : public EquipSceneBase {
public:
    void Build(Node& root);

private:
    Routine Start() override;
    Routine Save() override;
    void CreateCostumeList();
    void ShowSelectedCostume();
    void ShowConfirmWindow(int costumeId);
    void SetCostumeId(int costumeId);

    Ref<View::ObjectDetail> _costumeSelectedView;
    Ref<Image> _previewImage;
    Ref<Text> _descriptionText;
    Ref<View::Clubroom::CostumeListView> _costumeListView;
    Ref<View::Clubroom::CostumePopUpWindowView> _popUpWindow;
    int _selectCostumeId = -1;
};

}  // namespace Orvane::Scene
