/*
 * Makes a uniquely named folder under the system temporary folder and removes it, with its
 * contents, on destruction.
 */
#include "support/tempDir.h"

#include <random>

TempDir::TempDir() {
    std::random_device seed;
    const auto base = std::filesystem::temp_directory_path();
    do {
        // create_directory returns false for an existing folder, so names are drawn until a new
        // one is made.
        path_ = base / ("varistell-test-" + std::to_string(seed()));
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::file(const std::string& name) const {
    const std::u8string p =
        (path_ / std::filesystem::path(std::u8string(name.begin(), name.end()))).u8string();
    return std::string(p.begin(), p.end());
}
