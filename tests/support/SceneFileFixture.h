#pragma once

#include "support/ResourcesFixture.h"
#include "support/SceneFiles.h"

namespace qv::test {

// A headless engine with a capturing log and an empty scene, over a temporary
// resources folder (or the build's resources), with the registry, handlers,
// loader and frame loop of SceneFiles. The scene goes before all of them.
class SceneFileFixture : public ResourcesFixture, protected SceneFiles {
 protected:
  explicit SceneFileFixture(ResourceRoot root = ResourceRoot::Temporary, SceneTypes types = SceneTypes::Widgets)
      : ResourcesFixture(root), SceneFiles(engine_, *scene_, types) {}
  ~SceneFileFixture() override { scene_.reset(); }

  // Steps as the frame loop runs them, not the bare ones of EngineFixture.
  using SceneFiles::Step;
  using SceneFiles::Steps;
};

}  // namespace qv::test
