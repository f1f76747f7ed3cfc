/*
 * Converts UTF-8 strings to filesystem paths and back through char8_t, and builds whole-file reads
 * and writes on them that return messages instead of throwing. A write goes to a hidden, randomly
 * tagged temporary file in the target's folder, which is then renamed over the target. A read
 * checks existence, kind and size before reading anything.
 */
#include "platform/fileAccess.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Going through char8_t makes the path take the bytes as UTF-8 whatever the locale.
fs::path pathOf(const std::string& utf8) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string utf8Of(const fs::path& p) {
    const std::u8string s = p.u8string();
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

// Wraps the reason in full-width parentheses, or gives nothing when there is no error.
std::string reasonOf(const std::error_code& ec) {
    return ec ? "（" + ec.message() + "）" : std::string();
}

// Example: "a/b.txt" gives "a/.b.txt.<tag>.tmp" with a tag of up to eight digits. Staying in the
// same folder keeps the rename within one filesystem.
fs::path temporaryBeside(const fs::path& target) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    const auto tag = std::to_string(random() % 100000000ULL);
    fs::path name = target.filename();
    name += "." + tag + ".tmp";
    return target.parent_path() / fs::path("." + utf8Of(name));
}

} // namespace

FileWriteResult writeFileAtomically(const std::string& path, std::string_view bytes) {
    const fs::path target = pathOf(path);
    std::error_code ec;
    if (fs::is_directory(target, ec)) return {false, "同名的文件夹已经存在。"};
    const fs::path temporary = temporaryBeside(target);
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return {false, "无法在该文件夹中写入文件。"};
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Checked after the flush so that a failed write of buffered data is also caught.
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return {false, "写入文件时出错，磁盘可能已满。"};
        }
    }
    // On success, rename replaces any existing target.
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return {false, "无法替换原有文件" + reasonOf(ec) + "。"};
    }
    return {true, {}};
}

FileReadResult readWholeFile(const std::string& path, std::size_t maxBytes) {
    const fs::path source = pathOf(path);
    std::error_code ec;
    const fs::file_status status = fs::status(source, ec);
    // Only a path that does not exist (or whose status could not be read) reports missing; other
    // failures leave it false.
    if (!fs::exists(status)) return {false, true, {}, "文件不存在。"};
    if (!fs::is_regular_file(status)) return {false, false, {}, "这不是一个文件。"};
    const auto size = fs::file_size(source, ec);
    if (ec) return {false, false, {}, "无法读取文件" + reasonOf(ec) + "。"};
    if (size > maxBytes) return {false, false, {}, "文件太大，不是本程序的文档。"};
    std::ifstream in(source, std::ios::binary);
    if (!in) return {false, false, {}, "无法读取文件，可能没有读取权限。"};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short read, such as from a file that shrank after its size was taken, counts as a failure.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        return {false, false, {}, "读取文件时出错。"};
    return {true, false, std::move(bytes), {}};
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(pathOf(path), ec);
}

std::string fileNameOf(const std::string& path) {
    return utf8Of(pathOf(path).filename());
}

std::string absolutePathOf(const std::string& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(pathOf(path), ec);
    // lexically_normal removes "." and ".." without touching the filesystem.
    return ec ? path : utf8Of(absolute.lexically_normal());
}
