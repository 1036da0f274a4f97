#include <cstdio>
#include <string>
#include <vector>

#include "app/Flags.h"
#include "app/GameApp.h"
#include "platform/render/Renderer.h"

int main(int argc, char** argv) {
  std::string error;
  const auto flags = Flags::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!flags) {
    std::fprintf(stderr, "quorvex: %s\n%s", error.c_str(), Flags::Usage());
    return 2;
  }
  if (flags->help) {
    std::fputs(Flags::Usage(), stdout);
    return 0;
  }

  const qv::EngineOptions options = flags->ToEngineOptions();
  GameApp app(options);
  app.engine().log.Info("seed " + std::to_string(options.seed));
  if (!app.Boot()) return 1;
  app.Run(flags->frames);

  if (!flags->screenshot.empty()) {
    app.loop().Render();
    if (!app.engine().renderer().SavePng(flags->screenshot)) return 1;
  }
  return 0;
}
