#pragma once

#include <memory>
#include <vector>

#include "platform/Backends.h"

namespace engine {

// Several input sources as one (the window's events and a script, say). It is finished when
// the last source that can finish has.
class MergedInput final : public InputSource {
  public:
    void Add(InputSource& source, bool decidesEnd) { sources_.push_back({&source, decidesEnd}); }
    void Add(std::unique_ptr<InputSource> source, bool decidesEnd) {
        Add(*source, decidesEnd);
        owned_.push_back(std::move(source));
    }
    void Poll(double time, std::int64_t frame, std::vector<InputEvent>& out) override {
        for (auto& s : sources_)
            s.source->Poll(time, frame, out);
    }
    void Feedback(const Input& input) override {
        for (auto& s : sources_)
            s.source->Feedback(input);
    }
    bool finished() const override {
        bool any = false;
        for (const auto& s : sources_)
            if (s.decidesEnd) {
                any = true;
                if (!s.source->finished())
                    return false;
            }
        return any;
    }

  private:
    struct Entry {
        InputSource* source;
        bool decidesEnd;
    };
    std::vector<Entry> sources_;
    std::vector<std::unique_ptr<InputSource>> owned_;
};

}  // namespace engine
