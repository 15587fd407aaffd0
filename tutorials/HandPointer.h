#pragma once

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"

namespace hg {

// A hand pointer of the lessons: a small picture of a hand over the control to press. It
// strokes back and forth along one local axis in real time, so it moves on in a paused game,
// and it goes once the control it points at is pressed.
class HandPointer : public engine::Component {
public:
    enum class Axis { X, Y };
    static constexpr float stroke_seconds = 0.5f;

    // The control it points at; a stick's pointer leaves this unset and is hidden by its lesson.
    engine::Ref<engine::SceneObject> points_at;
    // A hand whose lesson only shows it strokes by itself, toward `target` along `axis`.
    bool strokes_when_shown = false;
    Axis axis = Axis::X;
    float target = 0.0f;

    // Strokes toward `target`, a local coordinate, and back, for ever; a running stroke goes on.
    void stroke(Axis along, float to);
    void on_enable() override;
    void update() override;

private:
    engine::TweenHandle stroke_;
};

}  // namespace hg
