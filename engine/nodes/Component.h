#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Node;

// Data or behaviour attached to a node by name (editor files attach their extension data).
class Component : public Ref {
public:
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    Node* getOwner() const { return owner_; }
    void setOwner(Node* owner) { owner_ = owner; }

private:
    std::string name_;
    Node* owner_ = nullptr;
};

// The custom data string an editor file gives a node ("ComExtensionData").
class ComExtensionData : public Component {
public:
    static ComExtensionData* create();
    bool init();

    const std::string& getCustomProperty() const { return customProperty_; }
    void setCustomProperty(const std::string& text) { customProperty_ = text; }

private:
    std::string customProperty_;
};

} // namespace engine
