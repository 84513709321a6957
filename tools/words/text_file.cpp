/*
 * Reads word lists line by line and writes text in one go, turning a failed open or write into an
 * exception that names the path.
 */
#include "words/text_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools {

std::vector<std::string> ReadWords(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::vector<std::string> words;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line.substr(0, line.find('#')));
        for (std::string word; fields >> word;) words.push_back(word);
    }
    return words;
}

void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // A full disk may not show until the buffer is written out, so the flush belongs to the test.
    if (!(file << text).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tools
