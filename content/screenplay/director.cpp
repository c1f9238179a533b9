/*
 * Turns stage directions into the lines of a script and its manifest, both gathered in _scenario.
 * The actor methods check the request against _stage, and keep it in step with the commands they
 * write. SetExpression and GiveWord only note what a face should be, so UpdateFaces has to follow
 * them before it is written. Finish moves the result out, which makes it the last call.
 */
#include "content/screenplay/director.h"

#include "base/errors.h"

namespace Orvane::Content {
namespace {

using enum AdvCommand;

constexpr int UsualPriority = 2, UsualY = -12, NearY = -56;
constexpr int BlinkInterval = 110, MarkLoops = 2;
// Added to ten times an expression.
constexpr int EyesClosed = 1, MouthOpen = 2, EyesHalfClosed = 4;
constexpr int FirstStoryVoice = 200000, VoicesPerMood = 3;

}  // namespace

// Splits the id into pairs of digits: 1040200 gives "01_04_02_00".
std::string StillName(int id) {
    return fmt::format("{:02}_{:02}_{:02}_{:02}", id / 1000000, id / 10000 % 100, id / 100 % 100, id % 100);
}

int Director::Actor::Priority() const { return isNear ? View::Adv::CloseUpPriority : UsualPriority; }
int Director::Actor::Y() const { return isNear ? NearY : UsualY; }
// Member 7 in costume 801 gives "00007/08_01".
std::string Director::Actor::Folder() const {
    return fmt::format("{:05}/{:02}_{:02}", member->id, costume / 100, costume % 100);
}

// EmitOn also looks people up here, so a command for somebody who is off stage throws before it is
// written.
Director::Actor& Director::ActorOf(const Member& member) {
    if (!IsOnStage(member)) Throw("he is not on stage");
    return _stage.at(member.id);
}

// The set keeps each manifest line single, in the order of first need.
void Director::Need(const std::string& manifestLine) {
    if (_needs.insert(manifestLine).second) _scenario.manifest += manifestLine + '\n';
}

void Director::ShowStill(int id) {
    Need("cg " + StillName(id));
    _scenario.stills.insert(id);
    Emit(DisplayCG, id / 1000000, id / 10000 % 100, id / 100 % 100, id % 100);
}

// A costume for everybody also drops the individual choices made earlier. It is not checked here,
// because Put replaces it for those who do not own it. Nobody already on stage changes, since only
// an entrance reads these.
void Director::Wear(const Member* member, int costume) {
    if (!member) {
        _costumes.clear();
        _commonCostume = costume;
    } else if (member->costumes.contains(costume)) {
        _costumes[member->id] = costume;
    } else {
        Throw("he has no such costume");
    }
}

void Director::Put(const Member& member, int x, int frames) {
    if (IsOnStage(member)) {
        Actor& actor = ActorOf(member);
        // Somebody who already stands there gets no command.
        if (std::exchange(actor.x, x) != x) EmitOn(member, MoveChara, x, actor.Y(), frames);
        return;
    }
    if (std::ssize(_stage) + _leaving >= View::Adv::MaxCharas)
        Throw("the stage is full, counting those who are leaving");
    // Guests have only their own clothes.
    const int wanted = _costumes.contains(member.id) ? _costumes.at(member.id) : _commonCostume;
    // The entry must exist before EmitOn, which reads the costume from it. A newcomer has no shown
    // face yet, so the next UpdateFaces writes one.
    const Actor& actor = _stage[member.id] = {&member, member.costumes.contains(wanted) ? wanted : 0, x};
    Need("chara " + actor.Folder());
    EmitOn(member, DisplayChara, x, actor.Y(), actor.Priority(), frames);
}

void Director::SetNear(const Member& member, bool isNear) {
    Actor& actor = ActorOf(member);
    actor.isNear = isNear;
    Emit(ChangePriority, member.id, actor.Priority());
    EmitOn(member, MoveChara, actor.x, actor.Y(), 0);
}

// The command needs the stage entry for its costume, so it comes before the erasure. With 0 frames
// the place is free at once, otherwise only when the next page begins.
void Director::Exit(const Member& member, int frames) {
    EmitOn(member, HideChara, frames);
    _stage.erase(member.id);
    if (frames > 0) ++_leaving;
}

void Director::ExitAll(int frames) {
    while (!_stage.empty()) Exit(*_stage.begin()->second.member, frames);
}

void Director::SetExpression(const Member& member, int expression) { ActorOf(member).expression = expression; }

// Stops the marks of the previous text first, then raises the speaker if he shares the stage. A
// speaker may be off stage, in which case every mouth on it stays shut.
void Director::GiveWord(const Member* speaker) {
    _speaker = speaker ? speaker->id : 0;
    for (auto& [id, actor] : _stage)
        if (const auto mark = std::exchange(actor.mark, std::nullopt)) EmitOn(*actor.member, StopEmotion, *mark);
    if (_stage.size() > 1 && _stage.contains(_speaker)) Emit(ChangePriority, _speaker, _stage.at(_speaker).Priority());
}

// Has to come after GiveWord, which would stop the mark again. It is kept in the actor so that the
// next GiveWord can stop it.
void Director::MarkLine(const Member& member, int mark) {
    ActorOf(member).mark = mark;
    EmitOn(member, PlayEmotion, 0, 0, mark, MarkLoops);
}

// With expression 3 the speaker gets face 32, and a listener gets 30, with 31 and 34 needed for
// his blinking. A face that is already shown writes nothing.
void Director::UpdateFaces() {
    for (auto& [id, actor] : _stage) {
        const int face = 10 * actor.expression + (id == _speaker ? MouthOpen : 0);
        if (std::exchange(actor.shownFace, face) == face) continue;
        const auto need = [&](int number) { Need(fmt::format("face {},{:03}", actor.Folder(), number)); };
        need(face);
        EmitOn(*actor.member, ChangeFace, face, 0, actor.member->faceHeight);
        // Only listeners blink, which spares a third of the pictures.
        if (id == _speaker) continue;
        need(face + EyesClosed);
        need(face + EyesHalfClosed);
        EmitOn(*actor.member, Blink, face + EyesClosed, BlinkInterval);
    }
}

// Member 7 in mood 2 gets 7200200, 7200201 or 7200202. The count that picks the last digit runs on
// over all members and moods. The previous voice is stopped first, so two never overlap.
void Director::PlayVoice(const Member& member, int mood) {
    if (!member.hasVoice) Throw("he has no voice");
    if (_voice != 0) Emit(StopVoice, _voice);
    _voice = member.id * 1000000 + FirstStoryVoice + mood * 100 + _voicesPlayed++ % VoicesPerMood;
    Need(fmt::format("voice {}", _voice));
    Emit(AdvCommand::PlayVoice, _voice);
}

// The cue is remembered because stopping needs its number. Silence when nothing plays writes no
// command.
void Director::PlayMusic(int cue) {
    if (cue != 0) {
        Need(fmt::format("bgm {}", cue));
        Emit(PlayBGM, cue);
    } else if (_music != 0) {
        Emit(StopBGM, _music);
    }
    _music = cue;
}

// The number of choices stays valid for BeginBranch until the next call. The texts are joined with
// commas, so they must not contain any themselves.
void Director::Choose(const std::vector<std::string>& choices) {
    _choices = static_cast<int>(choices.size());
    if (_choices > View::Adv::MaxChoices) Throw("there is room for {} choices", View::Adv::MaxChoices);
    std::string messages;
    for (const std::string& choice : choices) messages += (messages.empty() ? "" : ",") + choice;
    Emit(Select, _choices, messages);
    BeginPage();
}

// Choices count from 1. Branches do not nest, since there is room for one saved stage.
void Director::BeginBranch(int choice) {
    if (_stageBeforeBranch) Throw("the \"if\" before this one has no \"end\"");
    if (choice < 1 || choice > _choices) Throw("there is no choice {}", choice);
    _stageBeforeBranch = _stage;
    Emit(If, choice);
}

// Which branch the player takes is unknown here, so what follows must hold for each of them. That
// is why places, costumes and closeness must match the saved stage, while faces may differ: they
// are forgotten, and the next UpdateFaces writes them all again.
void Director::EndBranch() {
    if (!_stageBeforeBranch) Throw("\"end\" without \"if\"");
    const auto standsAlike = [](const auto& a, const auto& b) {
        const auto stance = [](const Actor& actor) {
            return std::tie(actor.member, actor.costume, actor.x, actor.isNear);
        };
        return stance(a.second) == stance(b.second);
    };
    if (!std::ranges::equal(_stage, *_stageBeforeBranch, standsAlike))
        Throw("a branch must leave everybody standing where it found them");
    _stage = *std::exchange(_stageBeforeBranch, std::nullopt);
    for (auto& [id, actor] : _stage) actor.shownFace.reset();
    Emit(EndIf);
}

Scenario Director::Finish() {
    if (_stageBeforeBranch) Throw("the last \"if\" has no \"end\"");
    if (_scenario.script.empty()) Throw("the story is empty");
    return std::move(_scenario);
}

}  // namespace Orvane::Content
