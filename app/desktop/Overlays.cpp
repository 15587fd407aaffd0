/*
 * Draws the small ImGui windows that lie over the game: frame timings, a table of controls and a
 * warning about saving. Overlays::draw shows each one whose flag is set, and has to run inside an
 * ImGui frame. FrameTimes::add keeps running averages, which steady the figures that draw_stats
 * prints.
 */
#include "app/desktop/Overlays.h"

#include <imgui.h>

#include "app/desktop/Controls.h"
#include "engine/ui/Canvas.h"

namespace hg::app::desktop {

namespace {

constexpr double smoothing = 0.1;
// The HUD's status bar reaches this far down from the safe area's top left corner; the stick
// waits further down.
constexpr float under_status_bar = 175.0f;
constexpr float from_left_edge = 16.0f;

// Moves the average a tenth of the way to the sample: from 10, a sample of 20 gives 11.
void smooth(double& value, double sample) { value += (sample - value) * smoothing; }
// NoInputs lets clicks pass through to what lies below, and NoSavedSettings keeps these windows
// out of ImGui's settings file.
constexpr ImGuiWindowFlags overlay_flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                           ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                           ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

}  // namespace

void FrameTimes::add(const FrameTimes& sample) {
    // A zero frame time means nothing was added yet. The first sample is taken whole, or the
    // averages would creep up from zero.
    if (frame == 0.0) {
        *this = sample;
        return;
    }
    smooth(frame, sample.frame);
    smooth(simulation, sample.simulation);
    smooth(draw, sample.draw);
    smooth(stages.frame, sample.stages.frame);
    for (engine::FrameStage stage : engine::frame_stages) smooth(stages[stage], sample.stages[stage]);
}

void Overlays::draw(const FrameTimes& times) const {
    if (stats) draw_stats(times);
    if (help) draw_help();
    if (unsaved) draw_unsaved();
}

void Overlays::draw_stats(const FrameTimes& times) const {
    const ImVec2 window = ImGui::GetIO().DisplaySize;
    const engine::CanvasView canvas{{window.x, window.y}};
    // Canvas units have their origin in the middle and y pointing up, so the top left corner is
    // (-half.x, half.y) and going down means subtracting.
    const glm::vec2 half = canvas.safe_extent() * 0.5f;
    const glm::vec2 at = canvas.to_window({-half.x + from_left_edge, half.y - under_status_bar});
    ImGui::SetNextWindowPos({at.x, at.y});
    ImGui::SetNextWindowBgAlpha(0.6f);
    ImGui::Begin("Frame times", nullptr, overlay_flags);
    // Times are in seconds: 0.0125 prints as 12.50 ms and 80 fps. A zero time prints 0 fps instead
    // of dividing by it.
    ImGui::Text("frame      %6.2f ms  (%.0f fps)", times.frame * 1000.0,
                times.frame > 0.0 ? 1.0 / times.frame : 0.0);
    ImGui::Text("simulation %6.2f ms", times.simulation * 1000.0);
    ImGui::Text("draw       %6.2f ms", times.draw * 1000.0);
    ImGui::Separator();
    // The engine's stages of the simulation; drawing is the line above.
    for (engine::FrameStage stage : engine::frame_stages)
        if (stage != engine::FrameStage::Draw)
            ImGui::Text("%-10s %6.2f ms", engine::stage_name(stage), times.stages[stage] * 1000.0);
    ImGui::End();
}

void Overlays::draw_help() const {
    const ImVec2 window = ImGui::GetIO().DisplaySize;
    // The pivot of one half puts the window's own middle at this point, whatever size its contents
    // give it.
    ImGui::SetNextWindowPos({window.x * 0.5f, window.y * 0.5f}, ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowBgAlpha(0.8f);
    ImGui::Begin("Controls", nullptr, overlay_flags);
    ImGui::TextUnformatted("Controls");
    ImGui::Separator();
    // EndTable may be called only when BeginTable returned true, unlike End, which must follow
    // every Begin.
    if (ImGui::BeginTable("controls", 3, ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_PadOuterX)) {
        for (const HelpLine& line : help_lines()) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            // Passing both ends of the text means it needs no terminating zero.
            ImGui::TextUnformatted(line.keys.data(), line.keys.data() + line.keys.size());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(line.pad.data(), line.pad.data() + line.pad.size());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(line.action.data(), line.action.data() + line.action.size());
        }
        ImGui::EndTable();
    }
    ImGui::End();
}

void Overlays::draw_unsaved() const {
    const ImVec2 window = ImGui::GetIO().DisplaySize;
    // Below the top row of the HUD and the menu, where no control sits.
    ImGui::SetNextWindowPos({window.x * 0.5f, window.y * 0.13f}, ImGuiCond_Always, {0.5f, 0.0f});
    ImGui::SetNextWindowBgAlpha(0.7f);
    ImGui::Begin("Progress", nullptr, overlay_flags);
    ImGui::TextUnformatted("Progress cannot be saved right now; the game keeps trying.");
    ImGui::End();
}

}  // namespace hg::app::desktop
