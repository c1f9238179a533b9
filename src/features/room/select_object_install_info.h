// The label beside a piece being placed: whether it may stand where it is and, when not, why.
#pragma once

#include "engine/widgets/text.h"

namespace Orvane::View::Room {

// The refusals, for floor and for wall furniture: too near something it must not touch, or not wholly where it belongs.
struct InstallTexts {
    std::string floorWallHit = "他の家具や壁に\\n近すぎるため\\n設置できません";
    std::string floorAreaOver = "部屋から遠いため\\n設置できません";
    std::string wallWallHit = "他の家具や壁の端に\\n近すぎるため\\n設置できません";
    std::string wallAreaOver = "壁から遠いため\\n設置できません";
};

class SelectObjectInstallInfo : public Component {
public:
    using Texts = InstallTexts;

    SelectObjectInstallInfo(Ref<Text> ngText, Ref<Node> okText, Texts texts = {})
        : _ngText(std::move(ngText)), _okText(std::move(okText)), _texts(std::move(texts)) {}

    void DisplayUpdate(bool isOnArea, bool isOnWall, bool isFloorObject);
    void Hide();
    bool IsDisplay() const { return GetNode().IsActiveSelf(); }

private:
    void OnCreate() override;

    Ref<Text> _ngText;
    Ref<Node> _okText;
    Texts _texts;
};

}  // namespace Orvane::View::Room
