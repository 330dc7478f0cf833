#include "tools/assetc/FileBytes.h"

#include "tools/assetc/SourceError.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace assetc {
namespace {

void writeRaw(const std::string& path, const char* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            throw SourceError(path, "cannot make its folder: " + ec.message());
        }
    }
    const fs::path temporary = target.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw SourceError(path, std::string("cannot write: ") + std::strerror(errno));
        }
        out.write(data, static_cast<std::streamsize>(size));
        out.close();
        if (!out) {
            fs::remove(temporary, ec);
            throw SourceError(path, "cannot write: the write failed");
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        fs::remove(temporary, ec);
        throw SourceError(path, "cannot write: " + ec.message());
    }
}

} // namespace

std::vector<unsigned char> FileBytes::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SourceError(path, std::string("cannot read: ") + std::strerror(errno));
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw SourceError(path, "cannot read: the read failed");
    }
    return bytes;
}

std::string FileBytes::readText(const std::string& path) {
    const std::vector<unsigned char> bytes = read(path);
    return std::string(bytes.begin(), bytes.end());
}

void FileBytes::write(const std::string& path, const std::vector<unsigned char>& bytes) {
    writeRaw(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void FileBytes::write(const std::string& path, const std::string& text) {
    writeRaw(path, text.data(), text.size());
}

} // namespace assetc
