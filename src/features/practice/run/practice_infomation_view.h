// The practice's log: comments while the members practise, then the results in sentences, each typed in on a line of
// its own and then moved into three lines of log, with the gains rising over the members.
#pragma once

#include "engine/widgets/widgets.h"
#include "foundation/view_component.h"

namespace Orvane::Domain {
class Chara;
class PracticeExecute;
}  // namespace Orvane::Domain

namespace Orvane::Master {
class MasterPracticeMessage;
}

namespace Orvane::View::Practice {

class PlacticeResultParamView;

class PracticeInfomationView : public ViewComponent {
public:
    // Seconds after each message routine's message, and per typed character.
    static constexpr float TEXT_NEXT_WAIT = 2, TEXT_PUT_WAIT = 0.05f;

    // The three pop-up views are those of the first, second and third member's place.
    void Build(Node& root, std::array<Ref<PlacticeResultParamView>, 3> resultParamViews);

    void init();
    void AddMessage(std::string putStr);

    Routine CreateInfomationStateMessage(Shared<const Master::MasterPracticeMessage> masterPracticeMessage,
                                         int practiceType, std::vector<Shared<Domain::Chara>> charaList,
                                         bool isSuccess);
    // Nodes may be absent for absent members.
    Routine CreateInfomationResultMessage(Shared<Domain::PracticeExecute> practiceExecute, int charaId1, int charaId2,
                                          int charaId3, Ref<Node> target1, Ref<Node> target2, Ref<Node> target3);
    Routine CreateInfomationResultMessageParam(int charaId, Shared<Domain::PracticeExecute> practiceExecute,
                                               Ref<Node> target);
    Routine CreateInfomationResultMessageUserParam(Shared<Domain::PracticeExecute> practiceExecute);

    const std::array<std::string, 3>& Lines() const { return _messageStr; }
    std::string TypingLine() const;

private:
    Routine PutTextDraw(std::string putStr);
    Routine PutTextAfter(std::string putStr);
    void UpdateText(const std::string& putStr);

    Ref<Text> _messageText, _putMessageText;
    std::array<Ref<PlacticeResultParamView>, 3> _resultParamViews;
    std::array<std::string, 3> _messageStr;
    // A typing routine is recorded from its start to its end. Stopping the log's routines leaves the record and the
    // break flag as they are, so a message after that goes to the log after its first character.
    bool _putTextDrawCoroutine = false, _isPutTextDrawBreak = false;
    std::vector<RoutineHandle> _routines;
};

}  // namespace Orvane::View::Practice
