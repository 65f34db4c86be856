/*
 * Applies a batch to a map in memory, the wipe first so that the batch's own changes survive it;
 * it always succeeds and leaves the error untouched.
 */
#include "platform/store/StoreBackend.h"

namespace platform {

bool MemoryStoreBackend::Commit(const StoreBatch& batch, StoreError&) {
    if (batch.deleteAll) values_.clear();
    for (const auto& [key, value] : batch.changes) {
        if (value) {
            values_.insert_or_assign(key, *value);
        } else if (auto it = values_.find(key); it != values_.end()) {
            values_.erase(it);
        }
    }
    return true;
}

}  // namespace platform
