// One row of the dialog of obtained objects: icon, name, and what became of the user's holding.
#pragma once

#include "config/object_type.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Costume;
class Skill;
}  // namespace Orvane::Domain

namespace Orvane::View {

class ResultGetObjectView : public ViewComponent {
public:
    // The result's box is as high as its lines; a row is as high as that box, its name's box or its icon, whichever
    // is highest, with a margin above and below.
    static constexpr float ResultLineHeight = 25, NameLineHeight = 29, IconSide = 50, Padding = 8;

    void Build(Node& root);
    // The icon loads on `owner`, since the row is filled while its dialog is hidden.
    void Initialize(Component& owner);
    void Cleanup() { _assetLoadCoroutine.Stop(); }

    void SetCurrencyData(ObjectType type, int beforeNum, int afterNum, int getNum);
    // For items of every kind.
    void SetItemData(ObjectType type, int id, int beforeNum, int afterNum, int getNum);
    // The first argument is none for one that is new.
    void SetCostumeData(const Shared<Domain::Costume>& beforeCostume, const Domain::Costume& afterCostume, int getNum);
    void SetSkillData(const Shared<Domain::Skill>& beforeSkill, const Domain::Skill& afterSkill, int getNum);
    // For anything that went to the present box.
    void SetPostData(ObjectType type, int id, int getNum);

private:
    // A name with a note beneath it has a box of three lines.
    void Show(ObjectType type, int id, std::string name, const std::vector<std::string>& resultLines,
              int nameLines = 1);
    Routine LoadAsset(ObjectType objectType, int objectId);
    void FitHeight(int resultLines, int nameLines);

    Ref<Image> _iconImage;
    Ref<Text> _contentText, _resultText;
    Ref<Component> _owner;
    RoutineHandle _assetLoadCoroutine;
};

}  // namespace Orvane::View
