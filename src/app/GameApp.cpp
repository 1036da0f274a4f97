#include "app/GameApp.h"

#include <SDL.h>

#include "app/GameTypes.h"
#include "app/LaunchPicture.h"
#include "platform/ads/AdNetworkViews.h"
#include "platform/render/Renderer.h"
#include "platform/time/StartupTrace.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// The game's options with the picture a window opens on.
qv::EngineOptions WithLaunchScreen(qv::EngineOptions options) {
  // The function is handed over rather than a path, because the preferences and resources it reads
  // belong to the engine still to be built.
  options.launchPicture = LaunchPicturePath;
  return options;
}

}  // namespace

GameApp::GameApp(const qv::EngineOptions& options)
    : engine_(WithLaunchScreen(options)),
      handlers_(engine_.log),
      scene_(std::make_unique<qv::Scene>(engine_)),
      loader_(std::make_unique<qv::SceneLoader>(*scene_, engine_.resources(), types_, handlers_, engine_.log)),
      loop_(std::make_unique<qv::FrameLoop>(engine_, *scene_)) {
  scene_->SetObjectFactory(loader_.get());
}

GameApp::~GameApp() {
  // The scene holds a plain pointer to the loader, so it is cleared before the loader goes. Loop
  // and loader were built on the scene and must go before it.
  scene_->SetObjectFactory(nullptr);
  loop_.reset();
  loader_.reset();
  scene_.reset();
}

bool GameApp::Boot(std::string_view scenePath) {
  ShowLaunchScreen();
  RegisterGame(types_, handlers_);
  const bool loaded = loader_->LoadScene(scenePath);
  // What the ad network shows goes over the whole scene, made after it.
  qv::AdNetworkViews::AddTo(*scene_);
  qv::StartupMark("scene-loaded");
  return loaded;
}

void GameApp::ShowLaunchScreen() {
  if (!engine_.renderer().window()) return;
  qv::GameObject& launch = scene_->CreateObject("Launch");
  // As tall as the canvas, the picture's shape kept (see ScreenAdapt).
  const float grown = qv::CanvasMapping(engine_.renderer().outputSize()).canvasSize().y / qv::CanvasMapping::kDesignSize.y;
  launch.AddComponent<qv::RectTransform>()->size = qv::CanvasMapping::kDesignSize * grown;
  const std::string path = LaunchPicturePath(engine_.prefs(), engine_.resources());
  qv::SpritePtr picture = engine_.resources().LoadSprite(path);
  // Decoded while the window opened, unless a preference set since then chose another.
  if (std::optional<qv::DecodedPicture> decoded = engine_.TakeLaunchPicture();
      decoded && picture && decoded->path == path) {
    picture->pixels.Prime(std::move(decoded->pixels));
  }
  launch.AddComponent<qv::Image>()->sprite = std::move(picture);
  engine_.renderer().Render(*scene_);
  scene_->DestroyImmediate(launch);
}

void GameApp::Run(std::optional<int64_t> frames) {
  for (int64_t frame = 0; (!frames || frame < *frames) && Frame(); ++frame) {
  }
}

bool GameApp::Frame() {
  if (engine_.options().headless) return loop_->Frame(0);
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  const uint64_t now = SDL_GetPerformanceCounter();
  const double elapsed = lastFrame_ ? static_cast<double>(now - *lastFrame_) / ticksPerSecond : 0;
  lastFrame_ = now;
  if (!loop_->Frame(elapsed)) return false;
  // Sleep away what is left of this frame's share of the target rate; a
  // window wakes early for an event, which the next frame takes.
  const double budget = 1.0 / engine_.clock.targetFrameRate();
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
  if (spent < budget) {
    const auto ms = static_cast<int>((budget - spent) * 1000);
    if (engine_.renderer().window()) {
      SDL_WaitEventTimeout(nullptr, ms);
    } else {
      SDL_Delay(static_cast<uint32_t>(ms));
    }
  }
  return true;
}
