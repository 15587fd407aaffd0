/*
 * Queues purchase callbacks in order and runs one per answer.
 */
#include "engine/services/FakePurchaseService.h"

#include <utility>

namespace hg::engine {

void FakePurchaseService::buy(const std::string& product_id, Done done) {
    requested.push_back(product_id);
    open_.push_back(std::move(done));
}

bool FakePurchaseService::answer(Outcome outcome, std::string detail) {
    if (open_.empty()) return false;
    Done done = std::move(open_.front());
    // The request leaves the queue before its callback runs, so the callback may itself call buy.
    open_.pop_front();
    if (done) done({outcome, std::move(detail)});
    return true;
}

}  // namespace hg::engine
