// A member standing half transparent behind a map. He is 468 by 585 around his node.
#pragma once

#include "ui/bust_up/adv_chara_bust_up_controller.h"

namespace Orvane::View::BondMap {

class OrvaneMapBgCharaView : public ViewComponent {
public:
    void Build(Node& root);
    // Shows the node, sets the outfit and loads it, in place of a load that is still running.
    void Show(int charaId, int month, int no);
    void SetCharaData(int charaId, int month, int no);
    Routine LoadAsset();

private:
    Ref<Adv::AdvCharaBustUpController> _advCharaBustUpController;
    int _charaId = 0, _month = 0, _no = 0;
};

}  // namespace Orvane::View::BondMap
