/*
 * Runs the loading dots on two clocks: a tween of m_ShowTime seconds decides when the panel ends,
 * while OnFrame adds up frame time to step the text. Completion clears m_Show before the open
 * action runs, then closes the panel with the close action.
 */
#include "ui/LoadPanel.h"

#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kDotSteps = 3;
constexpr const char *kDots[kDotSteps] = {".", "..", "..."};

}  // namespace

void LoadPanel::Show(Action openAction, Action closeAction) {
  m_Show = true;
  m_ShowTimer = 0;
  gameObject().SetActive(true);
  // The timer is a move of the panel to where it already stands.
  const qv::Ref<LoadPanel> self(this);
  engine()
      .tweens()
      .MoveLocal(gameObject(), gameObject().localPosition(), m_ShowTime)
      .OnComplete([self, openAction = std::move(openAction), closeAction = std::move(closeAction)] {
        if (!self) return;
        self->m_Show = false;
        if (openAction) openAction();
        self->Close(closeAction, 0);
      });
}

void LoadPanel::OnFrame() {
  if (!m_Show) return;
  // The second remainder keeps the index in 0..2 even for a negative count: -1 gives 2.
  const int dots = ((count % kDotSteps) + kDotSteps) % kDotSteps;
  if (qv::Text *text = m_Text.get()) text->text = std::string() + kDots[dots];
  m_ShowTimer += engine().clock.deltaTime();
  if (m_ShowTimer >= m_ShowIntervale) {
    m_ShowTimer = 0;
    count = (count + 1) % kDotSteps;
  }
}
