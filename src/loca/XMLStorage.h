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
// tables of the nodes). A document's root and every node taken out of it hold a reference (see
// Link), so a node taken out of its document keeps what it points to alive. Nothing is freed
// before the last reference goes; nodes edited after parsing only ever add to it. Not for
// concurrent use by several threads, which is also why the count of references is a plain
// integer.
class XMLStorage {
  public:
    class Link;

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
        friend class Link;
        explicit Ref(XMLStorage* storage) : storage_(storage) {}
        XMLStorage* storage_ = nullptr;
    };

    // How a node reaches its storage, in one word: the nodes of a parsed document only point to
    // it (the document's root holds the reference, and a document goes without visiting its
    // nodes), while a node on its own holds a reference. A link copied, or moved out of a
    // document, holds a reference; one relocated (moved inside its document) keeps its kind.
    class Link {
      public:
        Link() = default;
        static Link Borrowed(XMLStorage& storage) {
            return Link(reinterpret_cast<std::uintptr_t>(&storage));
        }
        // Takes over the reference of `ref`.
        static Link Owned(Ref ref) {
            XMLStorage* storage = std::exchange(ref.storage_, nullptr);
            return Link(reinterpret_cast<std::uintptr_t>(storage) | (storage ? kOwns : 0));
        }
        Link(const Link& other) noexcept : bits_(Share(other.get())) {}
        Link(Link&& other) noexcept
            : bits_(other.owns() ? std::exchange(other.bits_, 0) : Share(other.get())) {}
        Link& operator=(Link other) noexcept {
            std::swap(bits_, other.bits_);
            return *this;
        }
        ~Link() {
            if (owns())
                Release(get());
        }
        // The same link in a new place; `other` is left empty.
        static Link Relocated(Link& other) { return Link(std::exchange(other.bits_, 0)); }

        XMLStorage* get() const { return reinterpret_cast<XMLStorage*>(bits_ & ~kOwns); }
        bool owns() const { return (bits_ & kOwns) != 0; }
        explicit operator bool() const { return bits_ != 0; }
        // Makes a borrowed link hold a reference of its own.
        void Own() {
            if (!owns() && bits_ != 0)
                bits_ = Share(get());
        }

      private:
        static constexpr std::uintptr_t kOwns = 1;
        explicit Link(std::uintptr_t bits) : bits_(bits) {}
        static std::uintptr_t Share(XMLStorage* storage) {
            if (storage == nullptr)
                return 0;
            ++storage->refs_;
            return reinterpret_cast<std::uintptr_t>(storage) | kOwns;
        }
        static void Release(XMLStorage* storage) {
            if (--storage->refs_ == 0)
                delete storage;
        }
        std::uintptr_t bits_ = 0;
    };

    XMLStorage(const XMLStorage&) = delete;
    XMLStorage& operator=(const XMLStorage&) = delete;

    // Whether a node of this storage was changed after parsing (or given a hash index): then
    // its document may hold parts outside the arena, and is taken apart node by node.
    bool edited() const { return edited_; }
    void MarkEdited() { edited_ = true; }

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
    bool edited_ = false;
};

}  // namespace game
