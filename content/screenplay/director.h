// Writes a script's commands and its manifest, and keeps track of the stage meanwhile: who stands where, with which
// face. Whatever the game would silently ignore throws here.
#pragma once

#include <optional>

#include "content/screenplay/screenplay.h"
#include "features/story/script/adv_script.h"

namespace Orvane::Content {

using View::Adv::AdvCommand;

class Director {
public:
    using Member = Company::Member;

    template <class... Params>
    void Emit(AdvCommand command, const Params&... params) {
        std::string line = std::to_string(static_cast<int>(command));
        ((line += (line.find(' ') == line.npos ? " " : ",") + fmt::to_string(params)), ...);
        _scenario.script += line + '\n';
    }
    // For a command that begins with the identity of somebody on stage.
    template <class... Params>
    void EmitOn(const Member& member, AdvCommand command, const Params&... params) {
        const int costume = ActorOf(member).costume;
        Emit(command, member.id, costume / 100, costume % 100, params...);
    }
    void Need(const std::string& manifestLine);
    void ShowStill(int stillId);

    // For his next entrance; without a member, for everybody's.
    void Wear(const Member* member, int costume);
    bool IsOnStage(const Member& member) const { return _stage.contains(member.id); }
    // Brings him on, or moves him there.
    void Put(const Member& member, int x, int frames);
    void SetNear(const Member& member, bool isNear);
    void Exit(const Member& member, int frames);
    void ExitAll(int frames);
    void SetExpression(const Member& member, int expression);
    // The speaker comes to the front and opens his mouth; the others shut theirs.
    void GiveWord(const Member* speaker);
    // A mark that lasts no longer than the current text.
    void MarkLine(const Member& member, int mark);
    // Shows the faces that have changed.
    void UpdateFaces();

    void PlayVoice(const Member& member, int mood);
    // 0 for silence.
    void PlayMusic(int cue);

    void BeginPage() { _leaving = 0; }
    void Choose(const std::vector<std::string>& choices);
    void BeginBranch(int choice);
    void EndBranch();
    Scenario Finish();

private:
    struct Actor {
        const Member* member = nullptr;
        int costume = 0, x = 0, expression = 0;
        bool isNear = false;
        // Unknown after a branch.
        std::optional<int> shownFace = {};
        std::optional<int> mark = {};

        int Priority() const;
        int Y() const;
        std::string Folder() const;
    };
    using Stage = std::map<int, Actor>;

    Actor& ActorOf(const Member& member);

    Scenario _scenario;
    std::set<std::string> _needs;
    Stage _stage;
    // While a branch is open, the stage as it found it.
    std::optional<Stage> _stageBeforeBranch;
    std::map<int, int> _costumes;
    int _commonCostume = 0;
    // Those who are fading out still take up a place.
    int _leaving = 0;
    int _speaker = 0, _choices = 0, _music = 0, _voice = 0, _voicesPlayed = 0;
};

}  // namespace Orvane::Content
