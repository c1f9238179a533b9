/*
 * Writes the practice's log and sends the gains to the pop-up views over the members. The Create
 * routines build sentences and pass them to AddMessage, which starts PutTextDraw to type one out;
 * UpdateText then moves it into the three log lines. The routines wait TEXT_NEXT_WAIT between
 * messages to leave time for typing. A message that comes too early cuts the typing short, but the
 * whole sentence still reaches the log.
 */
#include "features/practice/run/practice_infomation_view.h"

#include "base/strings.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/common/sources.h"
#include "domain/practice/practice_execute.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/text.h"
#include "features/practice/results/practice_status_controller.h"
#include "master/tables/practice_tables.h"

namespace Orvane::View::Practice {
namespace {

using Domain::Store;
using Label = PlacticeResultParamView::Label;

}  // namespace

void PracticeInfomationView::init() {
    _messageText->SetText("");
    _putMessageText->SetText("");
    _messageStr = {};
    for (const RoutineHandle& routine : _routines) routine.Stop();
    _routines.clear();
}

std::string PracticeInfomationView::TypingLine() const { return _putMessageText->GetText(); }

// A message for an inactive log is dropped. When nothing is being typed the message starts
// directly; otherwise the break flag tells the present routine to finish early and PutTextAfter
// starts the new one.
void PracticeInfomationView::AddMessage(std::string putStr) {
    if (!GetNode().IsActiveInHierarchy()) return;
    if (!_putTextDrawCoroutine) {
        _putTextDrawCoroutine = true;
        _routines.push_back(StartRoutine(PutTextDraw(std::move(putStr))));
        return;
    }
    _isPutTextDrawBreak = true;
    _routines.push_back(StartRoutine(PutTextAfter(std::move(putStr))));
}

// The message typed meanwhile goes to the log at its next character, and this one begins at once.
Routine PracticeInfomationView::PutTextAfter(std::string putStr) {
    co_await Until([this] { return _putTextDrawCoroutine; });
    _routines.push_back(StartRoutine(PutTextDraw(std::move(putStr))));
}

// Length and cuts are counted in characters, not bytes, so a Japanese character is never split. At
// 0.05 seconds each, 20 characters take about one second, and roughly 40 fit into the two seconds
// between messages. An empty string skips the loop and logs a blank line.
Routine PracticeInfomationView::PutTextDraw(std::string putStr) {
    const int length = Utf8::Length(putStr);
    for (int shown = 1; shown <= length; ++shown) {
        // The flag raised for the old message may still be up when its successor starts, so the
        // first character is typed without looking at it.
        if (shown > 1 && _isPutTextDrawBreak) break;
        _putMessageText->SetText(Utf8::Substring(putStr, 0, shown));
        co_await Seconds(TEXT_PUT_WAIT);
    }
    _putMessageText->SetText("");
    UpdateText(putStr);
    _putTextDrawCoroutine = false;
    _isPutTextDrawBreak = false;
}

void PracticeInfomationView::UpdateText(const std::string& putStr) {
    // The oldest line falls out at the front: a, b, c followed by d becomes b, c, d. After init
    // the first message therefore stands on the third line, below two blank ones.
    std::shift_left(_messageStr.begin(), _messageStr.end(), 1);
    _messageStr.back() = putStr;
    std::string text;
    for (const std::string& line : _messageStr) text += line + "\n";
    _messageText->SetText(text);
}

Routine PracticeInfomationView::CreateInfomationStateMessage(
    Shared<const Master::MasterPracticeMessage> masterPracticeMessage, int practiceType,
    std::vector<Shared<Domain::Chara>> charaList, bool isSuccess) {
    RandomSource& random = Runtime::Random();
    std::string name;
    if (!charaList.empty()) name = charaList.at(random.Range(0, static_cast<int>(charaList.size())))->Name();
    // A success by two or more names the group in place of the member drawn above. A success
    // alone, or any comment made during the practice, keeps the drawn name.
    if (isSuccess && charaList.size() == 2) name = "ふたり";
    if (isSuccess && charaList.size() > 2) name = "みんな";
    std::string message;
    if (isSuccess) {
        message = masterPracticeMessage->GetSuccessMessage(name, random);
    } else {
        // Types 1 to 4 choose the shoot, dribble, pass or defense comment. Another type leaves the
        // message empty, which still moves the log up by a blank line.
        switch (practiceType) {
            case 1: message = masterPracticeMessage->GetShootMessage(name, random); break;
            case 2: message = masterPracticeMessage->GetDribbleMessage(name, random); break;
            case 3: message = masterPracticeMessage->GetPassMessage(name, random); break;
            case 4: message = masterPracticeMessage->GetDefenseMessage(name, random); break;
            default: break;
        }
    }
    AddMessage(std::move(message));
    co_await Seconds(TEXT_NEXT_WAIT);
}

// One index ties together a member's id, node and pop-up view, so an absent member must keep an
// empty place and not close the gap. The costume part, with its wait, is left out when no costume
// experience was gained; the bond's sentence is added in either case.
Routine PracticeInfomationView::CreateInfomationResultMessage(Shared<Domain::PracticeExecute> practiceExecute,
                                                              int charaId1, int charaId2, int charaId3,
                                                              Ref<Node> target1, Ref<Node> target2, Ref<Node> target3) {
    co_await Seconds(TEXT_NEXT_WAIT);
    const std::array ids{charaId1, charaId2, charaId3};
    const std::array targets{target1, target2, target3};
    if (practiceExecute->AddCostumeExp() >= 1) {
        AddMessage(fmt::format("技習得度が{}上がった！", practiceExecute->AddCostumeExp()));
        for (size_t place = 0; place < ids.size(); ++place) {
            if (ids[place] < 1 || !targets[place]) continue;
            // The sentence speaks for the whole group, but a figure rises only over members whose
            // costume has a WazaId of at least 1.
            if (Store().CharaList()->GetChara(ids[place])->Costume()->WazaId() >= 1)
                _resultParamViews[place]->SetPracticeResult(Label::Exp, practiceExecute->AddCostumeExp(),
                                                            *targets[place]);
        }
        co_await Seconds(TEXT_NEXT_WAIT);
    }
    // The subject follows the number of people: one is paired with the coach, two with each other,
    // and the rest share a wording for each of them.
    const int people = practiceExecute->NumberPeople();
    const char* subject = people == 1   ? "監督とのオルヴァネが"
                          : people == 2 ? "ふたりのオルヴァネが"
                                        : "それぞれのオルヴァネが";
    AddMessage(fmt::format("{}{}深まった！", subject, practiceExecute->AddOrvane()));
    for (size_t place = 0; place < targets.size(); ++place)
        if (targets[place])
            _resultParamViews[place]->SetPracticeResult(Label::Orvane, practiceExecute->AddOrvane(), *targets[place]);
    co_await Seconds(TEXT_NEXT_WAIT);
}

// Gains are the reply's base values less the member's present ones, so this has to run while the
// member still holds the old values. Each reported status takes two seconds, so four take eight,
// and a member without gains ends the routine at once.
Routine PracticeInfomationView::CreateInfomationResultMessageParam(int charaId,
                                                                   Shared<Domain::PracticeExecute> practiceExecute,
                                                                   Ref<Node> target) {
    const auto chara = Store().CharaList()->GetChara(charaId);
    std::array<int, 4> gains{};
    if (const auto* record = practiceExecute->GetUpdateCharaResponseFromCharaId(charaId))
        gains = {record->shoot - chara->BaseShoot(), record->dribble - chara->BaseDribble(),
                 record->pass - chara->BasePass(), record->defense - chara->BaseDefense()};
    const std::array values{chara->Shoot(), chara->Dribble(), chara->Pass(), chara->Defense()};
    const std::array caps{chara->AppendShootMax(), chara->AppendDribbleMax(), chara->AppendPassMax(),
                          chara->AppendDefenseMax()};
    constexpr std::array<const char*, 4> Words{"のシュートが", "のドリブルが", "のパスが", "のディフェンスが"};
    constexpr std::array Labels{Label::Shoot, Label::Dribble, Label::Pass, Label::Defense};
    for (size_t stat = 0; stat < gains.size(); ++stat) {
        // A status already at its cap is passed over even if its base value rose. Without a node
        // neither the sentence nor the figure appears.
        if (gains[stat] <= 0 || !target || values[stat] >= caps[stat]) continue;
        AddMessage(fmt::format("{}{}{}上がった！", chara->Name(), Words[stat], gains[stat]));
        // The first pop-up view serves whichever member is passed in, so two of these routines
        // running at once would share it.
        _resultParamViews[0]->SetPracticeResult(Labels[stat], gains[stat], *target);
        co_await Seconds(TEXT_NEXT_WAIT);
    }
}

Routine PracticeInfomationView::CreateInfomationResultMessageUserParam(
    Shared<Domain::PracticeExecute> practiceExecute) {
    if (practiceExecute->AddExp() > 0) AddMessage(fmt::format("監督経験値を{}獲得した！", practiceExecute->AddExp()));
    // The wait is kept even when no experience was gained and nothing was added.
    co_await Seconds(TEXT_NEXT_WAIT);
}

}  // namespace Orvane::View::Practice
