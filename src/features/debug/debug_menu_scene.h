// The testers' overlay. Debug builds load it over every scene but the character viewer: an open button, and a panel
// with a list of pages, the result of the last command and the common commands (MP, the game clock's offset and
// freeze, the tutorial, the local data, the scene jump). Each page is a child of the panel's page container, and a
// page with a DebugMenuViewBase acts on the user through the server's debug commands.
#pragma once

#include <optional>

#include "api/endpoint.h"
#include "engine/core/scenes.h"
#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Scene {

class DebugMenuScene;

// The frame of a page: it reports through the overlay that filled it.
class DebugMenuViewBase : public ViewComponent {
public:
    // Never on the title, where a page has no overlay to report through.
    virtual void InitView(Ref<DebugMenuScene> root) { _root = std::move(root); }
    bool HasRoot() const { return static_cast<bool>(_root); }

    // The id of an option "{id}:{name}", or none when there is no option or no number before the ":".
    static std::optional<int> GetSelectId(const DropDown& dropdown);
    // A decimal integer, or none.
    static std::optional<int64_t> ReadNumber(const InputField& field);

protected:
    Ref<DebugMenuScene> _root;
};

class DebugMenuScene : public ViewComponent {
public:
    void Build(Node& root);

    void ChangeDebugPage(const std::string& pageName);
    void InitSceneList();
    void OnValueChangedDropdownDebugPageList(int result);
    void OnClickDebugMenuOpenButton();
    void OnClickDebugMenuCloseButton();
    void UpdateTimeFreezeText();
    void SetDebugInfoTextSuccess(const std::string& text);
    void SetDebugInfoTextError(const std::string& text);
    static bool IsPastTheTitle();

    void OnClickButtonSceneChange();
    void OnClickAddMPButton();
    void OnClickSetTimeSecButton();
    void OnClickSetTimeFreezeButton();
    void OnClickSkipTutorial();
    void OnClickUserDataDeleteButton();
    // The character viewer, which then goes without the overlay.
    void OnClickCharaDebug();
    void OnClickAddAllDataButton();
    void OnToggleMemoryShow(bool isOn);

    // Seconds, or days, hours, minutes and seconds joined by colons and counted from the right; none when a part is
    // not a number.
    static std::optional<int> TextToSecond(std::string_view text);

    const std::vector<std::string>& PageNames() const { return _pageNames; }

    // Where the server does not answer testers' commands, says so on the result line once the command has failed.
    template <class API>
    Routine ReportRefusal(WebAPI::SentRequest<API> sent) {
        if (co_await sent.Outcome() == WebAPI::RequestState::Failed && sent.GetErrorCode() == WebAPI::DEBUG_NOT_SERVED)
            SetDebugInfoTextError(NotServedText);
    }
    static constexpr const char* NotServedText = "サーバーは --debug で起動したときだけテスト用のコマンドに応えます";

private:
    void OnStart() override;
    void OnUpdate() override;
    void RefreshNowTime();

    Routine AddMp(int addNum, int before);
    Routine SetTimeOffset(int offset);
    Routine SetTimeFreeze(int64_t freeze);
    Routine SkipTutorial();
    Routine AddAllData();

    Ref<Node> _openButton, _panelDebugMenu;
    Ref<Text> _textUserId;
    Ref<DropDown> _dropdownDebugPageList;
    Ref<Text> _debugInfoText;
    Ref<DropDown> _dropdownSceneList;
    Ref<InputField> _addMpInputField;
    Ref<Text> _textNowTime;
    Ref<InputField> _setTimeSecInputField;
    Ref<InputField> _setTimeFreezeYearInputField, _setTimeFreezeMonInputField, _setTimeFreezeDayInputField,
        _setTimeFreezeHourInputField, _setTimeFreezeMinInputField, _setTimeFreezeSecInputField;
    Ref<Text> _textFreezeTime;
    // By name, in the order of the page container's children; a later page of the same name replaces the earlier.
    std::map<std::string, Ref<Node>> _objPageList;
    std::vector<std::string> _pageNames;
    float _oneSecondCounter = 0;
};

// Sends a tester's command. A server started without --debug refuses it without a dialog, so the tester stays where
// he is, and the overlay over the scene says why.
template <class API>
WebAPI::SentRequest<API> SendCommand(const typename API::Param& request, typename API::Apply apply = {}) {
    WebAPI::SentRequest<API> sent = WebAPI::Send<API>(request, std::move(apply));
    if (auto* overlay = Scenes::Find<DebugMenuScene>()) overlay->StartRoutine(overlay->ReportRefusal(sent));
    return sent;
}

// Adds any item of the master table to the user's holdings.
class DebugMenuItemView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;
    void OnClickAddItemButton();
    // Every gift at its cap.
    void OnClickAddItemFullButton();

private:
    // Every item of the master table.
    void InitAddItem();
    Routine AddItem(int itemId, int addNum, int before);
    Routine AddItemFull();

    Ref<DropDown> _addItemIdDropdown;
    Ref<InputField> _addItemAddNumInputField;
};

// Gives the user every title whose period is current.
class DebugMenuEmblemView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void OnClickOpenEmblemButton();

private:
    Routine OpenEmblems();
};

// The coach's CP, beyond the limit if need be, and his rank.
class DebugMenuUserView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void OnClickAddCPButton();
    void OnClickSetUserRankButton();

private:
    Routine AddCP(int addCP, int before);
    Routine SetUserRank(int userRank, int before);

    Ref<InputField> _addCPInputField;
    Ref<InputField> _setUserRankInputField;
};

// Exchange points, within their limit.
class DebugMenuExchangeView : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void OnClickAddExchangePointButton();
    // An offer may be taken again as often as at first.
    void OnClickResetExchangeNumButton();

private:
    Routine AddExchangePoint(int exchangePoint, int before);
    Routine ResetExchangeNum(int exchangeId);

    Ref<InputField> _exchangePointInputField, _exchangeIdInputField;
};

}  // namespace Orvane::Scene
