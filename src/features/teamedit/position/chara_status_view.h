// A member in position edit's list. His icon can be dragged unless he is in the team; any other drag scrolls the list.
#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Chara;
class Costume;
}  // namespace Orvane::Domain

namespace Orvane::View {
class SkillSpecialView;
}

namespace Orvane::View::TeamEdit {

class PositionEditView;

class CharaStatusView : public ViewComponent, public PointerHandler {
public:
    void Build(Node& root, Ref<PositionEditView> view);
    void Initialize(const Domain::Chara& chara);
    // After the team has changed, or the icon has arrived.
    void Refresh();

    bool Takes(PointerAction action, const PointerEvent& event) const override;
    void Handle(PointerAction action, const PointerEvent& event) override;

private:
    struct SkillLine {
        Ref<Text> name, description;
        Ref<SkillSpecialView> specialView;
    };

    void BuildIcon(Node& root);
    void BuildLines(Node& root);
    void SetCharacterWaza(const Shared<Domain::Costume>& costume);
    void SetCharaDragActive(bool isActive);
    void SetDragging(bool isDragging);

    Ref<PositionEditView> _positionEditView;
    Ref<Image> _iconImage;
    Ref<Text> _nameText, _costumeNameText, _costumeDescriptionText, _wazaLvText;
    Ref<Slider> _costumeSlider;
    // Shoot, dribble, pass, defense.
    std::array<Ref<Text>, 4> _statusTexts;
    // The two field slots, then the bench's.
    std::array<SkillLine, 3> _skillLines;
    Ref<Node> _charaUsePanel, _moveText;
    int _charaId = 0;
    bool _isDragActive = false, _isDragging = false;
};

}  // namespace Orvane::View::TeamEdit
