// The views of the member screen's information column, and the window that breaks his statuses down.
#pragma once

#include "features/clubroom/members/member_values.h"

namespace Orvane::View {
class SkillSpecialView;
}

namespace Orvane::View::Clubroom {

class ClubMemberNameView : public Component {
public:
    void Build(Node& root);
    void UpdateView(int charaId);

private:
    Ref<Text> _nameText;
    Ref<Image> _iconImage;
};

class ClubMemberStatusWindowView : public Component {
public:
    void Build(Node& root);
    void SetChara(Shared<Domain::Chara> chara) { _chara = std::move(chara); }
    void UpdateView();
    void OnClickCloseButton();

private:
    // One source of the statuses. Its arrows mark those that it raises.
    struct Row {
        Ref<Node> node;
        StatusTexts texts;
        std::array<Ref<Node>, 4> arrows;

        void Show(const Statuses& values, const Statuses& raises = {}) const;
    };

    static Row BuildRow(Node& table, std::string name, std::string caption, float height);
    void BuildCostumeDetails(Node& row);
    void SetCharaStatusArea();
    void SetCostumeArea();
    void SetCharaOrvaneArea();

    Row _totalRow, _baseRow, _costumeRow, _orvaneRow, _charaOrvaneRow;
    Ref<Text> _costumeNameText, _costumeLvText;
    Ref<Node> _costumeWazaObject;
    Ref<Slider> _costumeLvSlider;
    Shared<Domain::Chara> _chara;
};

class ClubMemberStatusView : public Component {
public:
    void Build(Node& root, Ref<Node> statusWindow);
    void UpdateView(int charaId);
    void OnClickStatusDetailButton();
    void ShowStatusWindow() { _statusWindowObj->SetActive(true); }

private:
    Ref<Node> _statusWindowObj;
    StatusTexts _statusTexts;
};

class ClubMemberCostumeView : public Component {
public:
    void Build(Node& root, Callback<> onChange);
    void UpdateView(int charaId);

private:
    Ref<Text> _nameText, _wazaLevelText, _lvText, _orvaneCostumeNameText, _orvaneText;
    Ref<Slider> _costumeLvSlider;
};

class ClubMemberSkillView : public Component {
public:
    void Build(Node& root, int slot, Callback<> onChange);

protected:
    void ShowSlot(int charaId, int slot);

private:
    Ref<Text> _nameText, _descriptionText;
    Ref<Node> _emptyObject;
    Ref<SkillSpecialView> _skillSpecialView;
};

class ClubMemberFieldSkillView : public ClubMemberSkillView {
public:
    void UpdateView(int charaId, int fieldSkillNum) { ShowSlot(charaId, fieldSkillNum == 2 ? FieldSlot2 : FieldSlot1); }
};

class ClubMemberBenchSkillView : public ClubMemberSkillView {
public:
    void UpdateView(int charaId) { ShowSlot(charaId, BenchSlot); }
};

class ClubMemberProfileView : public Component {
public:
    void Build(Node& root);
    // Once per view, since rows only grow.
    void UpdateView(int charaId);
    // Leaves only the rows that need no unlocking.
    void SetShowDetails();

private:
    void AddRow(Node& root, int kind, std::string name, std::string caption);
    static void SetAreaHeight(Node& area, Text& text);

    Ref<Text> _descriptionText;
    // By the kind of profile entry. A text's parent is its row.
    std::map<int, Ref<Text>> _texts;
    std::vector<Ref<Node>> _charaDetailObjects;
};

// The tag that names a skill slot.
Built<Text> SlotTag(Node& parent, int slot);

}  // namespace Orvane::View::Clubroom
