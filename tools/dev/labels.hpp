#pragma once

#include <string>
#include <vector>

#include "platform/image.hpp"

namespace draskel::dev {

struct Label {
    std::string text;
    int x, y;  // of the start of its baseline
};

void write_labels(Image& image, const std::vector<Label>& labels);

}  // namespace draskel::dev
