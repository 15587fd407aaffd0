/*
 * Turns key, touch and pointer calls into a state that changes frame by frame, and answers axis
 * reads. Key edges collect in two sets and contact events in a queue, until begin_frame publishes
 * both. Fingers and the pointer's press share the queue and contacts_, told apart by id, and an
 * event that would hide a phase of its contact stays queued. Axes bypass the frame: a read looks
 * at the sticks' claims first, then at the directly set values.
 */
#include "engine/Input.h"

#include <algorithm>
#include <iterator>

#include "engine/Log.h"

namespace hg::engine {

namespace {

const Touch* find_in(const std::vector<Touch>& contacts, int id) {
    auto found =
        std::find_if(contacts.begin(), contacts.end(), [id](const Touch& touch) { return touch.id == id; });
    return found == contacts.end() ? nullptr : &*found;
}

}  // namespace

// A repeated press of a held key adds no new edge. held_ changes here at once, while key_down
// waits for begin_frame.
void Input::press(Key key) {
    if (held_.contains(key)) return;
    held_.insert(key);
    pressed_since_frame_.insert(key);
}

// A key pressed and released between two frames is in both edge sets, so the next frame reads it
// as down and up although held_ no longer has it.
void Input::release(Key key) {
    if (!held_.contains(key) && !pressed_since_frame_.contains(key)) return;
    held_.erase(key);
    released_since_frame_.insert(key);
}

void Input::begin_touch(int id, glm::vec2 position) {
    if (id < 0) {
        log::error("touch id {} is negative; the touch is ignored", id);
        return;
    }
    if (fed_down_.contains(id) || ignored_.contains(id)) {
        log::warn("touch {} began again while down; ignored", id);
        return;
    }
    // The pointer's id is -1, so a held mouse press does not count as another finger.
    bool another_finger_down =
        std::any_of(fed_down_.begin(), fed_down_.end(), [](int down) { return down >= 0; });
    if (another_finger_down && !multi_touch_enabled) {
        ignored_.insert(id);
        return;
    }
    fed_down_.insert(id);
    pending_.push_back({ContactEvent::Kind::Begin, id, position});
}

void Input::move_touch(int id, glm::vec2 position) {
    if (ignored_.contains(id)) return;
    if (!fed_down_.contains(id)) {
        log::warn("touch {} moved without having begun; ignored", id);
        return;
    }
    pending_.push_back({ContactEvent::Kind::Move, id, position});
}

// Lifting an ignored finger only frees its id: its begin was never queued, so no end may be.
void Input::end_touch(int id) {
    if (ignored_.erase(id) > 0) return;
    if (id < 0 || !fed_down_.contains(id)) {
        log::warn("touch {} ended without having begun; ignored", id);
        return;
    }
    fed_down_.erase(id);
    pending_.push_back({ContactEvent::Kind::End, id, {}});
}

const Touch* Input::find_touch(int id) const { return find_in(touches_, id); }

// Queued even without a press, since apply also moves pointer_position_. The fed position runs
// ahead of the frames, so that press_pointer() begins where the pointer was last fed.
void Input::move_pointer(glm::vec2 position) {
    fed_pointer_position_ = position;
    pending_.push_back({ContactEvent::Kind::Move, pointer_id, position});
}

void Input::press_pointer() {
    if (!fed_down_.insert(pointer_id).second) return;
    pending_.push_back({ContactEvent::Kind::Begin, pointer_id, fed_pointer_position_});
}

void Input::press_pointer(glm::vec2 position) {
    move_pointer(position);
    press_pointer();
}

void Input::release_pointer() {
    if (fed_down_.erase(pointer_id) == 0) return;
    pending_.push_back({ContactEvent::Kind::End, pointer_id, {}});
}

bool Input::pointer_held() const {
    const Touch* press = find_in(contacts_, pointer_id);
    return press && press->phase != TouchPhase::Ended;
}

bool Input::pointer_down() const {
    const Touch* press = find_in(contacts_, pointer_id);
    return press && press->phase == TouchPhase::Began;
}

bool Input::pointer_up() const {
    const Touch* press = find_in(contacts_, pointer_id);
    return press && press->phase == TouchPhase::Ended;
}

Touch* Input::find_contact(int id) {
    auto found =
        std::find_if(contacts_.begin(), contacts_.end(), [id](const Touch& touch) { return touch.id == id; });
    return found == contacts_.end() ? nullptr : &*found;
}

// False when the event has to wait for the next frame, so that each phase gets a frame.
bool Input::apply(const ContactEvent& event) {
    Touch* contact = find_contact(event.id);
    switch (event.kind) {
        case ContactEvent::Kind::Begin:
            if (contact) return false;
            contacts_.push_back({event.id, TouchPhase::Began, event.position, {}});
            break;
        case ContactEvent::Kind::Move:
            if (contact && contact->phase != TouchPhase::Stationary && contact->phase != TouchPhase::Moved)
                return false;
            if (contact) {
                // Moves within one frame merge: from (0, 0) to (3, 0) and then (5, 1) gives a
                // delta of (5, 1).
                contact->delta += event.position - contact->position;
                contact->position = event.position;
                contact->phase = TouchPhase::Moved;
            }
            break;
        case ContactEvent::Kind::End:
            // begin_frame makes each remaining contact Stationary, so an end applies only in a
            // frame where the contact has neither begun nor moved. Begin, move and end fed
            // together read Began, Moved and Ended in three successive frames.
            if (!contact || contact->phase != TouchPhase::Stationary) return false;
            contact->phase = TouchPhase::Ended;
            break;
    }
    if (event.id == pointer_id && event.kind != ContactEvent::Kind::End) pointer_position_ = event.position;
    return true;
}

void Input::apply_contact_events() {
    std::vector<ContactEvent> later;
    std::set<int> waiting;
    for (const ContactEvent& event : pending_) {
        // Once one event of an id waits, its later ones wait too, which keeps their order; other
        // ids go on.
        if (waiting.contains(event.id) || !apply(event)) {
            waiting.insert(event.id);
            later.push_back(event);
        }
    }
    pending_ = std::move(later);
}

void Input::begin_frame() {
    down_ = std::move(pressed_since_frame_);
    up_ = std::move(released_since_frame_);
    pressed_since_frame_.clear();
    released_since_frame_.clear();

    // Ended contacts go before new events are applied, or a queued begin with the same id would
    // wait another frame.
    std::erase_if(contacts_, [](const Touch& contact) { return contact.phase == TouchPhase::Ended; });
    for (Touch& contact : contacts_) {
        contact.phase = TouchPhase::Stationary;
        contact.delta = {};
    }
    apply_contact_events();
    touches_.clear();
    std::copy_if(contacts_.begin(), contacts_.end(), std::back_inserter(touches_),
                 [](const Touch& contact) { return contact.id != pointer_id; });
}

float Input::axis(std::string_view name) const {
    // A held claim wins over a blocking one wherever it stands in the list; among held ones the
    // first made wins.
    for (const AxisClaim& claim : claims_)
        if (claim.held && claim.name == name) return claim.value;
    for (const AxisClaim& claim : claims_)
        if (claim.name == name) return 0.0f;
    for (const auto& [axis_name, value] : direct_axes_)
        if (axis_name == name) return value;
    return 0.0f;
}

void Input::set_axis(std::string_view name, float value) {
    for (auto& [axis_name, current] : direct_axes_)
        if (axis_name == name) {
            current = value;
            return;
        }
    direct_axes_.emplace_back(std::string{name}, value);
}

void Input::claim_axis(const void* holder, std::string_view name, float value, bool held) {
    if (name.empty()) return;
    // One claim per holder and name: a change keeps its place in the list, and so its rank in
    // axis().
    for (AxisClaim& claim : claims_)
        if (claim.holder == holder && claim.name == name) {
            claim.value = value;
            claim.held = held;
            return;
        }
    claims_.push_back({holder, std::string{name}, value, held});
}

void Input::hold_axis(const void* holder, std::string_view name, float value) {
    claim_axis(holder, name, value, true);
}

void Input::block_axis(const void* holder, std::string_view name) { claim_axis(holder, name, 0.0f, false); }

void Input::release_axes(const void* holder) {
    std::erase_if(claims_, [holder](const AxisClaim& claim) { return claim.holder == holder; });
}

}  // namespace hg::engine
