// Loading a screen-sized scene file (200 nodes: panels, sprites from a sheet, texts,
// buttons) must stay well under a millisecond so that opening a popup never drops a frame.

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/scene/CSLoader.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// Gives a 33-byte string: the 8-byte PNG signature and one IHDR chunk, with four zero bytes where
// the checksum goes. No pixel data follows, so the file tells its size and pixel format and
// nothing more.
std::string pngHeader(unsigned w, unsigned h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The explicit length is needed: built from the bare literal, the string would end at the
    // first zero byte and come out empty.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned v : {w, h}) {
        // PNG stores numbers with the highest byte first: a width of 800 (0x0320) becomes the
        // bytes 00 00 03 20.
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(char((v >> shift) & 0xff));
        }
    }
    return b + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// Lays 20 frames of 40 × 40 side by side: icon0.png starts at x 0, icon19.png at 760 and ends at
// 800. The 800 × 40 header that SceneFiles writes has to match, so change both together.
std::string sheet() {
    std::string frames;
    for (int i = 0; i < 20; ++i) {
        frames += "<key>icon" + std::to_string(i) +
                  ".png</key><dict>"
                  "<key>frame</key><string>{{" +
                  std::to_string(i * 40) +
                  ",0},{40,40}}</string>"
                  "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>{40,40}</string></dict>";
    }
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>icons.png</string></dict></dict></plist>";
}

// 1 root + 20 rows × (1 panel + 9 children) − 1 = 200 nodes.
std::string scene() {
    std::string rows;
    int id = 1;
    for (int r = 0; r < 20; ++r) {
        std::string children;
        const int count = r == 19 ? 8 : 9;
        for (int c = 0; c < count; ++c) {
            // Children take their ids before their panel does: row 0 uses 1 to 9 and its panel 10,
            // the last row 191 to 198 and its panel 199. Node 1 of the timeline is therefore the
            // first sprite of row 0.
            const std::string common = "\"id\": " + std::to_string(id++) + ", \"name\": \"n" +
                                       std::to_string(r) + "_" + std::to_string(c) +
                                       "\", \"position\": [" + std::to_string(c * 60) +
                                       ", 20], \"scale\": 1, \"opacity\": 255";
            std::string node;
            switch (c % 3) {
            case 0:
                node = "{\"type\": \"Sprite\", " + common + ", \"picture\": {\"frame\": \"icon" +
                       std::to_string(c) + ".png\", \"plist\": \"sheets/icons.plist\"}}";
                break;
            case 1:
                node = "{\"type\": \"Text\", " + common +
                       ", \"text\": \"Item 12345\", \"font\": \"fonts/main.ttf\", "
                       "\"fontSize\": 20, \"textColor\": [255, 255, 255, 255]}";
                break;
            default:
                node = "{\"type\": \"Button\", " + common +
                       ", \"normal\": {\"frame\": \"icon1.png\"}, \"pressed\": {\"frame\": "
                       "\"icon2.png\"}, \"title\": {\"text\": \"Buy\", \"fontSize\": 18}}";
                break;
            }
            children += (children.empty() ? "" : ",\n") + node;
        }
        // The explicit std::string is required, because the conditional yields a plain pointer and
        // a pointer cannot be added to the literal that follows.
        rows += std::string(rows.empty() ? "" : ",\n") +
                "{\"type\": \"Panel\", \"id\": " + std::to_string(id++) + ", \"name\": \"row" +
                std::to_string(r) + "\", \"size\": [600, 60], \"position\": [0, " +
                std::to_string(r * 60) + "], \"backgroundColor\": [20, 20, 40], \"children\": [" +
                children + "]}";
    }
    return "{\"version\": 1, \"root\": {\"name\": \"list\", \"id\": 0, \"size\": [640, 1200], "
           "\"children\": [" +
           rows +
           "]}, \"timeline\": {\"duration\": 30, \"tracks\": [{\"node\": 1, \"property\": "
           "\"position\", \"keys\": [{\"frame\": 0, \"value\": [0, 0]}, {\"frame\": 30, "
           "\"value\": [10, 10]}]}]}}";
}

// Counts the node itself and everything below it by recursion; the node must not be null.
int countNodes(const engine::Node* node) {
    int n = 1;
    for (const engine::Node* child : node->getChildren()) {
        n += countNodes(child);
    }
    return n;
}

class SceneFiles {
public:
    SceneFiles()
        : root_(std::filesystem::temp_directory_path() /
                ("morvane-scene-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(root_ / "sheets");
        std::filesystem::create_directories(root_ / "screens");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a load can read them. Writes are not checked here; a missing scene shows
        // up in warmUp().
        std::ofstream(root_ / "sheets/icons.plist") << sheet();
        std::ofstream(root_ / "sheets/icons.png", std::ios::binary) << pngHeader(800, 40);
        std::ofstream(root_ / "screens/list.csb") << scene();
        engine::FileUtils::getInstance()->setResourceRoot(root_.string());
    }
    ~SceneFiles() {
        engine::Director::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        // With an error code remove_all reports a failed deletion there instead of throwing, which
        // would end the program from inside a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path root_;
};

bool warmUp(benchmark::State& state) {
    // The first load reads the sheet; a screen opened during play finds it cached.
    engine::Node* warm = engine::CSLoader::createNode("screens/list.csb");
    // More than 200 is accepted because the parts that widgets build for themselves are counted
    // too. The null test has to come first, as countNodes() dereferences its argument.
    if (!warm || countNodes(warm) < 200) {
        state.SkipWithError("the fixture did not load as 200 nodes");
        return false;
    }
    state.counters["nodes_with_widget_parts"] = countNodes(warm);
    // The warm-up tree is released here, before timing starts, so `warm` must not be used after
    // this.
    engine::AutoreleasePool::instance().drain();
    return true;
}

// Reading, parsing and building the tree, then freeing it (timing the load alone would
// need the timer paused around every free, which costs more than it measures): an upper
// bound for opening a popup.
void BM_LoadScene200Nodes(benchmark::State& state) {
    SceneFiles files;
    if (!warmUp(state)) {
        return;
    }
    for (auto _ : state) {
        engine::Node* root = engine::CSLoader::createNode("screens/list.csb");
        benchmark::DoNotOptimize(root);
        // Without this drain every iteration would leave one more tree in memory until SceneFiles
        // is destroyed. `root` dangles afterwards.
        engine::AutoreleasePool::instance().drain();
    }
}
// In microseconds, the one-millisecond limit reads as 1000 in the report.
BENCHMARK(BM_LoadScene200Nodes)->Unit(benchmark::kMicrosecond);

} // namespace
