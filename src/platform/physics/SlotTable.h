// A table of values in reusable slots, each with a generation that changes when
// its value is erased, so that an index kept with an old generation finds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ff {

template <class Value>
class SlotTable {
  public:
    struct Key {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };

    Key Insert(Value value) {
        std::uint32_t index;
        if (freeIndices.empty()) {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        } else {
            index = freeIndices.back();
            freeIndices.pop_back();
        }
        Slot& slot = slots[index];
        slot.value = std::move(value);
        slot.live = true;
        ++liveCount;
        return {index, slot.generation};
    }

    Value* Find(std::uint32_t index, std::uint32_t generation) {
        if (index >= slots.size()) return nullptr;
        Slot& slot = slots[index];
        return slot.live && slot.generation == generation ? &slot.value : nullptr;
    }
    const Value* Find(std::uint32_t index, std::uint32_t generation) const {
        return const_cast<SlotTable*>(this)->Find(index, generation);
    }

    // The live value at an index, whatever its generation (for lookups from Box2D).
    Value* At(std::uint32_t index) {
        return index < slots.size() && slots[index].live ? &slots[index].value : nullptr;
    }
    const Value* At(std::uint32_t index) const { return const_cast<SlotTable*>(this)->At(index); }

    Key KeyAt(std::uint32_t index) const {
        if (index >= slots.size() || !slots[index].live) return {};
        return {index, slots[index].generation};
    }

    void Erase(std::uint32_t index) {
        if (index >= slots.size() || !slots[index].live) return;
        Slot& slot = slots[index];
        slot.value = Value{};
        slot.live = false;
        // Generation 0 is kept for null handles.
        if (++slot.generation == 0) slot.generation = 1;
        freeIndices.push_back(index);
        --liveCount;
    }

    std::size_t Size() const { return liveCount; }

  private:
    struct Slot {
        Value value{};
        std::uint32_t generation = 1;
        bool live = false;
    };
    std::vector<Slot> slots;
    std::vector<std::uint32_t> freeIndices;
    std::size_t liveCount = 0;
};

}  // namespace ff
