/*
 * Keeps named tables of pictures, each stored twice: as given, and as a premultiplied copy in
 * which white is made transparent. Picture numbers start at 1. Registering or releasing a table
 * bumps a generation counter. The resized-copy cache clears itself when it sees that counter
 * change, so no resample outlives a change to the tables.
 */
#include "platform/qt/pictureTables.h"

#include <map>
#include <tuple>

namespace {
std::map<std::string, std::vector<QImage>>& tables() {
    static std::map<std::string, std::vector<QImage>> t;
    return t;
}
// Incremented on every register and release, so caches can tell the tables have changed.
unsigned g_generation = 0;

std::map<std::string, std::vector<QImage>>& transparentTables() {
    static std::map<std::string, std::vector<QImage>> t;
    return t;
}

// Kept premultiplied, the form the painter blends from, which spares converting the whole picture
// at every draw. Only an opaque pixel can be pure white in that form.
QImage whiteToTransparent(const QImage& source) {
    QImage img = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == 0x00FFFFFF) line[x] = 0;
    }
    return img;
}
} // namespace

void registerPictureTable(const std::string& table, std::vector<QImage> pictures) {
    std::vector<QImage> transparent;
    transparent.reserve(pictures.size());
    for (const auto& p : pictures)
        transparent.push_back(whiteToTransparent(p));
    // Registering a name already present replaces both of its copies.
    transparentTables()[table] = std::move(transparent);
    tables()[table] = std::move(pictures);
    ++g_generation;
}

void releasePictureTable(const std::string& table) {
    tables().erase(table);
    transparentTables().erase(table);
    ++g_generation;
}

unsigned pictureTablesGeneration() {
    return g_generation;
}

const QImage& transparentPictureFromTable(const std::string& table, int number) {
    static const QImage none;
    auto it = transparentTables().find(table);
    // An unknown table or a number outside 1..size gives the shared null image.
    if (it == transparentTables().end() || number < 1 || number > static_cast<int>(it->second.size()))
        return none;
    return it->second[static_cast<std::size_t>(number - 1)];
}

const QImage& transparentPictureAtSize(const std::string& table, int number, QSize size) {
    const QImage& picture = transparentPictureFromTable(table, number);
    // A null picture, the picture's own size or an empty size returns the unscaled picture.
    if (picture.isNull() || picture.size() == size || size.isEmpty()) return picture;
    using Key = std::tuple<std::string, int, int, int>;
    static std::map<Key, QImage> resampled;
    static unsigned madeIn = 0;
    // Bounded: a picture stretched through many sizes must not keep every one of them.
    constexpr std::size_t kMostKept = 512;
    // There is no per-entry eviction: the whole cache is dropped once it holds more than 512
    // entries, or when the tables have changed.
    if (madeIn != g_generation || resampled.size() > kMostKept) {
        resampled.clear();
        madeIn = g_generation;
    }
    QImage& made = resampled[Key{table, number, size.width(), size.height()}];
    // The picture is stretched to exactly the requested size, ignoring its aspect ratio, and made
    // only on the first request for that size.
    if (made.isNull()) made = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return made;
}

const QImage& pictureFromTable(const std::string& table, int number) {
    static const QImage none;
    auto it = tables().find(table);
    if (it == tables().end() || number < 1 || number > static_cast<int>(it->second.size())) return none;
    return it->second[static_cast<std::size_t>(number - 1)];
}

int pictureTableSize(const std::string& table) {
    auto it = tables().find(table);
    // An unknown table counts as 0 pictures.
    return it == tables().end() ? 0 : static_cast<int>(it->second.size());
}
