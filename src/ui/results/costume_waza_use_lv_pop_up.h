// Announces, one member after another, that the special move of the member's costume has become usable:
//
//     for (const int charaId : released) control->Entry(charaId);
//     if (control->IsEntry()) {
//         co_await Until([&] { return control->IsLoadEnd(); });
//         control->ShowPopUp();
//     }
#pragma once

#include "ui/dialogs/pop_up_window.h"

namespace Orvane::Domain {
class Costume;
}

namespace Orvane::View {

class CostumeWazaUseLvPopUp : public PopUpWindow {
public:
    void Build(Node& root);
    void Initialize();
    void SetCharaImage(Shared<Sprite> sprite);
    void SetTitleText(const std::string& costumeName);
    void SetWindowText(std::string skillName, std::string skillInfo);

private:
    Ref<Text> _titleMessageText, _skillNameText;
    Ref<Image> _charaImage;
};

// Its node has to be active.
class CostumeWazaUseLvPopUpControl : public ViewComponent {
public:
    void Build(Node& root);

    // Ignores a member that the user does not own.
    void Entry(int charaId);
    bool IsEntry() const { return _entryCnt > 0; }
    bool IsLoadEnd() const { return IsEntry() && _entryCnt == std::ssize(_charaDataList); }
    bool IsAllShowEnd() const { return IsEntry() && _updateCnt == _entryCnt; }
    // Shows the next entry; the rest follow as each is closed.
    void ShowPopUp();
    void HidePopUp();

private:
    struct CharaData {
        Shared<Sprite> charaImage;
        std::string costumeName, skillName, skillInfo;
    };

    void LoadData(const Domain::Costume& costume);
    Routine WaitShowPopUp();

    Ref<CostumeWazaUseLvPopUp> _popUp;
    // In the order in which their pictures came.
    std::vector<CharaData> _charaDataList;
    int _entryCnt = 0, _updateCnt = 0;
};

}  // namespace Orvane::View
