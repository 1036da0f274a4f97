/*
 * Writes messages into a text log and clears it, skipping whichever reference is unset.
 */
#include "ads/OPAdTest.h"

void OPAdTest::OnClickClear() {
  if (qv::Text* text = log.get()) text->text.clear();
}

void OPAdTest::ShowLog(const std::string& message) {
  if (qv::Text* text = log.get()) text->text += message + "\n";
  if (qv::ScrollRect* view = scroll.get()) view->SetNormalizedPosition(0);
}
