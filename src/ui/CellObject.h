#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// One level button of the level select. Its number text is its identity; it
// shows the lock until the level is unlocked, and then starts the level.
class CellObject : public qv::Component {
 public:
  qv::Ref<qv::GameObject> m_Lock;    // shown while locked
  qv::Ref<qv::GameObject> m_UnLock;  // shown once unlocked; carries the button that starts the level
  qv::Ref<qv::Text> m_text;          // the level number in plain digits
  bool m_unlock = false;

  // The number m_text holds; 0 when it holds none.
  int LevelNumber() const;
  // The unlocked button: the level is set up and started.
  void onclickUnlock();
  // The locked button does nothing.
  void onclickLock() {}

  // Sets level levelNum up (selected, prepared, handed to the board, the board
  // rebuilt) and, once the panels in front have closed, starts it: through the
  // level-mode help on level 1 while the level tutorial is not done. A number
  // outside the table is one error line and starts nothing.
  static void StartLevel(int levelNum);

 protected:
  // A button never returns to locked: unlocking is picked up when the
  // button is activated again, each time the level select opens.
  void OnEnable() override;
};


