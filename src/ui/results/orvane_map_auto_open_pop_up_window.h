// Lists the bond-map squares that the server has opened by itself, each with a button that leads to its map.
#pragma once

#include "ui/dialogs/list_pop_up_window.h"

namespace Orvane::WebAPI {
struct OrvaneMapCharaResponse;
struct OrvaneMapCostumeResponse;
}  // namespace Orvane::WebAPI

namespace Orvane::Master {
enum class OrvaneMapSpaceKind;
}

namespace Orvane::View {

// One square's row. A square that the tables lack has its title and no body.
class OrvaneMapAutoOpenContent : public ViewComponent {
public:
    void Build(Node& root);
    // The callback runs before the jump. The target is the pair's second member, or the costume.
    void InitByOrvaneMapChara(int charaId, int targetId, int depthIndex, int heightIndex, Callback<> callback);
    void InitByOrvaneMapCostume(int charaId, int targetId, int depthIndex, int heightIndex, Callback<> callback);
    void DeactiveOrvaneMapButton();
    void DisplayEncount();

    static std::string GetCharaTitleText(int charaId, int targetCharaId);
    static std::string GetCharaBodyText(Master::OrvaneMapSpaceKind spaceKind, int charaId, int targetCharaId);
    static std::string GetCostumeTitleText(int costumeId);
    static std::string GetCostumeBodyText(Master::OrvaneMapSpaceKind spaceKind, int charaId);

private:
    void Init(int charaId, int targetId, Callback<> callback, Callback<> onClick);
    void Show(Color tint, std::string title, std::string body);
    void OnClickOrvaneMapCharaButton();
    void OnClickOrvaneMapCostumeButton();

    Ref<Graphic> _windowImage;
    Ref<Image> _charaIcon, _targetIcon;
    Ref<Text> _textTitle, _textBody;
    Ref<Button> _buttonOrvaneMap;
    Ref<Node> _encountObject;
    int _charaId = 0, _targetId = 0;
    Callback<> _onClickOrvaneMapButtonCallback;
};

class OrvaneMapAutoOpenPopUpWindow : public ListPopUpWindow {
public:
    void Build(Node& root);
    void Init();
    void CleanUp();
    void Show();
    void Hide();
    void OnClickCloseButton() { Hide(); }
    // From Show until Hide. A replaced close callback leaves it set.
    bool IsShow() const { return _isShow; }

    // For the rows that are made afterwards.
    void SetOnClickOrvaneMapButtonCallback(Callback<> callback) {
        _onClickOrvaneMapButtonCallback = std::move(callback);
    }
    void CreateOrvaneMapChara(const std::vector<WebAPI::OrvaneMapCharaResponse>& responses);
    void CreateOrvaneMapCostume(const std::vector<WebAPI::OrvaneMapCostumeResponse>& responses);
    void DeactiveAllOrvaneMapButton();
    // Lists the squares that a reply opened in `window`, which is made under `parent` the first time. False, with the
    // window left as it is, when the reply opened none.
    static bool FillOpened(Ref<OrvaneMapAutoOpenPopUpWindow>& window, Node& parent,
                           const std::vector<WebAPI::OrvaneMapCharaResponse>& charaResponses,
                           const std::vector<WebAPI::OrvaneMapCostumeResponse>& costumeResponses);
    // A rival is waiting, so the buttons cannot be pressed.
    void DisplayEncount();

private:
    OrvaneMapAutoOpenContent& AddRow();

    std::vector<Ref<OrvaneMapAutoOpenContent>> _contentList;
    Callback<> _onClickOrvaneMapButtonCallback;
    bool _isShow = false;
};

}  // namespace Orvane::View
