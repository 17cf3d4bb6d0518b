/*
 * Reads a file in blocks of up to 4096 characters, taking any stop but the end of the file as a
 * failure.
 */
#include "engine/text_file.hpp"

#include <fstream>
#include <stdexcept>

namespace draskel {

std::string text_of_file(const std::string& file) {
    std::ifstream stream(file);
    std::string text;
    char block[4096];
    while (stream.read(block, sizeof block).gcount() > 0) text.append(block, stream.gcount());
    if (!stream.eof()) throw std::runtime_error("can't read " + file);
    return text;
}

}  // namespace draskel
