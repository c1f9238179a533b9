// A card with one of a member's equipped skills, for the lists shown before a match. It comes 440 by 88, and stretches.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Chara;
class Skill;
}  // namespace Orvane::Domain

namespace Orvane::View {

class CharaSkillView : public ViewComponent {
public:
    void Build(Node& root);

    // The card is hidden when the slot is empty, or the member is not the user's.
    void InitializeFieldSkill_1(int charaId);
    void InitializeFieldSkill_2(int charaId);
    void InitializeBenchSkill(int charaId);

private:
    using Slot = Shared<Domain::Skill> (Domain::Chara::*)() const;

    void Initialize(int charaId, Slot slot);

    Ref<Text> _fieldSkillTitle, _fieldSkillDetail, _charaName;
    Ref<Image> _charaIcon;
};

}  // namespace Orvane::View
