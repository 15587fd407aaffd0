#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Assets.h"
#include "engine/animation/Model.h"

namespace hg::engine {

// Reads a glTF 2.0 model (.glb or .gltf): its skinned meshes, skeleton and clips. Every problem
// is noted with the part of the file it concerns ("meshes[0].primitives[1].attributes.JOINTS_0");
// a model with errors is none.
std::optional<Model> read_model_file(const std::filesystem::path& file, AssetProblems& problems);

// The file of a model asset path without extension ("models/Inmate"): the .glb when there is
// one, else the .gltf.
std::filesystem::path model_file(const Assets& assets, std::string_view path);

// Each file read once per process and shared; problems go to the log, and a broken or missing
// file yields none.
std::shared_ptr<const Model> shared_model(const std::filesystem::path& file);
std::shared_ptr<const Model> shared_model(const Assets& assets, std::string_view path);

}  // namespace hg::engine
