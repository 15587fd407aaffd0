#pragma once

#include <vector>

#include "engine/Engine.h"

// The looks of the store's goods, worn by the inmate of a level and by the menu's preview: one
// object per good in store order, every one hidden until a component shows the equipped or
// browsed one.
namespace hg::content {

using Looks = std::vector<engine::Ref<engine::SceneObject>>;

// The model of weapon `number` (1 to 8), held with its grip at the holder's origin and its
// length along the holder's +z. Weapon 1 is the bat ("BatModel").
engine::SceneObject& attach_weapon_model(engine::Engine& engine, engine::SceneObject& holder, int number);

// The characters' heads and the clothes on the body of a character standing at the object's
// origin, `height` tall and `width` across the shoulders.
struct Outfits {
    Looks characters;
    Looks clothes;
};
Outfits attach_outfits(engine::Engine& engine, engine::SceneObject& body, float height, float width);

}  // namespace hg::content
