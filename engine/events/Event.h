#pragma once

#include <string>

namespace engine {

class Node;

// What the dispatcher hands a listener beside the touch or key: the current target node,
// and a way for the handler to stop the event from going further.
class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type getType() const { return type_; }
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    Type type_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

class EventTouch : public Event {
public:
    enum class Code { Began, Moved, Ended, Cancelled };
    explicit EventTouch(Code code) : Event(Type::Touch), code_(code) {}
    Code getEventCode() const { return code_; }

private:
    Code code_;
};

class EventKeyboard : public Event {
public:
    // The hardware back key of the phone; the desktop host maps Escape onto it.
    static constexpr int kKeyBack = 124;

    EventKeyboard(int keyCode, bool pressed)
        : Event(Type::Keyboard), keyCode_(keyCode), pressed_(pressed) {}
    int getKeyCode() const { return keyCode_; }
    bool isPressed() const { return pressed_; }

private:
    int keyCode_;
    bool pressed_;
};

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name) : Event(Type::Custom), name_(std::move(name)) {}
    const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

} // namespace engine
