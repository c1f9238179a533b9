// Small status panels of a game's member: the icon, the name and one status with its name. The games show their
// member through their own panels; these serve a screen that lists the member's part in one game.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::View::SoccerGame {

class CharaStatusPanel : public ViewComponent {
public:
    void Build(Node& root);
    // The icon shows nothing until the member's picture has come, and a later member's replaces it.
    void LoadCharaIcon(int charaId);
    void SetCharaName(const std::string& name);

protected:
    // "ドリブル  120": the status's name, two blanks and the value.
    void SetStatus(std::string_view statusName, int status);

    Ref<Image> _imageIcon;
    Ref<Text> _textName, _textStatus;
};

class DribbleCharaStatusView : public CharaStatusPanel {
public:
    void SetDribbleStatus(int status) { SetStatus("ドリブル", status); }
};

class PassCharaStatusView : public CharaStatusPanel {
public:
    void SetPassStatus(int status) { SetStatus("パス", status); }
};

class ShootCharaStatusView : public CharaStatusPanel {
public:
    void SetShootStatus(int status) { SetStatus("シュート", status); }
};

class DefenseCharaStatusView : public CharaStatusPanel {
public:
    void SetDefenseStatus(int status) { SetStatus("ディフェンス", status); }
};

}  // namespace Orvane::View::SoccerGame
