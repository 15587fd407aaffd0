#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace hg::engine {

class Collider;

// Two colliders by their ids, the lower first.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

PairKey key_of(const Collider& a, const Collider& b);

// The live pairs of one kind, trigger overlaps or solid contacts, each filed under both of its
// colliders: a collider leaving the world looks at its own pairs only, and a step updates the
// pairs it sees in place.
class ColliderPairs {
public:
    struct Pair {
        Collider* a = nullptr;  // the lower id
        Collider* b = nullptr;
        std::uint64_t first_step = 0;
        std::uint64_t last_step = 0;

        PairKey key() const;
    };

    // The pair of the two; one made now begins in `step`.
    Pair& meet(Collider& first, Collider& second, std::uint64_t step);
    Pair* find(const PairKey& key);
    // The pairs last seen before `step` leave, returned in key order.
    std::vector<Pair> drop_unseen(std::uint64_t step);
    // The pairs of `collider` leave, returned in key order.
    std::vector<Pair> drop_pairs_of(const Collider& collider);
    bool drop(const PairKey& key);

private:
    struct KeyHash {
        std::size_t operator()(const PairKey& key) const;
    };

    void erase(const PairKey& key);
    void unfile(std::uint64_t collider, const PairKey& key);

    std::unordered_map<PairKey, Pair, KeyHash> pairs_;
    std::unordered_map<std::uint64_t, std::vector<PairKey>> by_collider_;
};

}  // namespace hg::engine
