/*
 * Checks the file helpers. writeFileAtomically must replace a file whole and leave no temporary
 * file beside it. When it fails, it must report an error text and leave whatever held the name
 * untouched. readWholeFile must refuse missing paths, folders and files over its byte limit, and
 * tell a missing path apart from the others.
 */
#include "platform/fileAccess.h"
#include "support/tempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
std::filesystem::path fsPath(const std::string& p) {
    // Builds the path from the bytes as UTF-8, whatever the platform's narrow encoding, so the
    // Chinese names reach the filesystem intact.
    return std::filesystem::path(std::u8string(p.begin(), p.end()));
}
std::size_t entriesIn(const std::filesystem::path& dir) {
    // Counts the entries in a folder, so a test can show that no temporary file stayed behind.
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}
} // namespace

TEST(FileAccess, AtomicWriteReplacesTheWholeFileAndLeavesNothingBehind) {
    TempDir dir;
    const std::string path = dir.file("实验.aie");
    ASSERT_TRUE(writeFileAtomically(path, "first version, rather long").ok);
    // The second content is shorter and ends in a NUL. The read must show neither the tail of the
    // first content nor a cut at the NUL.
    ASSERT_TRUE(writeFileAtomically(path, std::string("short\0", 6)).ok);
    const FileReadResult read = readWholeFile(path, 1000);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, std::string("short\0", 6));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    EXPECT_EQ(fileNameOf(path), "实验.aie");
    EXPECT_TRUE(fileExists(path));
}

TEST(FileAccess, FailedWritesAreReportedAndTouchNothing) {
    TempDir dir;
    const FileWriteResult noFolder = writeFileAtomically(dir.file("missing/a.aie"), "x");
    EXPECT_FALSE(noFolder.ok);
    EXPECT_FALSE(noFolder.error.empty());

    // A folder holding a file takes the target name, so the write cannot replace it. The folder
    // must survive, and it must be the only entry afterwards.
    std::filesystem::create_directory(fsPath(dir.file("taken.aie")));
    std::ofstream(fsPath(dir.file("taken.aie/inside")), std::ios::binary) << "kept";
    const FileWriteResult overFolder = writeFileAtomically(dir.file("taken.aie"), "x");
    EXPECT_FALSE(overFolder.ok);
    EXPECT_FALSE(overFolder.error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(fsPath(dir.file("taken.aie"))));
    EXPECT_EQ(entriesIn(dir.path()), 1u) << "no temporary file may stay behind";
}

TEST(FileAccess, ReadsRefuseWhatIsNotASmallRegularFile) {
    TempDir dir;
    const FileReadResult missing = readWholeFile(dir.file("gone.aie"), 100);
    EXPECT_FALSE(missing.ok);
    // The missing flag is set only when nothing is at the path. A folder fails without it.
    EXPECT_TRUE(missing.missing);

    const FileReadResult folder = readWholeFile(dir.path().string(), 100);
    EXPECT_FALSE(folder.ok);
    EXPECT_FALSE(folder.missing);

    // The limit is inclusive: 101 bytes are refused at a limit of 100, with no bytes returned, and
    // read at 101.
    ASSERT_TRUE(writeFileAtomically(dir.file("big.aie"), std::string(101, 'x')).ok);
    const FileReadResult big = readWholeFile(dir.file("big.aie"), 100);
    EXPECT_FALSE(big.ok);
    EXPECT_TRUE(big.bytes.empty());
    EXPECT_TRUE(readWholeFile(dir.file("big.aie"), 101).ok);
}
