/*
 * Gives each object a slot and a generation number, so a weak reference can tell whether its
 * object still exists. Destruction raises the slot's generation before the slot is reused, and
 * resolve() gives null when the generations differ.
 */
#include "engine/core/Object.h"

#include <vector>

namespace eng {

namespace {
struct SlotTable {
    struct Entry {
        Object* ptr = nullptr;
        uint32_t gen = 1;
    };
    std::vector<Entry> entries{Entry{}};  // slot 0 is never used
    std::vector<uint32_t> freeList;
};
SlotTable& table() {
    static SlotTable t;
    return t;
}
}  // namespace

Object::Object() {
    auto& t = table();
    if (!t.freeList.empty()) {
        slot_ = t.freeList.back();
        t.freeList.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.entries.size());
        t.entries.push_back({});
    }
    auto& e = t.entries[slot_];
    e.ptr = this;
    gen_ = e.gen;
}

Object::~Object() {
    auto& t = table();
    auto& e = t.entries[slot_];
    e.ptr = nullptr;
    // If slot 5 is freed at generation 1 and reused at 2, a reference holding 5 and 1 resolves to
    // null.
    ++e.gen;
    if (e.gen == 0) e.gen = 1;  // 0 means "no object" in a Ref
    t.freeList.push_back(slot_);
}

Object* Object::resolve(uint32_t slot, uint32_t gen) {
    auto& t = table();
    if (slot >= t.entries.size()) return nullptr;
    const auto& e = t.entries[slot];
    return e.gen == gen ? e.ptr : nullptr;
}

}  // namespace eng
