#pragma once

#include <functional>
#include <string>

// What the board asks of the game around it: whether a panel covers it, and
// the panels and game-flow steps its outcomes lead to. The board owns this
// interface because the panels and the game flow sit above it; the game flow
// implements it and installs it at start-up (GamePlayManager::SetHost).
class BoardHost {
 public:
  using Action = std::function<void()>;

  // A panel is open over the board.
  virtual bool PanelOpen() const = 0;
  // A panel is open or still sliding out over the board: the aim waits, so a
  // second tap on a closing panel does not shoot.
  virtual bool PanelInTheWay() const = 0;
  // The message box (the level help) is open: the guided shot waits.
  virtual bool MessageBoxOpen() const = 0;
  // The game is over and its screenshot taken: the continue offer, or, once
  // the continue is used up, the game-over flow.
  virtual void OfferContinue() = 0;
  virtual void GameOver() = 0;
  // The level's won or lost banner; opened runs once it has opened.
  virtual void ShowLevelResult(Action opened) = 0;
  // The banner closes after delay seconds, then the game-over flow runs once.
  virtual void CloseResultThenGameOver(float delay) = 0;
  // The milestone panel saying text about the value; opened runs once it has opened.
  virtual void ShowMilestone(const std::string& text, int value, Action opened) = 0;
  // The level's mission banner; done runs once it has played.
  virtual void ShowMission(Action done) = 0;
  // The classic tutorial: its finger shows, goes, and its shot completes it.
  virtual void ShowCourseFinger() = 0;
  virtual void StopCourse() = 0;
  virtual void CompleteCourse() = 0;

  // Stands in while no host is installed: every call is one error line and
  // does nothing (no panel counts as open).
  static BoardHost& Missing();

 protected:
  ~BoardHost() = default;
};
