#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/render/Sprite.h"
#include "skins/SkinInfo.h"

// The skin catalogue (set in the scene, in store order) and the pictures of
// the current skin: block values, interface pictures, mission icons. It also
// takes the end-of-game screenshot that the game-over panel shows.
class ConfigeManager : public Toolkit::MonoSingleton<ConfigeManager> {
 public:
  std::vector<SkinInfo> m_ConfigList;
  // Type → the index of its entry in m_ConfigList (the first entry of a type
  // wins; an index, so that a copied manager still points into its own list).
  // Built by Init; m_ConfigList must not change afterwards.
  std::map<SkinType, size_t> m_ConfigDic;

  // Indexes the catalogue and reports entries that break its rules.
  void Init() override;
  const std::vector<SkinInfo>& Config() const { return m_ConfigList; }
  // The catalogue entry of a skin; none when the catalogue lacks it.
  SkinInfo* Find(SkinType type);
  const SkinInfo* Find(SkinType type) const;

  // The picture of a block value in the skin (else in its fallback skin),
  // cached in the skin's entry. The caller names the skin that is on (the
  // player data keeps it: the catalogue sits below the data).
  qv::SpritePtr GetValueIcon(SkinType skin, int value);
  // The skin's replacement for an interface picture; none when the skin has
  // no such picture or is not in the catalogue.
  qv::SpritePtr GetSpriteByName(SkinType skin, const std::string& name);
  // "ui/MissionType/type{n}", loaded on every call.
  qv::SpritePtr GetMissionTypeSprite(int missionType);

  // The last screenshot, the size of the screen; none after a capture failed.
  qv::SpritePtr m_WinTexture;
  const qv::SpritePtr& WinTexture() const { return m_WinTexture; }

  // Once this frame has been drawn: captures the screen as m_WinTexture
  // (freeing the previous picture), writes it to ScreenshotPath() and runs the
  // action. Every call keeps its own action, and the action runs once whether
  // or not the capture or the file worked (a failure is an error line).
  void CaptureScreenshot(std::function<void()> action);
  // Writes m_WinTexture to ScreenshotPath(), replacing the file; false (with
  // an error line) when there is no picture or it cannot be written.
  bool WriteResultToLocal();
  // The screenshot file in the player's data folder.
  std::filesystem::path ScreenshotPath() const;
  // The same, once the last screenshot's file is whole: a window writes it
  // beside the frames that follow the capture (encoding a full window takes
  // tens of milliseconds), so what reads the file waits for it here.
  std::filesystem::path WrittenScreenshotPath();
  ~ConfigeManager() override;

 private:
  void TakeScreenshot();
  // Waits for the file being written; a failure is its error line.
  void AwaitScreenshotFile();
  void OnRelease() override;

  std::thread m_ScreenshotWriter;                    // writing the last screenshot's file while joinable
  std::shared_ptr<std::string> m_ScreenshotProblem;  // why that write failed; empty once written
};
