#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace qv {

// A burst of particles from the object's position (fireworks, a merge burst).
// Particles live in the object's own space, move with the game's fixed step,
// fall under gravity, and fade from the start to the end colour and size over
// their lifetime. Drawn in tree order as squares of the colour, or the sprite.
class ParticleBurst : public Component {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;

    float progress() const { return lifetime > 0 ? age / lifetime : 1; }
  };

  int count = 24;
  float lifetimeMin = 0.6f;  // seconds
  float lifetimeMax = 1.0f;
  float speedMin = 200;      // design units per second
  float speedMax = 400;
  float direction = 90;      // degrees, 90 is straight up
  float spread = 360;        // the whole angle of the cone around the direction
  float gravity = 600;       // design units per second squared, downwards
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float startSize = 16;      // design units
  float endSize = 4;
  SpritePtr sprite;          // none draws squares

  // Emits one burst of `count` particles (on top of any still flying).
  void Play();
  void Stop() { particles_.clear(); }
  bool isPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }
  Color ColorOf(const Particle& p) const { return Color::Lerp(startColor, endColor, p.progress()); }
  float SizeOf(const Particle& p) const { return startSize + (endSize - startSize) * p.progress(); }

 protected:
  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  std::vector<Particle> particles_;
};

}  // namespace qv
