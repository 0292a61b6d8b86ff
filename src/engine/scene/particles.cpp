/*
 * Throws bursts of particles and moves, fades and drops them frame by frame. `Play` adds a whole
 * burst to `_particles` at once, with negative ages for those to be born later. `Update` ages and
 * moves them, and `Paint` draws the ones already born. Positions are in the node's own space, so a
 * burst moves along with its node.
 */
#include "engine/scene/particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

// The last part of a particle's life, in which it fades.
constexpr float kFadingPart = 0.3F;
constexpr Vec2 kPlainSize{16, 16};

}  // namespace

void Particles::Play() {
  Random random = SharedRandom().Fork();
  const auto draw = [&](ParticleSettings::Span span) { return random.Range(span.min, span.max); };
  const Rect& area = GetNode().LocalRect();
  // The `max` keeps a count of zero from dividing by zero. With 0.6 seconds for 30 particles the
  // interval is 0.02, and the particle of index 10 starts at age -0.2.
  const auto interval = static_cast<float>(_settings.emission.count() / std::max(_settings.count, 1));
  const auto& colors = _settings.colors;

  for (int index = 0; index < _settings.count; ++index) {
    const float direction = draw(_settings.direction) * std::numbers::pi_v<float> / 180;
    _particles.push_back({.position = {draw({area.x, area.Max().x}), draw({area.y, area.Max().y})},
                          .velocity = Vec2(std::cos(direction), std::sin(direction)) * draw(_settings.speed),
                          .angle = draw({0, 360}),
                          .spin = draw(_settings.spin),
                          .age = -interval * static_cast<float>(index),
                          .lifetime = draw(_settings.lifetime),
                          .color = colors.empty() ? Color() : colors[index % colors.size()]});
  }
  Invalidate();
}

void Particles::Clear() {
  if (!std::exchange(_particles, {}).empty()) Invalidate();
}

void Particles::Paint(Painter& painter) const {
  const Vec2 half = (_settings.sprite ? _settings.sprite->size : kPlainSize) * _settings.scale / 2.0F;
  const DrawPicture picture{_settings.sprite, Rect::FromCorners(-half, half)};
  for (const auto& particle : _particles) {
    if (particle.age < 0) continue;
    // Full strength until the fading part begins: with a lifetime of 1, age 0.5 is capped at 1 and
    // age 0.85 gives 0.5.
    const float fade = std::min((1 - particle.age / particle.lifetime) / kFadingPart, 1.0F);
    painter.Draw(picture, particle.color.WithAlpha(particle.color.a * fade),
                 Affine::Of(particle.position, particle.angle, {1, 1}));
  }
}

void Particles::OnEnable() {
  if (_settings.playOnEnable) Play();
}

void Particles::Update() {
  const auto seconds = static_cast<float>(Frames().DeltaTime().count());
  // Returning before `Invalidate` is what lets a finished burst stop asking for new frames.
  if (_particles.empty() || seconds <= 0) return;
  for (auto& particle : _particles) {
    particle.age += seconds;
    if (particle.age < 0) continue;
    // The exponential makes the loss from drag the same however the time is cut into frames: a
    // drag of 2 leaves about 37% after half a second.
    particle.velocity =
        (particle.velocity - Vec2(0, _settings.gravity * seconds)) * std::exp(-_settings.drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Dropped before the next `Paint`, where an age beyond the lifetime would make the fade
  // negative.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  Invalidate();
}

}  // namespace mornetta
