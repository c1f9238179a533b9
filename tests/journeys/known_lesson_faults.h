// What the look at the lessons finds that another change is to mend, each with its step, for the journeys that look.
#pragma once

#include "tools/harness/game/lesson_sight.h"

namespace Orvane::Testing {

// What the practice ground's lessons show wrong while that screen's buttons are laid out anew, each with its step; they
// go with that work.
inline const std::vector<std::pair<int, std::string_view>> PracticeGroundFaultsForNow = {
    // The gift's labels under the header and the guide, the arrow over the item list's and the buttons' words.
    {11, "Practice/Screen/PracticeView/"},
    {12, "Practice/Screen/PracticeView/"},
    {13, "Practice/Screen/PracticeView/"},
    // ひろと behind the item list.
    {12, "ひろと, whom the words name, is hidden behind"},
    // The practice's dialogs under her words, the status panels over the members, the arrow over the buttons' words
    // and short of the partner's row, and the member who walks out of the window.
    {21, "Practice/PracticeRun/Run/"},
    {22, "Practice/PracticeRun/Run/"},
    {23, "Practice/PracticeRun/Run/"},
    {21, "Practice/Screen/PracticeView/PracticeButtons/"},
    {22, "Practice/Screen/PracticeView/PracticeButtons/"},
    {23, "Practice/Screen/PracticeView/PracticeButtons/"},
    // The rival's offer, which the ground opens once the practice has been reported, under her words.
    {31, "Practice/PracticeRun/Run/EncountPopUp/"},
    {21, "the guide's arrow points at nothing"},
    {22, "the guide's arrow points at nothing"},
    {23, "the guide's arrow points at nothing"},
};

// What the looks found but the known faults, one line each: "step 31 (SoccerGameConfirm, look 4): ...".
inline std::vector<std::string> UnknownLessonFaults(const LessonLooks& looks) {
    std::vector<std::string> faults;
    for (const LessonLooks::Fault& fault : looks.Faults()) {
        const bool isKnown = std::ranges::any_of(PracticeGroundFaultsForNow, [&](const auto& known) {
            return known.first == fault.step && fault.text.find(known.second) != std::string::npos;
        });
        if (!isKnown)
            faults.push_back(fmt::format("step {} ({}, look {}): {}", fault.step, fault.scene, fault.look, fault.text));
    }
    return faults;
}

}  // namespace Orvane::Testing
