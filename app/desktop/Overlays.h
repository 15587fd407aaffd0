#pragma once

#include "engine/Engine.h"

namespace hg::app::desktop {

// Frame, simulation and draw times in seconds, and the engine's stages of the frame, smoothed
// over the last frames.
struct FrameTimes {
    double frame = 0.0;
    double simulation = 0.0;
    double draw = 0.0;
    engine::FrameTimings stages;

    void add(const FrameTimes& sample);
};

// ImGui windows over the game: the frame-time overlay (F3), the controls (F1), and a notice
// over any screen while progress cannot be saved.
class Overlays {
public:
    bool stats = false;
    bool help = false;
    bool unsaved = false;

    void draw(const FrameTimes& times) const;

private:
    void draw_stats(const FrameTimes& times) const;
    void draw_help() const;
    void draw_unsaved() const;
};

}  // namespace hg::app::desktop
