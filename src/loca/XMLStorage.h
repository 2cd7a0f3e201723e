#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// Backing store of a parsed document: a copy of its text, which names, texts and values point
// into, and an append-only arena for everything else (joined texts, attribute keys, the key
// tables of the nodes). Nodes share it through a Ref, so a node taken out of its document keeps
// what it points to alive. Nothing is freed before the last node goes; nodes edited after parsing
// only ever add to it. Not for concurrent use by several threads, which is also why the count of
// references is a plain integer: a document has one of them per node.
class XMLStorage {
  public:
    // A counted reference to a storage; the storage goes with the last reference.
    class Ref {
      public:
        Ref() = default;
        // A new storage holding `source`.
        static Ref Make(std::string source = {}) { return Ref(new XMLStorage(std::move(source))); }
        Ref(const Ref& other) noexcept : storage_(other.storage_) {
            if (storage_ != nullptr)
                ++storage_->refs_;
        }
        Ref(Ref&& other) noexcept : storage_(std::exchange(other.storage_, nullptr)) {}
        Ref& operator=(Ref other) noexcept {
            std::swap(storage_, other.storage_);
            return *this;
        }
        ~Ref() {
            if (storage_ != nullptr && --storage_->refs_ == 0)
                delete storage_;
        }

        explicit operator bool() const { return storage_ != nullptr; }
        XMLStorage& operator*() const { return *storage_; }
        XMLStorage* operator->() const { return storage_; }

      private:
        explicit Ref(XMLStorage* storage) : storage_(storage) {}
        XMLStorage* storage_ = nullptr;
    };

    XMLStorage(const XMLStorage&) = delete;
    XMLStorage& operator=(const XMLStorage&) = delete;

    std::string_view source() const { return source_; }

    // Raw memory from the arena; valid as long as the storage.
    // `alignment` is a power of two.
    void* Allocate(std::size_t bytes, std::size_t alignment) {
        std::size_t padding = (0 - reinterpret_cast<std::uintptr_t>(cursor_)) & (alignment - 1);
        if (cursor_ == nullptr || padding + bytes > left_)
            return AllocateInNewChunk(bytes, alignment);
        std::byte* result = cursor_ + padding;
        cursor_ = result + bytes;
        left_ -= padding + bytes;
        return result;
    }
    // A copy of `text` in the arena.
    std::string_view Keep(std::string_view text);
    // `prefix` followed by `text`, in the arena.
    std::string_view Keep(char prefix, std::string_view text);

  private:
    explicit XMLStorage(std::string source);
    void* AllocateInNewChunk(std::size_t bytes, std::size_t alignment);

    std::string source_;
    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* cursor_ = nullptr;
    std::size_t left_ = 0;
    std::size_t chunkSize_ = 1024;
    std::size_t refs_ = 1;
};

}  // namespace game
