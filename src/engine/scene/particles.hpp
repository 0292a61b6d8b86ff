#pragma once

#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/graphic.hpp"

namespace mornetta {

struct ParticleSettings {
  // Each particle draws its own value from between the two.
  struct Span {
    float min = 0;
    float max = 0;
  };

  Sprite sprite;
  std::vector<Color> colors{Color::White()};
  int count = 30;
  Seconds emission{};  // they are born evenly over this time; none: all at once
  Span lifetime{0.8F, 1.4F};
  Span direction{0, 360};  // degrees, anticlockwise from the right
  Span speed{300, 900};
  Span spin{-360, 360};  // degrees a second
  float scale = 1;
  float gravity = 1400;
  float drag = 0;  // the rate, a second, at which speed is lost
  bool playOnEnable = true;
};

// Sprites thrown from random points of its node's rectangle. They fade out, and then it costs nothing.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleSettings settings) : _settings(std::move(settings)) {}

  void Play();
  void Clear();
  bool IsPlaying() const { return !_particles.empty(); }

  void Paint(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float angle;
    float spin;
    float age;  // negative until it is born
    float lifetime;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override { Clear(); }
  void Update() override;

  ParticleSettings _settings;
  std::vector<Particle> _particles;
};

}  // namespace mornetta
