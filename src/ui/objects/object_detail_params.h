// The parts of an ObjectDetail that only costumes and skills have.
#pragma once

#include <array>

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Master {
// The record is used by reference alone here, so its name is enough; a source file that reads its
// fields has to include the table's header.
struct MasterSkillRecord;
}

namespace Orvane::View {

class CostumeSpecialView;
class SkillFrameView;
class SkillSpecialView;

class ObjectDetailCostumeParam : public ViewComponent {
public:
    void Build(Node& root);
    // As the table has it, and as the user has raised it.
    void SetMasterCostume(int costumeId);
    void SetCostume(int costumeId);
    // The special move.
    void SetCostumeText(bool active, bool isUser, int costumeId);

private:
    // The two parts that one status needs, kept together so that a single index into
    // `_statusViews` reaches both.
    struct StatusView {
        Ref<Node> arrowObj;
        Ref<Text> text;
    };

    void BuildStatuses(Node& root);
    void BuildWaza(Node& root);
    // Takes exactly four statuses, the size of `_statusViews`, so element i has a view at index i
    // and the two sizes have to change together.
    void Show(int costumeId, bool isCG, float expRate, const std::array<int, 4>& statuses);
    // An empty `useText` is hidden.
    void ShowWaza(std::string name, std::string description, std::string useText);

    std::array<StatusView, 4> _statusViews;
    Ref<Slider> _expGauge;
    Ref<Node> _costumeOrvaneObj, _cgCostumeObj, _costumeTextObj;
    Ref<Text> _costumeOrvaneText, _costumeWazaText, _costumeWazaDescriptionText, _costumeWazaUseText;
    Ref<CostumeSpecialView> _costumeSpecialView;
};

class ObjectDetailSkillParam : public ViewComponent {
public:
    void Build(Node& root);
    void SetMasterSkill(int skillId);
    void SetSkill(int skillId);
    // Takes the record itself by reference, so the caller must have found it first; a missing
    // skill cannot be passed.
    void SetParam(const Master::MasterSkillRecord& masterSkill, float skillValue, int duplicateCount);
    Ref<Image> SkillImage() const { return _skillImage; }

private:
    Ref<Image> _skillImage;
    Ref<Graphic> _skillStatusImage;
    Ref<SkillFrameView> _skillFrame;
    Ref<Text> _skillRarityText, _skillNameText, _skillDescriptionText, _skillText;
    Ref<SkillSpecialView> _skillSpecialView;
};

}  // namespace Orvane::View
