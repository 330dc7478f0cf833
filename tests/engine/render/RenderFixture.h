/*
 * Gives a test a small running engine to draw with and the means to look at the result. A test
 * hangs nodes under the scene, may step the director with frames(), calls render() and then reads
 * colours back in design points through at() and count(). Pictures and data files go to a folder
 * of the test's own, which is also the resource root. Log lines are gathered during the test so
 * that it can search them.
 */
#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/effects/DrawCommandQueue.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine::testing {

// A running scene on a view of 320 × 180 (design and frame alike unless a test changes
// them), a fresh resource root for the pictures a test writes, a captured log and a renderer.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and process id keep test processes that run side by side out of each
        // other's folder; a leftover of the same name is removed first.
        root_ = std::filesystem::temp_directory_path() /
                ("morvane-render-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        FileUtils::getInstance()->setResourceRoot(root_.string());
        Log::resetMissingAssets();
        // The sink holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture goes away.
        Log::setSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
        setView(Size(kWidth, kHeight), Size(kWidth, kHeight));
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        frames(1);
        renderer_ = std::make_unique<render::Renderer>();
    }

    void TearDown() override {
        renderer_.reset();
        Log::setSink(nullptr);
        Log::resetMissingAssets();
        Director::destroyInstance();
        SpriteFrameCache::destroyInstance();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
        DrawCommandQueue::destroyInstance();
        AutoreleasePool::instance().drain();
        AutoreleasePool::instance().drain();
        std::error_code ec;
        // With an error code passed in, a failed delete does not throw out of TearDown.
        std::filesystem::remove_all(root_, ec);
    }

    // Creates the view if the director has none and resizes the existing one otherwise. ExactFit
    // scales each axis by itself: a design of 160 × 90 on a frame of 480 × 90 gives factors of 3
    // and 1.
    static void setView(Size frame, Size design) {
        Director* director = Director::getInstance();
        if (!director->getOpenGLView()) {
            director->setOpenGLView(GLView::create("test"));
        }
        director->getOpenGLView()->setFrameSize(frame.width, frame.height);
        director->getOpenGLView()->setDesignResolutionSize(design.width, design.height,
                                                           ResolutionPolicy::ExactFit);
    }

    // Steps by a fixed sixtieth of a second, so 60 frames make one second of engine time however
    // fast the test runs.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }

    // Writes a PNG of w × h whose pixels `paint` gives (straight, not premultiplied colours).
    std::string writePicture(const std::string& relative, int w, int h,
                             const std::function<Color4B(int x, int y)>& paint) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        auto* data = cairo_image_surface_get_data(s);
        // The stride is in bytes and may exceed 4 × w, so rows are found from it and not from the
        // width.
        const int stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
            for (int x = 0; x < w; ++x) {
                const Color4B c = paint(x, y);
                // Cairo's ARGB32 holds premultiplied colour: a channel of 200 at alpha 128 is
                // stored as 200 × 128 / 255 = 100, rounded down.
                auto pre = [&](uint8_t v) { return uint32_t(v * c.a / 255); };
                row[x] = uint32_t(c.a) << 24 | pre(c.r) << 16 | pre(c.g) << 8 | pre(c.b);
            }
        }
        // The pixels were written behind cairo's back, and it has to be told before it uses the
        // surface again.
        cairo_surface_mark_dirty(s);
        cairo_surface_write_to_png(s, path.string().c_str());
        cairo_surface_destroy(s);
        return path.string();
    }
    std::string writeSolid(const std::string& relative, int w, int h, Color4B colour) const {
        return writePicture(relative, w, h, [colour](int, int) { return colour; });
    }
    void writeFile(const std::string& relative, const std::string& content) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so a caller can load the file
        // right away.
        std::ofstream(path, std::ios::binary) << content;
    }

    void render() { renderer_->renderRunningScene(); }
    // The pixel under a design point.
    Color4B at(float x, float y) const {
        // Floor rather than a bare cast keeps a point just outside the frame outside: -0.5 becomes
        // -1, not 0.
        const Vec2 p = Director::getInstance()->getOpenGLView()->designToFrame(Vec2(x, y));
        return renderer_->pixelAt(static_cast<int>(std::floor(p.x)),
                                  static_cast<int>(std::floor(p.y)));
    }
    // Pixels of a design rectangle for which `test` holds.
    int count(const Rect& area, const std::function<bool(Color4B)>& test) const {
        int n = 0;
        // Samples the middles of unit squares of the design: a side from 80 to 100 is read at 80.5
        // to 99.5, which makes 20 samples.
        for (float y = area.minY() + 0.5f; y < area.maxY(); y += 1) {
            for (float x = area.minX() + 0.5f; x < area.maxX(); x += 1) {
                n += test(at(x, y)) ? 1 : 0;
            }
        }
        return n;
    }
    std::size_t countLines(const std::string& needle) const {
        return static_cast<std::size_t>(
            std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
                return l.find(needle) != std::string::npos;
            }));
    }
    std::string allLines() const {
        std::string out;
        for (const auto& l : lines_) {
            out += l + "\n";
        }
        return out;
    }

    std::filesystem::path root_;
    std::vector<std::string> lines_;
    // A plain pointer that holds no reference, so do not count on it once a test has replaced the
    // scene.
    Scene* scene_ = nullptr;
    std::unique_ptr<render::Renderer> renderer_;
};

// Colours compared channel by channel within a tolerance.
inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 3) {
    auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a)) {
        return ::testing::AssertionFailure()
               << "rgba(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
               << int(actual.a) << ") is not rgba(" << int(expected.r) << "," << int(expected.g)
               << "," << int(expected.b) << "," << int(expected.a) << ")";
    }
    return ::testing::AssertionSuccess();
}

inline constexpr Color4B kBlack{0, 0, 0, 255};
inline constexpr Color4B kWhite{255, 255, 255, 255};
inline constexpr Color4B kRed{255, 0, 0, 255};
inline constexpr Color4B kGreen{0, 255, 0, 255};
inline constexpr Color4B kBlue{0, 0, 255, 255};

} // namespace engine::testing
