// The dialog that tells what the player has just obtained. It compares holdings, so the order matters:
//
//     dialog->ClearnUp();
//     dialog->Adds(reply.rewards);
//     ...apply the reply to GlobalData...
//     dialog->SetData(*this, "以下のものを受け取りました");
//     dialog->UpdatePopUp(true);
#pragma once

#include "config/object_type.h"
#include "ui/dialogs/list_pop_up_window.h"

namespace Orvane::WebAPI {
struct RewardObjectResponse;
}

namespace Orvane::Domain {
class Costume;
class Skill;
}  // namespace Orvane::Domain

namespace Orvane::View {

class ResultGetObjectView;

class ResultGetObjectPopUpWindowView : public ListPopUpWindow {
public:
    // For GetNum.
    static constexpr int AnyId = -1;

    void Build(Node& root);
    void Init();
    void ClearnUp();

    // Counts an object, and notes the user's holding of it if it is the first. Members are not counted.
    void Add(ObjectType objectType, int objectId, int objectNum);
    void Adds(const std::vector<WebAPI::RewardObjectResponse>& rewardObjectResponses);
    // The currencies count under id 0.
    int GetNum(ObjectType objectType, int objectId) const;
    bool IsAddedObject() const { return !_obtained.empty(); }

    // Rows with the holdings before and after. The icons load on `owner`, which has to be active.
    void SetData(Component& owner, std::string text);
    // Rows for what went to the present box. Recovery items skip the box, unless `allPost`.
    void SetPostData(Component& owner, std::string text, bool allPost);

private:
    struct Obtained {
        ObjectType type = ObjectType::None;
        int id = 0, getNum = 0, beforeNum = 0;
        // Copies; none when the user had none.
        Shared<Domain::Costume> beforeCostume;
        Shared<Domain::Skill> beforeSkill;
    };

    void FillRows(Component& owner, std::string text, const std::function<bool(ObjectType)>& isPosted);
    static void FillReceived(ResultGetObjectView& row, const Obtained& object);

    // In the order of their first Add.
    std::vector<Obtained> _obtained;
    std::vector<Ref<ResultGetObjectView>> _resultGetObjects;
};

}  // namespace Orvane::View
