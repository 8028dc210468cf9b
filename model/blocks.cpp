// Three-terminal blocks: listing them and joining blocks wired post to post.
#include "model/diagram_passes.hpp"

namespace tess {

void listBlocks(const NetLines& netLines, TextList& blocks) {
    for (const std::string& line : netLines) {
        for (const std::string& item : netItems(line)) {
            if (!hasPostMark(item)) continue;
            const std::string name = partNameOf(item);
            bool known = false;
            for (const std::string& b : blocks) known = known || b == name;
            if (!known) blocks.append(name);
        }
    }
}

}  // namespace tess
