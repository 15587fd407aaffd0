/*
 * Keeps a hash map of live pairs and, beside it, a list of keys for each collider id. Both change
 * together: meet files a new key under its two colliders, and erase takes it out of the map and
 * both lists. Pairs end when their last_step falls behind, so the caller has to refresh it on
 * those it still sees.
 */
#include "engine/physics/ColliderPairs.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace hg::engine {

namespace {

bool by_key(const ColliderPairs::Pair& first, const ColliderPairs::Pair& second) {
    return first.key() < second.key();
}

}  // namespace

PairKey key_of(const Collider& a, const Collider& b) { return std::minmax(a.physics_id(), b.physics_id()); }

PairKey ColliderPairs::Pair::key() const { return key_of(*a, *b); }

std::size_t ColliderPairs::KeyHash::operator()(const PairKey& key) const {
    return std::hash<std::uint64_t>{}(key.first * 0x9e3779b97f4a7c15ull ^ key.second);
}

ColliderPairs::Pair& ColliderPairs::meet(Collider& first, Collider& second, std::uint64_t step) {
    const bool first_lower = first.physics_id() < second.physics_id();
    // A new pair starts with last_step 0, by which the caller knows that it was not yet seen in
    // this step.
    Pair made{first_lower ? &first : &second, first_lower ? &second : &first, step, 0};
    auto [at, is_new] = pairs_.try_emplace(made.key(), made);
    if (is_new) {
        by_collider_[at->first.first].push_back(at->first);
        by_collider_[at->first.second].push_back(at->first);
    }
    return at->second;
}

ColliderPairs::Pair* ColliderPairs::find(const PairKey& key) {
    auto found = pairs_.find(key);
    return found == pairs_.end() ? nullptr : &found->second;
}

std::vector<ColliderPairs::Pair> ColliderPairs::drop_unseen(std::uint64_t step) {
    std::vector<Pair> dropped;
    for (const auto& [key, pair] : pairs_)
        if (pair.last_step != step) dropped.push_back(pair);
    // Erased after the loop, since erasing inside it would invalidate the iterator in use.
    for (const Pair& pair : dropped) erase(pair.key());
    std::sort(dropped.begin(), dropped.end(), by_key);
    return dropped;
}

std::vector<ColliderPairs::Pair> ColliderPairs::drop_pairs_of(const Collider& collider) {
    auto filed = by_collider_.find(collider.physics_id());
    if (filed == by_collider_.end()) return {};
    std::vector<Pair> dropped;
    // Walks a copy, because erase shrinks the filed list and deletes it once empty.
    for (const PairKey& key : std::vector<PairKey>{filed->second}) {
        dropped.push_back(pairs_.at(key));
        erase(key);
    }
    std::sort(dropped.begin(), dropped.end(), by_key);
    return dropped;
}

bool ColliderPairs::drop(const PairKey& key) {
    if (!pairs_.contains(key)) return false;
    erase(key);
    return true;
}

void ColliderPairs::erase(const PairKey& key) {
    pairs_.erase(key);
    unfile(key.first, key);
    unfile(key.second, key);
}

void ColliderPairs::unfile(std::uint64_t collider, const PairKey& key) {
    auto filed = by_collider_.find(collider);
    if (filed == by_collider_.end()) return;
    std::vector<PairKey>& keys = filed->second;
    auto at = std::find(keys.begin(), keys.end(), key);
    // The order within a list carries no meaning, so the last key fills the gap.
    if (at != keys.end()) {
        *at = keys.back();
        keys.pop_back();
    }
    if (keys.empty()) by_collider_.erase(filed);
}

}  // namespace hg::engine
