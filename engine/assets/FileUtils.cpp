/*
 * Turns resource names into full paths and reads the files behind them. fullPathForFilename tries
 * the cache, then the search paths in order, then the root; the existence test and both readers go
 * through it. Changing the root or the search paths clears cache_, since an old hit could hide a
 * file that now comes first. A name that is not found becomes an empty path, which readWhole
 * rejects, so the readers then return an empty buffer.
 */
#include "engine/assets/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace engine {
namespace {

// The slot is built on first use. After destroyInstance empties it, the next getInstance makes a
// fresh object with no root, search paths or cache.
std::unique_ptr<FileUtils>& instance() {
    static std::unique_ptr<FileUtils> s;
    return s;
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') {
        dir.push_back('/');
    }
    return dir;
}

// Reads a whole file in one go (sized first: scene files and sheets are read often).
template <class Buffer> bool readWhole(const std::string& path, Buffer& out) {
    out.clear();
    if (path.empty()) {
        return false;
    }
    // Opening at the end lets tellg report the size before anything is read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    const std::streamoff size = in.tellg();
    // tellg returns -1 on failure, which must not reach resize as a huge unsigned size.
    if (size < 0) {
        return false;
    }
    out.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    // An empty file succeeds without a read. A short read clears the buffer, so partial contents
    // are not handed out.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        return false;
    }
    return true;
}

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports false where the other one would throw, for instance on a
    // folder that may not be entered.
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

FileUtils* FileUtils::getInstance() {
    auto& s = instance();
    if (!s) {
        s = std::make_unique<FileUtils>();
    }
    return s.get();
}

void FileUtils::destroyInstance() {
    instance().reset();
}

void FileUtils::setResourceRoot(const std::string& dir) {
    // A relative root is taken from the working directory once, so that the full paths
    // handed out are absolute and can be looked up again as they are.
    std::string root = dir;
    if (!root.empty() && !isAbsolutePath(root)) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(root, ec);
        // If the working directory cannot be resolved, the relative root is kept as given.
        if (!ec) {
            root = absolute.lexically_normal().string();
        }
    }
    root_ = withSlash(root);
    cache_.clear();
}

std::string FileUtils::resolveSearchPath(const std::string& path) const {
    if (isAbsolutePath(path)) {
        return withSlash(path);
    }
    // root_ is empty or ends in a slash, so plain joining works: "/game/" and "ui" give
    // "/game/ui/".
    return withSlash(root_ + path);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
    cache_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    cache_.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return "";
    }
    if (isAbsolutePath(name)) {
        // Absolute names bypass the cache and are checked on disk on each call.
        return isRegularFile(name) ? name : "";
    }
    if (auto it = cache_.find(name); it != cache_.end()) {
        // A hit is not checked on disk again, so a file deleted since then still resolves until
        // the cache is cleared.
        return it->second;
    }
    auto found = [&](std::string candidate) {
        cache_.emplace(name, candidate);
        return candidate;
    };
    for (const std::string& dir : searchPaths_) {
        std::string candidate = resolveSearchPath(dir) + name;
        if (isRegularFile(candidate)) {
            return found(std::move(candidate));
        }
    }
    // With no root set, names are relative to the working directory.
    std::string candidate = root_ + name;
    if (isRegularFile(candidate)) {
        return found(std::move(candidate));
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) const {
    std::vector<uint8_t> out;
    readWhole(fullPathForFilename(name), out);
    return out;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string out;
    readWhole(fullPathForFilename(name), out);
    return out;
}

std::string FileUtils::directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool FileUtils::isAbsolutePath(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

} // namespace engine
