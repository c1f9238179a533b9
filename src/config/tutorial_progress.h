// The steps of the tutorial, as the server counts them. The tutorial-progress table names each step's scene.
#pragma once

namespace Orvane::TutorialProgress {

// The story-match steps share a value that the server never reaches, so their guide stays out of the tutorial.
inline constexpr int Soccer = -1;

inline constexpr int Opening = 1;
inline constexpr int Present = 11;
inline constexpr int PresentSecond = 12;
inline constexpr int PresentEnd = 13;
inline constexpr int Practice = 21;
inline constexpr int PracticeTwoMembers = 22;
inline constexpr int PracticeEnd = 23;
inline constexpr int SoccerGameConfirm = 31;
inline constexpr int SoccerGame = 32;
inline constexpr int SoccerGameResult = 33;
inline constexpr int OrvaneMap = 41;
// Back on the bond map after its scenario, on the way to the gacha.
inline constexpr int OrvaneMapAfterScenario = 51;
inline constexpr int Gacha = 61;
inline constexpr int ChallengeButton = 81;
inline constexpr int Challenge = 82;
inline constexpr int End = 99;

}  // namespace Orvane::TutorialProgress
