#pragma once
// Whole-file reads and atomic whole-file writes, with failures as texts for a message.
// Paths are UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

struct FileWriteResult {
    bool ok = false;
    std::string error; // why the file could not be written (for a message), empty on success
};

// Writes into a temporary file beside `path`, flushes it and renames it over `path`, so the
// file is either the old one or the whole new one; the temporary file never stays behind.
FileWriteResult writeFileAtomically(const std::string& path, std::string_view bytes);

struct FileReadResult {
    bool ok = false;
    bool missing = false; // there is no such file
    std::string bytes;
    std::string error; // why the file could not be read, empty on success
};

// Reads a regular file whole; files larger than maxBytes are refused unread.
FileReadResult readWholeFile(const std::string& path, std::size_t maxBytes);

bool fileExists(const std::string& path);

// The path made absolute from the current folder (as it is when that fails).
std::string absolutePathOf(const std::string& path);

// The last component of a path ("a/b/实验.aie" gives "实验.aie").
std::string fileNameOf(const std::string& path);
