#include "board/tool.h"

#include <memory>
#include <sstream>
#include <utility>

#include "core/DebugManager.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace {

constexpr float kFlySeconds = 1;
constexpr float kFlyScale = 1.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr qv::Color kFadedWhite{1, 1, 1, 0.5f};

}  // namespace

namespace tool {

qv::RoutineId DiamondAnim(std::string coinTemplate, qv::GameObject* parent, int /*Num*/, qv::Vec2 from, qv::Vec2 to,
                          std::function<void()> action, qv::Component* owner) {
  qv::Scene* scene = qv::Scene::Current();
  if (!scene) return 0;
  // The scheduler runs a copy of the step each time: what it remembers is shared.
  auto started = std::make_shared<bool>(false);
  // The action runs long after the routine ended: it is skipped once the owner is gone.
  auto guarded = [ownerRef = qv::Ref<qv::Component>(owner), action = std::move(action)] {
    if (action && (ownerRef.IsUnset() || ownerRef)) action();
  };
  auto step = [coinTemplate = std::move(coinTemplate), parentRef = qv::Ref<qv::GameObject>(parent), from, to,
               action = std::move(guarded), started] {
    if (*started) return false;  // the frame after the fly began: done
    *started = true;
    // A parent destroyed while the routine waited leaves the coin nowhere to fly.
    if (!parentRef.IsUnset() && !parentRef) return false;
    PlayGetRewardAnim(coinTemplate, parentRef.get(), from, to, action);
    return true;
  };
  return scene->engine().routines.Every(0, std::move(step), owner);
}

void PlayGetRewardAnim(std::string_view coinTemplate, qv::GameObject* parent, qv::Vec2 from, qv::Vec2 to,
                       std::function<void()> action) {
  // The instance lands last among the parent's children: drawn on top.
  qv::GameObject* coin = InstanObj(coinTemplate, parent);
  if (!coin) return;
  qv::Image* image = coin->GetComponent<qv::Image>();
  if (image) image->raycastTarget = false;  // the flying coin never takes a tap
  coin->SetWorldPosition(from);
  coin->SetLocalScale(kFlyScale);
  qv::Tweens& tweens = coin->scene().engine().tweens();
  tweens.MoveWorld(*coin, to, kFlySeconds)
      .OnComplete([&tweens, coinRef = qv::Ref<qv::GameObject>(coin), imageRef = qv::Ref<qv::Image>(image),
                   action = std::move(action)] {
        if (action) action();
        if (!coinRef) return;  // the action took the coin away
        if (imageRef) tweens.ColorTo(*imageRef, kFadedWhite, kFadeSeconds);
        tweens.ScaleTo(*coinRef, 1.0f, kFadeSeconds);
        coinRef->scene().Destroy(*coinRef, kFadeSeconds);
      });
}

qv::GameObject* InstanObj(std::string_view coinTemplate, qv::GameObject* parent) {
  qv::Scene* scene = qv::Scene::Current();
  if (!scene || coinTemplate.empty()) return nullptr;
  return scene->Instantiate(coinTemplate, parent);
}

qv::Color HexcolorTofloat(std::string_view text) {
  if (auto parsed = qv::Color::ParseHtml(text)) return *parsed;
  DebugManager::Instance()->LogError(" error color translate faild");
  return qv::Color::White();
}

qv::Color ChangeAlpha(qv::Color color, float alpha) {
  if (alpha >= 0 && alpha <= 1) {
    color.a = alpha;
    return color;
  }
  std::ostringstream line;
  line << "tool.ChangeAlpha error parma alpha = " << alpha;
  DebugManager::Instance()->LogError(line.str());
  return {0, 0, 0, 0};
}

void SetLocalPositionX(qv::GameObject& target, float x) { target.SetLocalPosition({x, target.localPosition().y}); }

void SetLocalPositionY(qv::GameObject& target, float y) { target.SetLocalPosition({target.localPosition().x, y}); }

}  // namespace tool
