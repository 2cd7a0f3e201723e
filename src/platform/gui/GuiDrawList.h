#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/gui/GuiStyle.h"
#include "platform/gui/TextLayout.h"
#include "platform/image/Texture.h"

namespace engine {

enum class GuiCommandKind { Picture, Text };

// The drawing call that produced a command.
enum class GuiWidget { Texture, Label, Box, Button };

// One thing to draw. Rectangles are real GUI pixels (origin top left) after the GUI matrix.
struct GuiDrawCommand {
    GuiCommandKind kind = GuiCommandKind::Picture;
    GuiWidget widget = GuiWidget::Texture;
    Rect rect;
    // The GUI colour at the call (times the style's text colour for text); alpha is the opacity.
    Color color;
    int depth = 0;  // lower depth is drawn in front
    int order = 0;  // position of the call within its pass

    // Picture: stretched over `rect`.
    TexturePtr texture;

    // Text: laid out inside `rect`; the lines carry their own rectangles. `fontSize` is the
    // authored size, `pixelSize` the size on screen once the matrix has scaled it.
    std::string text;
    std::string font;  // the style's font name; empty: the default font
    int fontSize = 0;
    float pixelSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    std::vector<GuiTextLine> lines;
};

// The commands of one GUI pass. Once the pass has ended they are in drawing order, back to front:
// higher depths first, and the calls of one depth in the order they were made.
class GuiDrawList {
  public:
    const std::vector<GuiDrawCommand>& commands() const { return commands_; }
    std::size_t size() const { return commands_.size(); }
    bool empty() const { return commands_.empty(); }

    // The first command drawing this text, or this picture (by texture name); null if none.
    const GuiDrawCommand* FindText(std::string_view text) const;
    const GuiDrawCommand* FindPicture(std::string_view textureName) const;

    void Add(GuiDrawCommand command);
    void SortBackToFront();
    void Clear() { commands_.clear(); }

  private:
    std::vector<GuiDrawCommand> commands_;
};

}  // namespace engine
