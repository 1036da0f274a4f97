/*
 * Supplies the fallback flow that answers while no real one is installed. Each operation ignores
 * its arguments and hands its own name to one helper that logs it, so a button press leaves an
 * error line and changes nothing.
 */
#include "ui/GameFlow.h"

#include <string>

#include "core/DebugManager.h"

namespace {

class MissingGameFlow final : public GameFlow {
 public:
  void LoadFinished() override { Missing("LoadFinished"); }
  void PopContinueGame() override { Missing("PopContinueGame"); }
  void PopNewGame() override { Missing("PopNewGame"); }
  void PopGameHome() override { Missing("PopGameHome"); }
  void ContinueGame() override { Missing("ContinueGame"); }
  void ContinueToGameOver() override { Missing("ContinueToGameOver"); }
  void AchievementContinue() override { Missing("AchievementContinue"); }
  void PauseContinue() override { Missing("PauseContinue"); }
  void GameRestart() override { Missing("GameRestart"); }
  void PuaseHome() override { Missing("PuaseHome"); }
  void PauseRank() override { Missing("PauseRank"); }
  void GameAudio() override { Missing("GameAudio"); }
  void GameNoAudio() override { Missing("GameNoAudio"); }
  void GradeGame(int) override { Missing("GradeGame"); }
  void ShowVideo(GAEvent::EAdName) override { Missing("ShowVideo"); }
  void UseSkin(SkinType) override { Missing("UseSkin"); }
  void UnlockSkin(SkinType, int) override { Missing("UnlockSkin"); }
  void OnClickOpenWatch() override { Missing("OnClickOpenWatch"); }

 private:
  // Hides the base's Missing() inside this class, so the overrides reach this logger and not the
  // accessor of the same name.
  static void Missing(const char* call) {
    DebugManager::Instance()->LogError(std::string("GameUIManager no game flow is installed: ") + call +
                                       " does nothing");
  }
};

}  // namespace

GameFlow& GameFlow::Missing() {
  // Built on the first call and shared by later ones, so the returned reference stays valid until
  // the program exits.
  static MissingGameFlow missing;
  return missing;
}
