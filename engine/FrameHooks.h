#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/Component.h"

namespace hg::engine {

// The per-frame calls a component's class defines, read from its type as it is added: each
// frame the engine walks only the components that have something to do at each call.
using FrameHooks = std::uint8_t;

namespace frame_hook {
inline constexpr FrameHooks update = 1;
inline constexpr FrameHooks fixed_update = 2;
inline constexpr FrameHooks late_update = 4;
inline constexpr FrameHooks gui = 8;
}  // namespace frame_hook

namespace detail {
using Hook = void (Component::*)();
// A hook the class cannot be asked about (hidden from outside) counts as defined.
template <class T>
concept KeepsUpdate = std::is_same_v<decltype(&T::update), Hook>;
template <class T>
concept KeepsFixedUpdate = std::is_same_v<decltype(&T::fixed_update), Hook>;
template <class T>
concept KeepsLateUpdate = std::is_same_v<decltype(&T::late_update), Hook>;
template <class T>
concept KeepsGui = std::is_same_v<decltype(&T::on_gui), Hook>;
}  // namespace detail

template <class T>
constexpr FrameHooks frame_hooks_of() {
    FrameHooks hooks = 0;
    if constexpr (!detail::KeepsUpdate<T>) hooks |= frame_hook::update;
    if constexpr (!detail::KeepsFixedUpdate<T>) hooks |= frame_hook::fixed_update;
    if constexpr (!detail::KeepsLateUpdate<T>) hooks |= frame_hook::late_update;
    if constexpr (!detail::KeepsGui<T>) hooks |= frame_hook::gui;
    return hooks;
}

}  // namespace hg::engine
