#pragma once

namespace engine {

// The application delegate the platform creates when the library loads. The platform calls
// the hooks; exactly one application exists at a time.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

private:
    static Application* instance_;
};

} // namespace engine
