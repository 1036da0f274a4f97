#include "ads/AdFlow.h"

#include <string>

#include "core/DebugManager.h"

namespace {

class MissingAdFlow final : public AdFlow {
 public:
  GAEvent::EAdName VideoType() const override {
    Missing("VideoType");
    return GAEvent::EAdName::unknow;
  }
  void SetVideoType(GAEvent::EAdName) override { Missing("SetVideoType"); }
  void SetIsCallBack(int) override { Missing("SetIsCallBack"); }
  void RewardVideoEnd(bool) override { Missing("RewardVideoEnd"); }
  void RewardVideoGetMoney(bool) override { Missing("RewardVideoGetMoney"); }
  void DoubleMoney() override { Missing("DoubleMoney"); }
  void BigVideoEnd(bool) override { Missing("BigVideoEnd"); }

 private:
  // Inside this class the name hides AdFlow::Missing(), so the overrides reach this logger.
  static void Missing(const char* call) {
    DebugManager::Instance()->LogError(std::string("SDKCallBack no game flow is installed: ") + call + " does nothing");
  }
};

}  // namespace

AdFlow& AdFlow::Missing() {
  // Built on the first call and shared by later ones.
  static MissingAdFlow missing;
  return missing;
}
